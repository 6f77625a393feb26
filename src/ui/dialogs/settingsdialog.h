#pragma once
// The settings dialog. Its controls are the working copy of the settings: OK
// applies them to the settings record, Save also writes the settings file (and
// the holiday file when holidays changed), Cancel puts back what the controls
// held when the dialog was opened.

#include "core/settings/settings.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace almarin {

struct AppState;
class ColorButton;
class FileNameEdit;
class Platform;
class RadioGroup;
class HolidayDialog;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(AppState& state, Platform& platform, QWidget* parent = nullptr);

    void setHolidayDialog(HolidayDialog* dialog) { m_holidayDialog = dialog; }

    // The values the controls hold, and putting values into them.
    Settings controlValues() const;
    void setControlValues(const Settings& values);

    // Reads the settings file into the controls and the record, loads the
    // background pictures and the holiday list.
    void LoadSettings();
    // Writes the controls to the settings file; reports a failure and returns false.
    bool WriteSettingsFile();

    void BitBtnOKClick();
    void BitBtnSaveClick();
    void BitBtnCancelClick();
    void BitBtnAddClick();
    void BitBtnEditClick();
    void BitBtnDelClick();
    void TypeList1Change();

    // A language's title text for the title field: it replaces the field's
    // text only when the settings file holds no title of the user's.
    void applyLanguageTitle(const QString& text);

    // Re-reads the holiday rows into the list view.
    void showHolidays();

    QTabWidget* tabs() const { return m_tabs; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildCommonTab();
    void buildBackgroundTab();
    void buildFontTab();
    void buildTitleTab();
    void buildPhotoTab();
    void buildHolidayTab();
    void buildBirthdayTab();
    void buildButtonBar();
    QWidget* buildFontSlot(int slot, bool secondColor);

    void FormActivate();
    void showOrientation();
    void drawPreview();
    void loadBackground(int slot, const QString& file, QStringList& problems);
    int selectedHolidayRow() const;

    AppState& m_state;
    Platform& m_platform;
    HolidayDialog* m_holidayDialog = nullptr;

    QTabWidget* m_tabs = nullptr;
    QComboBox* m_typeList = nullptr;
    QComboBox* m_typeWeek = nullptr;
    QComboBox* m_horzLines = nullptr;
    QComboBox* m_vertLines = nullptr;
    QLabel* m_labelHorz = nullptr;
    QLabel* m_labelVert = nullptr;
    QFrame* m_panelH = nullptr;
    QFrame* m_panelV = nullptr;
    QLabel* m_imageH = nullptr;
    QLabel* m_imageV = nullptr;
    QComboBox* m_localizat = nullptr;

    std::array<FileNameEdit*, BackgroundCount> m_backgroundFields{};
    QCheckBox* m_collage = nullptr;

    std::array<QComboBox*, 6> m_fontNames{};
    std::array<ColorButton*, 7> m_colorButtons{};
    std::array<std::array<QCheckBox*, 3>, 6> m_styleBoxes{};

    RadioGroup* m_titleInput = nullptr;
    QLineEdit* m_titleEdit = nullptr;
    QComboBox* m_alignVert = nullptr;
    QComboBox* m_alignHorz = nullptr;
    RadioGroup* m_titleTrnsp = nullptr;
    RadioGroup* m_insertFoto = nullptr;

    QCheckBox* m_checkAge = nullptr;
    RadioGroup* m_leapDay = nullptr;
    QCheckBox* m_checkMore = nullptr;

    QTreeWidget* m_holidayView = nullptr;
    QPushButton* m_buttonAdd = nullptr;
    QPushButton* m_buttonEdit = nullptr;
    QPushButton* m_buttonDelete = nullptr;
    QPushButton* m_buttonOK = nullptr;
    QPushButton* m_buttonSave = nullptr;
    QPushButton* m_buttonCancel = nullptr;

    Settings m_snapshot;
    bool m_opened = false;
    bool m_fileHasTitle = false;
};

} // namespace almarin
