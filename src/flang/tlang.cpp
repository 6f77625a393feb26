/*
 * Implements the language chooser dialog. It reads the list of languages, offers them as radio
 * buttons, and applies the chosen language file to the windows through ApplyLanguage.
 * m_state.language.list holds each line's part after its first semicolon, in the same order as the
 * radio items, so an item index picks the entry whose part before its own semicolon names the file
 * <programFolder>/<name>.ini. The constructor applies the remembered language. OK applies and
 * redraws the main page, Save also writes the choice to the settings file, and Cancel restores the
 * index the dialog had when it was shown.
 */
#include "tlang.h"

#include "applylanguage.h"
#include "common/fileresult.h"
#include "widgets/texture.h"
#include "common/textlines.h"
#include "eventmain/appstate.h"
#include "eventmain/window/tevent.h"
#include "eventmain/window/windows.h"
#include "platform/platform.h"
#include "tune/settingsfile.h"
#include "widgets/radiogroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace almarin {

namespace {

// Only the letters a to z change.
QString AsciiUpper(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

QString BeforeSemicolon(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char(';'));
    // A line without a semicolon gives an empty caption.
    return at < 0 ? QString() : text.left(at);
}

QString AfterSemicolon(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char(';'));
    // A line without a semicolon is kept whole as the entry. For example, "A;B;C" gives the
    // caption "A" and the entry "B;C", whose language name is "B".
    return at < 0 ? text : text.mid(at + 1);
}

} // namespace

QString TLang::LanguageName(const QString& entry)
{
    const qsizetype at = entry.indexOf(QLatin1Char(';'));
    // An entry without a semicolon is its own name, and an empty entry gives an empty name.
    return at < 0 ? entry : entry.left(at);
}

TLang::TLang(AppState& state, Platform& platform, const Windows& windows, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_platform(platform),
      m_windows(windows),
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
    connect(m_ok, &QPushButton::clicked, this, &TLang::BitBtnOKClick);
    connect(m_save, &QPushButton::clicked, this, &TLang::BitBtnSaveClick);
    connect(m_cancel, &QPushButton::clicked, this, &TLang::BitBtnCancelClick);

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
    // The list is read first, so the radio index already points at the remembered language;
    // value() gives an empty name for an index outside the list.
    m_state.language.current = LanguageName(m_state.language.list.value(m_radio->itemIndex()));
    ApplyLanguage(languagePath(), m_state, m_windows);
}

void TLang::readLanguageList()
{
    IniDocument ini;
    ini.load(m_state.locations.settingsFilePath());
    const QString remembered = AsciiUpper(ReadRememberedLanguage(ini));

    // The index is reset before the list is filled, so a remembered name that matches no line
    // leaves the first language chosen.
    m_radio->setItemIndex(0);
    m_state.language.list.clear();
    QByteArray bytes;
    bool missing = false;
    const FileResult read = ReadWholeFile(m_state.locations.languageListPath(), bytes, &missing);
    const QStringList lines = SplitLines(bytes);
    if (!read.ok || missing || lines.isEmpty()) {
        // Without a list the one built-in language is offered.
        m_state.language.list << QStringLiteral("Russian;RUSSIAN_CHARSET");
        m_radio->setItems({QStringLiteral("Русский")});
        m_radio->setItemIndex(0);
        return;
    }
    QStringList captions;
    int selected = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString entry = AfterSemicolon(lines[i]);
        m_state.language.list << entry;
        captions << BeforeSemicolon(lines[i]);
        // Names are compared in ASCII upper case; when several lines match, the last one wins.
        if (AsciiUpper(BeforeSemicolon(entry)) == remembered)
            selected = i;
    }
    m_radio->setItems(captions);
    m_radio->setItemIndex(selected);
}

QString TLang::languagePath() const
{
    // For example, current "Russian" with program folder F gives F/Russian.ini.
    return m_state.locations.programFolder + QLatin1Char('/') + m_state.language.current + QStringLiteral(".ini");
}

void TLang::showEvent(QShowEvent* event)
{
    // The button captions are set each time the dialog opens, from the texts of the language
    // applied last.
    m_ok->setText(m_state.texts.buttonOK);
    m_save->setText(m_state.texts.buttonSave);
    m_cancel->setText(m_state.texts.buttonCancel);
    // Kept so that Cancel can return to the choice shown at opening.
    m_indexOnOpening = m_radio->itemIndex();
    QDialog::showEvent(event);
}

void TLang::applySelected()
{
    m_state.language.current = LanguageName(m_state.language.list.value(m_radio->itemIndex()));
    ApplyLanguage(languagePath(), m_state, m_windows);
}

void TLang::BitBtnOKClick()
{
    // OK applies the language before closing, then redraws the main page so the page uses the new
    // texts.
    applySelected();
    accept();
    if (m_windows.event)
        m_windows.event->RedrawCurrentPage();
}

void TLang::BitBtnSaveClick()
{
    // The language is applied even if remembering it fails; in that case the dialog stays open
    // after the error.
    applySelected();
    const QString path = m_state.locations.settingsFilePath();
    IniDocument ini;
    // If the settings file cannot be loaded, nothing is saved and the load error is shown instead.
    FileResult result = ini.load(path);
    if (result.ok) {
        WriteRememberedLanguage(ini, m_state.language.current);
        result = ini.save(path);
    }
    if (!result.ok) {
        m_platform.showError(this, windowTitle(),
                             tr("The language could not be remembered in\n%1\n\nReason: %2").arg(path, result.error));
        return;
    }
    accept();
}

void TLang::BitBtnCancelClick()
{
    // Cancel restores the radio index and the current name as they were at opening; it does not
    // call ApplyLanguage.
    m_radio->setItemIndex(m_indexOnOpening);
    m_state.language.current = LanguageName(m_state.language.list.value(m_indexOnOpening));
    reject();
}

} // namespace almarin
