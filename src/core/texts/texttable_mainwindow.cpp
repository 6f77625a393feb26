// The main window's texts in the text table: its title, the dialog buttons,
// the language dialog, the menus and actions and their hints.

#include "texttablebuilder.h"

namespace almarin::texttable {

// Appends this window's rows to t.rows in call order. Each row copies the builder's current
// section when it is added, so every section assignment has to come before the rows it names.
// Caption, title and hint rows are bound to named objects of a window; Variable rows carry a store
// function instead.
void AddMainWindowTexts(TableBuilder& t)
{
    const auto main = TextWindow::Main;

    t.section = QStringLiteral("[MAIN]");
    // The "Caption" key under [MAIN] gives the main window's title; the row names no objects,
    // because the target is the window itself.
    t.add(QStringLiteral("Caption"), QStringLiteral("Almarin"), TextTarget::WindowTitle, main);

    t.section = QStringLiteral("[BUTTON]");
    // Variable rows belong to no window and write the file's text straight into one Texts field;
    // each lambda ignores its int argument because every key has its own lambda and field.
    t.variable(QStringLiteral("ButtonOK"), QStringLiteral("OK"), [](Texts& x, int, const QString& v) { x.buttonOK = v; });
    t.variable(QStringLiteral("ButtonCancel"), QStringLiteral("Cancel"), [](Texts& x, int, const QString& v) { x.buttonCancel = v; });
    t.variable(QStringLiteral("ButtonSave"), QStringLiteral("Save"), [](Texts& x, int, const QString& v) { x.buttonSave = v; });
    t.variable(QStringLiteral("ButtonDelete"), QStringLiteral("Delete"), [](Texts& x, int, const QString& v) { x.buttonDelete = v; });
    t.variable(QStringLiteral("ButtonAdd"), QStringLiteral("Add"), [](Texts& x, int, const QString& v) { x.buttonAdd = v; });
    t.variable(QStringLiteral("ButtonEdit"), QStringLiteral("Edit"), [](Texts& x, int, const QString& v) { x.buttonEdit = v; });
    // The key keeps the spelling "Foto" and so does its default; the key and the Texts field are
    // matched only through this lambda.
    t.variable(QStringLiteral("ButtonFoto"), QStringLiteral("Foto"), [](Texts& x, int, const QString& v) { x.buttonFoto = v; });
    // The find button of the main window's find dialog.
    t.caption(main, QStringLiteral("ButtonFind"), QStringLiteral("Find next"), QStringLiteral("FindButton1"));

    t.section = QStringLiteral("[LANG]");
    t.add(QStringLiteral("Caption"), QStringLiteral("Language"), TextTarget::WindowTitle, TextWindow::Lang);
    // dialogButtons switches the section to [BUTTON] for its three rows and then restores [LANG].
    // The language dialog's buttons therefore read the same ButtonOK, ButtonSave and ButtonCancel
    // keys as the variables above.
    t.dialogButtons(TextWindow::Lang);

    t.section = QStringLiteral("[ACTION]");
    // Words splits on '|' into eight titles; the key and the object share one 1-based number, e.g.
    // i = 3 gives key "MenuItem4", default "Search", object MenuItem4.
    const QStringList menus = Words("View|Data|Edit|Search|Print|Service|Help|Logout");
    for (int i = 0; i < menus.size(); ++i)
        t.caption(main, QStringLiteral("MenuItem%1").arg(i + 1), menus[i], QStringLiteral("MenuItem%1").arg(i + 1));
    // Each entry holds the key, the English default and the object name of the action whose
    // caption it sets.
    const struct { const char* key; const char* def; const char* action; } actions[] = {
        {"ABOUT", "About program", "ActionAbout1"}, {"ADD", "Add", "ActionAdd1"},
        {"HELP", "Help", "ActionHelp1"},            {"DEL", "Delete", "ActionDel1"},
        {"EDIT", "Edit", "ActionEdit1"},            {"EXIT", "Exit", "ActionExit1"},
        {"FIND", "Find", "ActionFind1"},            {"HOME", "Home", "ActionHome1"},
        {"IMPORT", "Import", "ActionImport1"},      {"LANG", "Language", "ActionLang1"},
        {"LETTER", "Letter", "ActionLetter1"},      {"PREVIEW", "Preview", "ActionPreview1"},
        {"PRINT", "Print", "ActionPrint1"},         {"PRINTS", "Print Setup", "ActionPrintS1"},
        {"SAVE", "Save", "ActionSave1"},            {"TUNE", "Tune", "ActionTune1"},
        {"VIEW1", "View Year", "ActionView1"},      {"VIEW2", "View Month", "ActionView2"},
        {"VIEW3", "View Day", "ActionView3"},
        {"YEARCAL", "Year as calendar...", "ActionYearCal1"},
        {"YEARPDF", "Year as calendar (PDF)...", "ActionYearPdf1"},
        {"VIEW3", "View Day", "ActionView3"},       {"EXPORTICS", "Export birthdays (.ics)…", "ActionExportIcs1"},
    };
    // The default goes through fromUtf8 because the EXPORTICS text holds a non-ASCII ellipsis;
    // keys and object names are plain ASCII, so QLatin1String is enough for them.
    for (const auto& a : actions)
        t.caption(main, QLatin1String(a.key), QString::fromUtf8(a.def), QLatin1String(a.action));

    // The [HINT] keys repeat the [ACTION] keys, but because the section differs, e.g. VIEW1 under
    // [HINT] is a separate row that sets the same action's hint rather than its caption.
    t.section = QStringLiteral("[HINT]");
    const struct { const char* key; const char* def; const char* action; } hints[] = {
        {"VIEW1", "View Calendar Year", "ActionView1"},
        {"VIEW2", "View Calendar Month", "ActionView2"},
        {"VIEW3", "View Calendar Day", "ActionView3"},
        {"ADD", "Add persone", "ActionAdd1"},
        {"EDIT", "Edit persone", "ActionEdit1"},
        {"DEL", "Delete persone", "ActionDel1"},
        {"FIND", "Search persone", "ActionFind1"},
        {"SAVE", "Save persone", "ActionSave1"},
        {"PRINT", "Print calendar", "ActionPrint1"},
        {"PREVIEW", "Preview the page as it will be printed", "ActionPreview1"},
        {"TUNE", "Configuring", "ActionTune1"},
        {"HELP", "User guide", "ActionHelp1"},
        {"EXIT", "Exit program", "ActionExit1"},
        {"YEARCAL", "The whole year as a wall calendar: a cover and twelve months, printed", "ActionYearCal1"},
        {"YEARPDF", "The whole year as a wall calendar in one PDF file", "ActionYearPdf1"},
    };
    // All hint defaults are ASCII, so QLatin1String is used for them as well as for the key and
    // the action name.
    for (const auto& h : hints)
        t.add(QLatin1String(h.key), QLatin1String(h.def), TextTarget::Hint, main, {QLatin1String(h.action)});
}

} // namespace almarin::texttable
