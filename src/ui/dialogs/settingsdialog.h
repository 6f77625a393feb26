#pragma once
// The settings dialog, made when it is first opened. Its controls are the
// working copy of the settings: OK applies them to the settings record, Save
// also writes the settings file (and the holiday file when holidays changed),
// Cancel puts back what the controls held when the dialog was opened.

#include "core/settings/settings.h"
#include "core/state/appstate.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace almarin {

struct AppState;
class ColorButton;
class FileNameEdit;
class Platform;
class RadioGroup;
class HolidayDialog;
class MovingHolidayDialog;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(AppState& state, Platform& platform, QWidget* parent = nullptr);

    void setHolidayDialog(HolidayDialog* dialog) { m_holidayDialog = dialog; }

    // The values the controls hold, and putting values into them.
    Settings controlValues() const;
    void setControlValues(const Settings& values);

    // Writes the controls to the settings file; reports a failure and returns false.
    bool writeSettingsFile();

    // OK: the controls become the settings (new background pictures are
    // loaded). Save writes the settings file and a changed holiday file
    // first; Cancel (or Escape) puts the controls back as they were opened.
    void confirm();
    void save();
    void cancel();
    // The holiday tab's buttons: through the holiday dialog, before the
    // selected row, on it, or (after asking) deleting it.
    void addHoliday();
    void editHoliday();
    void deleteHoliday();

    // Re-reads the holiday rows into the list view.
    void showHolidays();

    // The holidays that move, beside the fixed ones: through their own
    // dialog, added at the end, edited, or (after asking) deleted; a
    // country's preset adds the rules the list does not hold yet.
    void addMovingHoliday();
    void editMovingHoliday();
    void deleteMovingHoliday();
    void addPreset(int preset);
    void showMovingHolidays();
    MovingHolidayDialog* movingDialog() const { return m_movingDialog; }
    QTreeWidget* movingView() const { return m_movingView; }
    QLabel* presetResult() const { return m_presetResult; }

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
    QWidget* buildUpcomingBox(QWidget* page);
    void buildButtonBar();
    QWidget* buildFontSlot(int slot, bool secondColor);

    // Each opening: the button captions of the language, and the values that
    // Cancel puts back.
    void startEditing();
    // The style list and preview of the page orientation chosen.
    void showOrientation();
    void drawPreview();
    // The settings, holidays and holidays that move read at start, into the
    // controls.
    void showSettings();
    // The captions of the holidays that move, in the language applied.
    void showMovingTexts();
    // A language's title text goes into the title field only while the
    // settings file holds no title of the user's.
    void keepTitle(bool kept);

    AppState& m_state;
    Platform& m_platform;
    HolidayDialog* m_holidayDialog = nullptr;

    QTabWidget* m_tabs = nullptr;
    QComboBox* m_orientation = nullptr;
    QComboBox* m_weekOrientation = nullptr;
    QComboBox* m_landscapeStyle = nullptr;
    QComboBox* m_portraitStyle = nullptr;
    QLabel* m_landscapeLabel = nullptr;
    QLabel* m_portraitLabel = nullptr;
    QFrame* m_landscapePanel = nullptr;
    QFrame* m_portraitPanel = nullptr;
    QLabel* m_landscapePreview = nullptr;
    QLabel* m_portraitPreview = nullptr;
    QComboBox* m_weekStart = nullptr;

    std::array<FileNameEdit*, BackgroundCount> m_backgroundFields{};
    QCheckBox* m_collage = nullptr;

    std::array<QComboBox*, 6> m_fontNames{};
    std::array<ColorButton*, 7> m_colorButtons{};
    std::array<std::array<QCheckBox*, 3>, 6> m_styleBoxes{};

    RadioGroup* m_titleMode = nullptr;
    QLineEdit* m_titleEdit = nullptr;
    QComboBox* m_titleVertical = nullptr;
    QComboBox* m_titleHorizontal = nullptr;
    RadioGroup* m_titleTransparent = nullptr;
    RadioGroup* m_photoInsert = nullptr;

    QCheckBox* m_showAge = nullptr;
    RadioGroup* m_leapBirthdays = nullptr;
    QCheckBox* m_markFullCells = nullptr;
    RadioGroup* m_pageStyle = nullptr;
    QSpinBox* m_upcomingDays = nullptr;
    QCheckBox* m_remindAtLogin = nullptr;

    QTreeWidget* m_holidayView = nullptr;
    QPushButton* m_buttonAdd = nullptr;
    QPushButton* m_buttonEdit = nullptr;
    QPushButton* m_buttonDelete = nullptr;
    QGroupBox* m_movingBox = nullptr;
    QTreeWidget* m_movingView = nullptr;
    QPushButton* m_movingAdd = nullptr;
    QPushButton* m_movingEdit = nullptr;
    QPushButton* m_movingDelete = nullptr;
    QLabel* m_presetLabel = nullptr;
    QComboBox* m_presetList = nullptr;
    QPushButton* m_presetAdd = nullptr;
    QLabel* m_presetResult = nullptr;
    MovingHolidayDialog* m_movingDialog = nullptr;
    QPushButton* m_buttonOK = nullptr;
    QPushButton* m_buttonSave = nullptr;
    QPushButton* m_buttonCancel = nullptr;

    Settings m_snapshot;
    bool m_opened = false;
};

} // namespace almarin
