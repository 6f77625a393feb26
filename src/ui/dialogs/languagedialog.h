#pragma once
// The language chooser: one radio button per language of the language list.
// OK switches the program's language until it ends; Save also makes it the
// language of the next start.

#include <QDialog>

class QPushButton;

namespace almarin {

struct AppState;
class Platform;
class RadioGroup;

class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the language list and applies the remembered language. The
    // language goes into `parent` (the main window) and the windows it parents.
    LanguageDialog(AppState& state, Platform& platform, QWidget* parent = nullptr);

    // OK applies the chosen language and draws the page in it; Save applies
    // it and remembers it in the settings file; Cancel selects again the
    // language the dialog was opened with.
    void confirm();
    void save();
    void cancel();

    RadioGroup* radio() const { return m_radio; }

Q_SIGNALS:
    // A language was applied by OK or Save (the one applied while the dialog
    // is made comes before anyone listens).
    void languageApplied();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readLanguageList();
    void applySelected();
    QString languagePath() const;

    AppState& m_state;
    Platform& m_platform;
    RadioGroup* m_radio;
    QPushButton* m_ok;
    QPushButton* m_save;
    QPushButton* m_cancel;
    int m_indexOnOpening = 0;
};

} // namespace almarin
