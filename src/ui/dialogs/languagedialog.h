#pragma once
// The language chooser: one radio button per language of the language list.
// OK switches the program's language until it ends; Save also makes it the
// language of the next start.

#include <QDialog>

class QPushButton;

namespace almarin {

struct AppState;
struct Windows;
class Platform;
class RadioGroup;

class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the language list and applies the remembered language.
    LanguageDialog(AppState& state, Platform& platform, const Windows& windows, QWidget* parent = nullptr);

    // OK applies the chosen language and draws the page in it; Save applies
    // it and remembers it in the settings file; Cancel selects again the
    // language the dialog was opened with.
    void confirm();
    void save();
    void cancel();

    RadioGroup* radio() const { return m_radio; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readLanguageList();
    void applySelected();
    QString languagePath() const;

    AppState& m_state;
    Platform& m_platform;
    const Windows& m_windows;
    RadioGroup* m_radio;
    QPushButton* m_ok;
    QPushButton* m_save;
    QPushButton* m_cancel;
    int m_indexOnOpening = 0;
};

} // namespace almarin
