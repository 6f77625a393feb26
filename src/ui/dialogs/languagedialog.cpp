/*
 * Builds the language chooser, fills it from the language list and applies the remembered language
 * during construction. Any problem reading files at that point becomes a message in
 * startupProblems, formatted later with the texts then in use. OK and Save both go through
 * applySelected, which sets the current language name, applies that language's file to the parent
 * window and emits languageApplied; Save also writes the name into the settings file. Cancel puts
 * back the selection recorded when the dialog was shown.
 */
#include "languagedialog.h"

#include "core/files/fileresult.h"
#include "core/settings/settingsfile.h"
#include "core/state/appstate.h"
#include "core/texts/languagelist.h"
#include "ui/platform/platform.h"
#include "ui/texts/applylanguage.h"
#include "ui/widgets/radiogroup.h"
#include "ui/widgets/texture.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace almarin {

LanguageDialog::LanguageDialog(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_platform(platform),
      m_radio(new RadioGroup(QString(), {QStringLiteral("Русский")}, 3, this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_save(new QPushButton(QStringLiteral("Save"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("Lang"));
    setWindowTitle(QStringLiteral("Language"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(400, 300);
    PaintWithBarTexture(this);

    m_radio->setObjectName(QStringLiteral("RadioLang"));
    m_ok->setObjectName(QStringLiteral("BitBtnOK"));
    m_save->setObjectName(QStringLiteral("BitBtnSave"));
    m_cancel->setObjectName(QStringLiteral("BitBtnCancel"));
    connect(m_ok, &QPushButton::clicked, this, &LanguageDialog::confirm);
    connect(m_save, &QPushButton::clicked, this, &LanguageDialog::save);
    connect(m_cancel, &QPushButton::clicked, this, &LanguageDialog::cancel);

    auto* bar = new QWidget(this);
    bar->setFixedHeight(57);
    auto* buttons = new QHBoxLayout(bar);
    for (QPushButton* b : {m_ok, m_save, m_cancel}) {
        b->setFixedHeight(30);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_radio, 1);
    layout->addWidget(bar);

    readLanguageList();
    // QList::value gives an empty entry when the index is out of range.
    m_state.language.current = LanguageNameOf(m_state.language.list.value(m_radio->itemIndex()));
    const FileResult applied = ApplyLanguage(languagePath(), m_state, parentWidget());
    if (applied.tooLarge)
        m_state.startupProblems << [path = languagePath(), applied](const Texts& t) {
            return t.program.languageNotRead.arg(path, ReasonOf(applied, t));
        };
}

void LanguageDialog::readLanguageList()
{
    // The settings file as the settings dialog read it at start; read here
    // only when this window is made without it.
    IniDocument own;
    // Reuses the settings document read at start when there is one, so the file is not read twice.
    const IniDocument* ini = &m_state.startSettings;
    if (!m_state.startSettingsRead) {
        // A failed load is ignored; the empty document gives no remembered language.
        own.load(m_state.locations.settingsFilePath());
        ini = &own;
    }
    const QString remembered = ReadRememberedLanguage(*ini);
    // Its work done, the start-up copy is let go.
    m_state.startSettings = IniDocument();
    m_state.startSettingsRead = false;

    LanguageList list;
    const QString path = m_state.locations.languageListPath();
    const FileResult read = ReadLanguageList(path, remembered, list);
    if (read.tooLarge)
        m_state.startupProblems << [path, read](const Texts& t) {
            return t.program.languageListNotRead.arg(path, ReasonOf(read, t));
        };
    m_state.language.list = list.entries;
    m_radio->setItems(list.captions);
    // The list's entries and its captions share positions, so an index from the radio group also
    // picks the entry.
    m_radio->setItemIndex(list.selected);
}

QString LanguageDialog::languagePath() const
{
    // For example, folder "/opt/a" and language "English" give "/opt/a/English.ini".
    return m_state.locations.programFolder + QLatin1Char('/') + m_state.language.current + QStringLiteral(".ini");
}

void LanguageDialog::showEvent(QShowEvent* event)
{
    m_ok->setText(m_state.texts.buttonOK);
    m_save->setText(m_state.texts.buttonSave);
    m_cancel->setText(m_state.texts.buttonCancel);
    // Cancel goes back to this index.
    m_indexOnOpening = m_radio->itemIndex();
    // The window opens on the language in use, whichever button had the
    // focus when it was last closed (Enter there is OK, never Cancel).
    m_radio->focusSelected();
    QDialog::showEvent(event);
}

void LanguageDialog::applySelected()
{
    m_state.language.current = LanguageNameOf(m_state.language.list.value(m_radio->itemIndex()));
    const FileResult applied = ApplyLanguage(languagePath(), m_state, parentWidget());
    // Emitted even when the file could not be read, before the error is shown.
    Q_EMIT languageApplied();
    if (applied.tooLarge)
        m_platform.showError(this, windowTitle(),
                             m_state.texts.program.languageNotRead.arg(languagePath(), ReasonOf(applied, m_state.texts)));
}

void LanguageDialog::confirm()
{
    applySelected();
    accept();
}

void LanguageDialog::save()
{
    applySelected();
    const QString path = m_state.locations.settingsFilePath();
    IniDocument ini;
    // A missing settings file loads as an empty document; only a read failure stops the write.
    FileResult result = ini.load(path);
    if (result.ok) {
        WriteRememberedLanguage(ini, m_state.language.current);
        result = ini.save(path);
    }
    // The language stays applied even when saving fails, and the dialog stays open so the user can
    // try again.
    if (!result.ok) {
        m_platform.showError(this, windowTitle(),
                             m_state.texts.program.languageNotKept.arg(path, result.error));
        return;
    }
    accept();
}

void LanguageDialog::cancel()
{
    // Only the selection and the current name go back; ApplyLanguage is not called again here.
    m_radio->setItemIndex(m_indexOnOpening);
    m_state.language.current = LanguageNameOf(m_state.language.list.value(m_indexOnOpening));
    reject();
}

} // namespace almarin
