#include "texttable.h"

#include "languagefile.h"

#include <QHash>
#include <iterator>

namespace almarin {

namespace {

using Store = void (*)(Texts&, int, const QString&);

class TableBuilder {
public:
    QList<TextRow> rows;
    QString section;

    TextRow& add(const QString& key, const QString& def, TextTarget target, TextWindow window,
                 QStringList objects = {}, int index = 0)
    {
        TextRow row;
        row.section = section;
        row.key = key;
        row.fixedDefault = def;
        row.target = target;
        row.window = window;
        row.objects = std::move(objects);
        row.index = index;
        rows.append(row);
        return rows.last();
    }
    void variable(const QString& key, const QString& def, Store store, int index = 0)
    {
        add(key, def, TextTarget::Variable, TextWindow::None, {}, index).store = store;
    }
    void caption(TextWindow w, const QString& key, const QString& def, const QString& object)
    {
        add(key, def, TextTarget::Caption, w, {object});
    }
    // Consecutive keys base1 .. baseN (or with two digits) into the entries of
    // one list or radio group.
    void items(TextWindow w, TextTarget t, const QString& object, const QString& base, const QStringList& defs,
               bool twoDigits = false)
    {
        for (int i = 0; i < defs.size(); ++i) {
            const QString number = twoDigits ? QString::asprintf("%02d", i + 1) : QString::number(i + 1);
            add(base + number, defs[i], t, w, {object}, i);
        }
    }
    // The dialog buttons take the [BUTTON] texts once that section is known.
    void dialogButtons(TextWindow w)
    {
        const QString saved = section;
        section = QStringLiteral("[BUTTON]");
        caption(w, QStringLiteral("ButtonOK"), QStringLiteral("OK"), QStringLiteral("BitBtnOK"));
        caption(w, QStringLiteral("ButtonSave"), QStringLiteral("Save"), QStringLiteral("BitBtnSave"));
        caption(w, QStringLiteral("ButtonCancel"), QStringLiteral("Cancel"), QStringLiteral("BitBtnCancel"));
        section = saved;
    }
};

// The keys of the year calendar's texts and where they go.
const struct {
    const char* key;
    QString Texts::YearCalendar::*field;
} YearCalendarKeys[] = {
    {"Caption", &Texts::YearCalendar::caption},     {"YEAR", &Texts::YearCalendar::year},
    {"PAGES", &Texts::YearCalendar::pages},         {"COVER", &Texts::YearCalendar::cover},
    {"OUTPUT", &Texts::YearCalendar::output},       {"PRINTER", &Texts::YearCalendar::printer},
    {"PDFFILE", &Texts::YearCalendar::pdfFile},     {"PAPER", &Texts::YearCalendar::paper},
    {"SHEETS", &Texts::YearCalendar::sheets},       {"LANDSCAPE", &Texts::YearCalendar::landscape},
    {"PORTRAIT", &Texts::YearCalendar::portrait},   {"MAKING", &Texts::YearCalendar::making},
    {"BIRTHDAYS", &Texts::YearCalendar::birthdaysThisMonth}, {"LEAPDAY", &Texts::YearCalendar::leapDay},
    {"PAGESTYLE", &Texts::YearCalendar::pageStyle}, {"CLASSIC", &Texts::YearCalendar::classic},
    {"WALL", &Texts::YearCalendar::wallCalendar},   {"COVERPICTURE", &Texts::YearCalendar::coverPicture},
    {"PREVIEW", &Texts::YearCalendar::preview},
};

// The keys of the texts the windows add, in the section [PROGRAM].
const struct {
    const char* key;
    QString Texts::Program::*field;
} ProgramKeys[] = {
    {"PICKEROK", &Texts::Program::pickerOK},
    {"PICKERCANCEL", &Texts::Program::pickerCancel},
    {"PERSONCAPTION", &Texts::Program::personCaption},
    {"PERSONNAME", &Texts::Program::personName},
    {"PERSONBIRTH", &Texts::Program::personBirth},
    {"PERSONNOPHOTO", &Texts::Program::personNoPhoto},
    {"PERSONNOYEAR", &Texts::Program::personNoYear},
    {"EDITUNDO", &Texts::Program::editUndo},
    {"EDITUNDOHINT", &Texts::Program::editUndoHint},
    {"EDITREDO", &Texts::Program::editRedo},
    {"FILTERPNG", &Texts::Program::filterPng},
    {"FILTERJPEG", &Texts::Program::filterJpeg},
    {"FILTERPDF", &Texts::Program::filterPdf},
    {"EDITREDOHINT", &Texts::Program::editRedoHint},
    {"EDITCUT", &Texts::Program::editCut},
    {"EDITCUTHINT", &Texts::Program::editCutHint},
    {"EDITCOPY", &Texts::Program::editCopy},
    {"EDITCOPYHINT", &Texts::Program::editCopyHint},
    {"EDITPASTE", &Texts::Program::editPaste},
    {"EDITPASTEHINT", &Texts::Program::editPasteHint},
    {"EDITSELECTALL", &Texts::Program::editSelectAll},
    {"EDITSELECTALLHINT", &Texts::Program::editSelectAllHint},
    {"ABOUTCAPTION", &Texts::Program::aboutCaption},
    {"ABOUTAUTHOR", &Texts::Program::aboutAuthor},
    {"ABOUTVERSION", &Texts::Program::aboutVersion},
    {"FILTERPICTURES", &Texts::Program::pictures},
    {"FILTERALLFILES", &Texts::Program::allFiles},
    {"QUITUNSAVED", &Texts::Program::quitUnsaved},
    {"NOPRINTER", &Texts::Program::noPrinter},
    {"STARTPROBLEMS", &Texts::Program::startProblems},
    {"NOTCREATED", &Texts::Program::notCreated},
    {"READFAILED", &Texts::Program::notRead},
    {"SETTINGSNOTREAD", &Texts::Program::settingsNotRead},
    {"HOLIDAYSNOTREAD", &Texts::Program::holidaysNotRead},
    {"BACKGROUNDNOTREAD", &Texts::Program::backgroundNotRead},
    {"PAGEYEAR", &Texts::Program::pageYear},
    {"PAGEMONTH", &Texts::Program::pageMonth},
    {"PAGEDAY", &Texts::Program::pageDay},
    {"LANGFILENOTREAD", &Texts::Program::languageNotRead},
    {"LANGLISTNOTREAD", &Texts::Program::languageListNotRead},
    {"FILETOOLARGE", &Texts::Program::tooLarge},
    {"TOOMANYLINES", &Texts::Program::tooManyLines},
    {"PERSONSKEPT", &Texts::Program::personsKept},
    {"PERSONSNOTWRITTEN", &Texts::Program::personsNotWritten},
    {"SETTINGSNOTWRITTEN", &Texts::Program::settingsNotWritten},
    {"HOLIDAYSNOTWRITTEN", &Texts::Program::holidaysNotWritten},
    {"LANGNOTKEPT", &Texts::Program::languageNotKept},
    {"PICTURENOTREAD", &Texts::Program::pictureNotRead},
    {"PHOTONOTWRITTEN", &Texts::Program::photoNotWritten},
    {"PHOTONOTWRITTENTO", &Texts::Program::photoNotWrittenTo},
    {"NOTHINGSTORED", &Texts::Program::nothingStored},
    {"PHOTONOTRENAMED", &Texts::Program::photoNotRenamed},
    {"OLDPHOTOKEPT", &Texts::Program::oldPhotoKept},
    {"PHOTONOTDELETED", &Texts::Program::photoNotDeleted},
    {"IMPORTFAILED", &Texts::Program::importFailed},
    {"NOTPICTURENAME", &Texts::Program::notPictureName},
    {"PAGETOOLARGE", &Texts::Program::pageTooLarge},
    {"PAGENOTSAVED", &Texts::Program::pageNotSaved},
    {"PAGENOTPRINTED", &Texts::Program::pageNotPrinted},
    {"CALENDARNOTSAVED", &Texts::Program::calendarNotSaved},
    {"CALENDARNOTPRINTED", &Texts::Program::calendarNotPrinted},
};

// The keys of the person changes' texts.
const struct {
    const char* key;
    QString Texts::Persons::*field;
} PersonsKeys[] = {
    {"DELETEPERSON", &Texts::Persons::deletePerson},
    {"DELETEPHOTO", &Texts::Persons::deletePhoto},
    {"DUPLICATE", &Texts::Persons::duplicate},
};

// The keys of the find dialog's and the preview's texts.
const struct {
    const char* key;
    QString Texts::PageTools::*field;
} PageToolKeys[] = {
    {"FINDNOTFOUND", &Texts::PageTools::notFound}, {"PREVIEWFIT", &Texts::PageTools::zoomFit},
    {"PREVIEWZOOMIN", &Texts::PageTools::zoomIn},     {"PREVIEWZOOMOUT", &Texts::PageTools::zoomOut},
    {"PREVIEW100", &Texts::PageTools::zoomActual},
};

const struct {
    const char* key;
    QString Texts::Exchange::*field;
} ExchangeKeys[] = {
    {"LIVINGONLY", &Texts::Exchange::livingOnly},   {"LEAVEPRIVATE", &Texts::Exchange::leavePrivate},
    {"PHOTOFOLDER", &Texts::Exchange::photoFolder}, {"CHOOSEFOLDER", &Texts::Exchange::chooseFolder},
    {"FOLDERTITLE", &Texts::Exchange::folderTitle}, {"EVENTTITLE", &Texts::Exchange::eventTitle},
    {"EVENTBORN", &Texts::Exchange::eventBorn},     {"EXPORTREMINDER", &Texts::Exchange::exportReminder},
    {"EXPORTDAYS", &Texts::Exchange::exportDays},
};

// The keys of the texts of the holidays that move, in the section [MOVING].
const struct {
    const char* key;
    QString Texts::Moving::*field;
} MovingKeys[] = {
    {"BOX", &Texts::Moving::box},
    {"COLUMNNAME", &Texts::Moving::columnName},
    {"COLUMNRULE", &Texts::Moving::columnRule},
    {"CAPTION", &Texts::Moving::caption},
    {"LABELNAME", &Texts::Moving::name},
    {"KIND", &Texts::Moving::kind},
    {"KINDEASTER", &Texts::Moving::kindEaster},
    {"KINDORTHODOX", &Texts::Moving::kindOrthodox},
    {"KINDNTH", &Texts::Moving::kindNth},
    {"KINDLAST", &Texts::Moving::kindLast},
    {"DAYS", &Texts::Moving::days},
    {"WHICH", &Texts::Moving::which},
    {"WEEKDAY", &Texts::Moving::weekday},
    {"MONTH", &Texts::Moving::month},
    {"NTH1", &Texts::Moving::nth1},
    {"NTH2", &Texts::Moving::nth2},
    {"NTH3", &Texts::Moving::nth3},
    {"NTH4", &Texts::Moving::nth4},
    {"NTH5", &Texts::Moving::nth5},
    {"RULEEASTER", &Texts::Moving::ruleEaster},
    {"RULEORTHODOX", &Texts::Moving::ruleOrthodox},
    {"RULENTH", &Texts::Moving::ruleNth},
    {"RULELAST", &Texts::Moving::ruleLast},
    {"PRESETS", &Texts::Moving::presets},
    {"PRESETADD", &Texts::Moving::presetAdd},
    {"RUSSIA", &Texts::Moving::russia},
    {"GERMANY", &Texts::Moving::germany},
    {"AUSTRIA", &Texts::Moving::austria},
    {"SWITZERLAND", &Texts::Moving::switzerland},
    {"UNITEDKINGDOM", &Texts::Moving::unitedKingdom},
    {"UNITEDSTATES", &Texts::Moving::unitedStates},
    {"PRESETADDED", &Texts::Moving::presetAdded},
    {"NOTREAD", &Texts::Moving::notRead},
    {"NOTWRITTEN", &Texts::Moving::notWritten},
    {"EXPORTHOLIDAYS", &Texts::Moving::exportHolidays},
    {"EXPORTTO", &Texts::Moving::exportTo},
};

// The keys of the coming-up list's texts.
const struct {
    const char* key;
    QString Texts::Upcoming::*field;
} UpcomingKeys[] = {
    {"CAPTION", &Texts::Upcoming::caption}, {"TODAY", &Texts::Upcoming::today},
    {"TOMORROW", &Texts::Upcoming::tomorrow}, {"INDAYS", &Texts::Upcoming::inDays},
    {"AGE", &Texts::Upcoming::age},         {"EMPTY", &Texts::Upcoming::empty},
};

// The keys of the reminder's texts.
const struct {
    const char* key;
    QString Texts::Reminder::*field;
} ReminderKeys[] = {
    {"TITLE", &Texts::Reminder::title},
    {"TODAY", &Texts::Reminder::today},
    {"TOMORROW", &Texts::Reminder::tomorrow},
    {"OPEN", &Texts::Reminder::open},
    {"NOTSETUP", &Texts::Reminder::notSetUp},
};

// A group of texts, a nested struct of Texts, read by its key table: each
// key's built-in text is the group's own default; "\n" in a file's text is a
// line break.
template <typename Group, Group Texts::*group, const auto& keys>
void AddGroup(TableBuilder& t)
{
    const Group defaults;
    for (int i = 0; i < int(std::size(keys)); ++i)
        t.variable(QLatin1String(keys[i].key), defaults.*keys[i].field,
                   [](Texts& x, int index, const QString& v) {
                       (x.*group).*keys[index].field = QString(v).replace(QLatin1String("\\n"), QLatin1String("\n"));
                   }, i);
}

QStringList Words(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'));
}

QList<TextRow> BuildTable()
{
    TableBuilder t;
    const auto main = TextWindow::Main;
    const auto tune = TextWindow::Tune;

    t.section = QStringLiteral("[MAIN]");
    t.add(QStringLiteral("Caption"), QStringLiteral("Almarin"), TextTarget::WindowTitle, main);

    t.section = QStringLiteral("[BUTTON]");
    t.variable(QStringLiteral("ButtonOK"), QStringLiteral("OK"), [](Texts& x, int, const QString& v) { x.buttonOK = v; });
    t.variable(QStringLiteral("ButtonCancel"), QStringLiteral("Cancel"), [](Texts& x, int, const QString& v) { x.buttonCancel = v; });
    t.variable(QStringLiteral("ButtonSave"), QStringLiteral("Save"), [](Texts& x, int, const QString& v) { x.buttonSave = v; });
    t.variable(QStringLiteral("ButtonDelete"), QStringLiteral("Delete"), [](Texts& x, int, const QString& v) { x.buttonDelete = v; });
    t.variable(QStringLiteral("ButtonAdd"), QStringLiteral("Add"), [](Texts& x, int, const QString& v) { x.buttonAdd = v; });
    t.variable(QStringLiteral("ButtonEdit"), QStringLiteral("Edit"), [](Texts& x, int, const QString& v) { x.buttonEdit = v; });
    t.variable(QStringLiteral("ButtonFoto"), QStringLiteral("Foto"), [](Texts& x, int, const QString& v) { x.buttonFoto = v; });
    // The find button of the main window's find dialog.
    t.caption(main, QStringLiteral("ButtonFind"), QStringLiteral("Find next"), QStringLiteral("FindButton1"));

    t.section = QStringLiteral("[LANG]");
    t.add(QStringLiteral("Caption"), QStringLiteral("Language"), TextTarget::WindowTitle, TextWindow::Lang);
    t.dialogButtons(TextWindow::Lang);

    t.section = QStringLiteral("[ACTION]");
    const QStringList menus = Words("View|Data|Edit|Search|Print|Service|Help|Logout");
    for (int i = 0; i < menus.size(); ++i)
        t.caption(main, QStringLiteral("MenuItem%1").arg(i + 1), menus[i], QStringLiteral("MenuItem%1").arg(i + 1));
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
    for (const auto& a : actions)
        t.caption(main, QLatin1String(a.key), QString::fromUtf8(a.def), QLatin1String(a.action));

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
    for (const auto& h : hints)
        t.add(QLatin1String(h.key), QLatin1String(h.def), TextTarget::Hint, main, {QLatin1String(h.action)});

    t.section = QStringLiteral("[TUNE]");
    t.add(QStringLiteral("CAPTION"), QStringLiteral("Preferences"), TextTarget::WindowTitle, tune);
    const QStringList tabs = Words("Common|Ground|Font|Title|Foto|Holiday");
    for (int i = 0; i < tabs.size(); ++i)
        t.caption(tune, QStringLiteral("TABSHEET%1").arg(i + 1), tabs[i], QStringLiteral("TabSheet%1").arg(i + 1));
    t.caption(tune, QStringLiteral("BOXSTYLE"), QStringLiteral("Style Calendar"), QStringLiteral("BoxStyle1"));
    t.caption(tune, QStringLiteral("BOXLOCAL"), QStringLiteral("Local Calendar"), QStringLiteral("BoxLocal1"));
    const QStringList orient = Words("Orientation Page|Orientation Week|Horizontal Style|Vertical Style");
    for (int i = 0; i < orient.size(); ++i)
        t.caption(tune, QStringLiteral("LABELORIENT%1").arg(i + 1), orient[i], QStringLiteral("LabelOrient%1").arg(i + 1));
    t.caption(tune, QStringLiteral("LABELLOCAL1"), QStringLiteral("The first Day of the Week"), QStringLiteral("LabelLocal1"));
    t.items(tune, TextTarget::ListItem, QStringLiteral("TypeList1"), QStringLiteral("TYPEPAGE"), Words("Landscape|Book"));
    t.items(tune, TextTarget::ListItem, QStringLiteral("TypeWeek1"), QStringLiteral("TYPEWEEK"), Words("Horizontal|Vertical"));
    t.items(tune, TextTarget::ListItem, QStringLiteral("HorzLines1"), QStringLiteral("HORZLINES"),
            Words("3 rows|2 rows|2 rows in the center|2 rows at the top|2 rows at the bottom|top and bottom|circular|"
                  "left and bottom|top and right|bottom and right|left and top|left and right"));
    t.items(tune, TextTarget::ListItem, QStringLiteral("VertLines1"), QStringLiteral("VERTLINES"),
            Words("3 rows|2 rows|2 rows in the center|2 rows at the left|2 rows at the right|left and right|circular|"
                  "left and bottom|top and right|bottom and right|left and top|top and bottom"));
    t.items(tune, TextTarget::ListItem, QStringLiteral("Localizat1"), QStringLiteral("LOCALIZAT"),
            Words("Monday (Europe)|Sanday (USA, Canada)"));
    t.caption(tune, QStringLiteral("GROUNDYEAR"), QStringLiteral("The Ground of the Calendar Year"), QStringLiteral("BoxGroundYear1"));
    t.caption(tune, QStringLiteral("GROUNDMONTH"), QStringLiteral("The Ground of the Calendar Month"), QStringLiteral("BoxGroundMonth1"));
    t.caption(tune, QStringLiteral("GROUNDDAY"), QStringLiteral("The Ground of the Calendar Day"), QStringLiteral("BoxGroundDay1"));
    const QStringList months = Words("January|February|March|April|May|June|July|August|September|October|November|December");
    for (int i = 0; i < 12; ++i)
        t.caption(tune, QString::asprintf("MONTH%02d", i + 1), months[i], QStringLiteral("StaticText%1").arg(i + 1));
    t.caption(tune, QStringLiteral("COLLAG"), QStringLiteral("Collag"), QStringLiteral("CheckCollag1"));
    t.caption(tune, QStringLiteral("FONTYEAR"), QStringLiteral("Font Calendar Year"), QStringLiteral("BoxFontYear1"));
    t.caption(tune, QStringLiteral("FONTMONTH"), QStringLiteral("Font Calendar Month"), QStringLiteral("BoxFontMonth1"));
    t.caption(tune, QStringLiteral("FONTDAY"), QStringLiteral("Font Calendar Day"), QStringLiteral("BoxFontDay1"));
    t.caption(tune, QStringLiteral("FONTBIRTH"), QStringLiteral("Font Calendar Birthday"), QStringLiteral("BoxFontBirth1"));
    t.add(QStringLiteral("LABELFONT"), QStringLiteral("Font Name"), TextTarget::Caption, tune,
          {QStringLiteral("LabelFont1"), QStringLiteral("LabelFont2"), QStringLiteral("LabelFont3"),
           QStringLiteral("LabelFont4"), QStringLiteral("LabelFont5")});
    t.add(QStringLiteral("LABELCOLOR"), QStringLiteral("Font Color"), TextTarget::Caption, tune,
          {QStringLiteral("LabelColor1"), QStringLiteral("LabelColor2"), QStringLiteral("LabelColor3"),
           QStringLiteral("LabelColor4"), QStringLiteral("LabelColor5"), QStringLiteral("LabelColor6")});
    t.add(QStringLiteral("LABELSTYLE"), QStringLiteral("Font Style"), TextTarget::Caption, tune,
          {QStringLiteral("LabelStyle1"), QStringLiteral("LabelStyle2"), QStringLiteral("LabelStyle3"),
           QStringLiteral("LabelStyle4"), QStringLiteral("LabelStyle5")});
    t.caption(tune, QStringLiteral("WORKDAY"), QStringLiteral("Work Day"), QStringLiteral("StaticWorkDay1"));
    t.caption(tune, QStringLiteral("HOLLYDAY"), QStringLiteral("Holly Day"), QStringLiteral("StaticHollyDay1"));
    t.caption(tune, QStringLiteral("TITLETTL"), QStringLiteral("Title calendar"), QStringLiteral("TitleTtl1"));
    t.caption(tune, QStringLiteral("TITLEPOS"), QStringLiteral("Position title"), QStringLiteral("TitlePos1"));
    t.caption(tune, QStringLiteral("TITLETRNSP"), QStringLiteral("Transporency title"), QStringLiteral("TitleTrnsp1"));
    t.items(tune, TextTarget::RadioItem, QStringLiteral("TitleInput1"), QStringLiteral("TITLEINPUT"), Words("Show|Arbitrary|Not Show"));
    t.add(QStringLiteral("TITLEEDIT"), QStringLiteral("Calendar"), TextTarget::FieldText, tune, {QStringLiteral("TitleEdit1")});
    t.caption(tune, QStringLiteral("LABELPOS1"), QStringLiteral("The horizontal position"), QStringLiteral("LabelPos1"));
    t.caption(tune, QStringLiteral("LABELPOS2"), QStringLiteral("The vertical position"), QStringLiteral("LabelPos2"));
    t.items(tune, TextTarget::ListItem, QStringLiteral("AlignHorz1"), QStringLiteral("ALIGNHORZ"), Words("Center|Left|Right"));
    t.items(tune, TextTarget::ListItem, QStringLiteral("AlignVert1"), QStringLiteral("ALIGNVERT"), Words("Center|Top|Bottom"));
    t.items(tune, TextTarget::RadioItem, QStringLiteral("TitleTrnsp1"), QStringLiteral("TITLETRNSP"),
            Words("not transporent|transporent"));
    t.caption(tune, QStringLiteral("INSERTFOTO"), QStringLiteral("Insert photos"), QStringLiteral("InsertFoto1"));
    t.items(tune, TextTarget::RadioItem, QStringLiteral("InsertFoto1"), QStringLiteral("INSERTFOTO"), Words("with foto|not foto"));
    t.caption(tune, QStringLiteral("HOLIDAYBOX"), QStringLiteral("Official Holidays"), QStringLiteral("HoliDayBox1"));
    t.items(tune, TextTarget::Column, QStringLiteral("ListView1"), QStringLiteral("COLUMN"), Words("Holiday|Month|Day"));
    // The tab of the birthday options.
    t.caption(tune, QStringLiteral("TABSHEET7"), QStringLiteral("Birthdays"), QStringLiteral("TabSheet7"));
    t.caption(tune, QStringLiteral("BOXBIRTHDAYS"), QStringLiteral("Birthdays on the pages"), QStringLiteral("BoxBirthdays1"));
    t.caption(tune, QStringLiteral("AGEREACHED"),
              QStringLiteral("Show the age reached in the shown year, round ages in the highlight colour"),
              QStringLiteral("CheckAge1"));
    t.caption(tune, QStringLiteral("LEAPDAY"), QStringLiteral("Birthdays on 29 February in common years"),
              QStringLiteral("LeapDay1"));
    t.items(tune, TextTarget::RadioItem, QStringLiteral("LeapDay1"), QStringLiteral("LEAPDAY"),
            Words("Not shown|On 28 February|On 1 March"));
    t.caption(tune, QStringLiteral("FULLCELLS"), QStringLiteral("End full cells with \"+N more\""),
              QStringLiteral("CheckMore1"));
    t.dialogButtons(tune);

    t.section = QStringLiteral("[MESSAGE]");
    t.variable(QStringLiteral("DELETE"), QStringLiteral("Delete?"), [](Texts& x, int, const QString& v) { x.messageDelete = v; });
    t.variable(QStringLiteral("DATA"), QStringLiteral("Data from Genolith"), [](Texts& x, int, const QString& v) { x.messageData = v; });
    t.variable(QStringLiteral("IMPORT"), QStringLiteral("Import?"), [](Texts& x, int, const QString& v) { x.messageImport = v; });
    // The import's summary; the built-in texts are those of Texts.
    const Texts builtIn;
    t.variable(QStringLiteral("IMPORTADDED"), builtIn.importAdded, [](Texts& x, int, const QString& v) { x.importAdded = v; });
    t.variable(QStringLiteral("IMPORTPRESENT"), builtIn.importPresent, [](Texts& x, int, const QString& v) { x.importPresent = v; });
    t.variable(QStringLiteral("IMPORTSKIPPED"), builtIn.importSkipped, [](Texts& x, int, const QString& v) { x.importSkipped = v; });
    t.variable(QStringLiteral("IMPORTUNREAD"), builtIn.importUnread, [](Texts& x, int, const QString& v) { x.importUnread = v; });
    t.variable(QStringLiteral("IMPORTPHOTOS"), builtIn.importPhotos, [](Texts& x, int, const QString& v) { x.importPhotos = v; });
    t.variable(QStringLiteral("IMPORTPHOTOFAIL"), builtIn.importPhotoFail, [](Texts& x, int, const QString& v) { x.importPhotoFail = v; });
    t.variable(QStringLiteral("IMPORTSHOW"), builtIn.importShow, [](Texts& x, int, const QString& v) { x.importShow = v; });
    t.variable(QStringLiteral("IMPORTSTOPPED"), builtIn.importStopped, [](Texts& x, int, const QString& v) { x.importStopped = v; });
    t.variable(QStringLiteral("IMPORTRUNNING"), builtIn.importRunning, [](Texts& x, int, const QString& v) { x.importRunning = v; });
    t.variable(QStringLiteral("DATAGEDCOM"), builtIn.messageDataGedcom, [](Texts& x, int, const QString& v) { x.messageDataGedcom = v; });
    t.variable(QStringLiteral("DATAVCARD"), builtIn.messageDataVCard, [](Texts& x, int, const QString& v) { x.messageDataVCard = v; });
    t.variable(QStringLiteral("IMPORTNOBIRTH"), builtIn.importNoBirth, [](Texts& x, int, const QString& v) { x.importNoBirth = v; });
    t.variable(QStringLiteral("IMPORTINEXACT"), builtIn.importInexact, [](Texts& x, int, const QString& v) { x.importInexact = v; });
    t.variable(QStringLiteral("IMPORTBADDATE"), builtIn.importBadDate, [](Texts& x, int, const QString& v) { x.importBadDate = v; });
    t.variable(QStringLiteral("IMPORTUNREADABLE"), builtIn.importUnreadable, [](Texts& x, int, const QString& v) { x.importUnreadable = v; });
    t.variable(QStringLiteral("IMPORTDECEASED"), builtIn.importDeceased, [](Texts& x, int, const QString& v) { x.importDeceased = v; });
    t.variable(QStringLiteral("IMPORTPRIVATE"), builtIn.importPrivate, [](Texts& x, int, const QString& v) { x.importPrivate = v; });
    t.variable(QStringLiteral("EXPORTICS"), builtIn.exportIcs, [](Texts& x, int, const QString& v) { x.exportIcs = v; });
    t.variable(QStringLiteral("EXPORTICSDONE"), builtIn.exportIcsDone, [](Texts& x, int, const QString& v) { x.exportIcsDone = v; });
    t.variable(QStringLiteral("EXPORTICSFAILED"), builtIn.exportIcsFailed, [](Texts& x, int, const QString& v) { x.exportIcsFailed = v; });

    t.section = QStringLiteral("[DATE]");
    for (int m = 1; m <= 12; ++m) {
        t.variable(QString::asprintf("MONTH%02d", m), QString(),
                   [](Texts& x, int i, const QString& v) { x.monthNames[size_t(i)] = v; }, m);
        t.rows.last().defaultKind = TextDefault::LocaleMonth;
        t.rows.last().defaultIndex = m;
    }
    // The keys count from Monday; the names are kept from Sunday.
    for (int w = 1; w <= 7; ++w) {
        const int key = w == 1 ? 7 : w - 1;
        t.variable(QStringLiteral("WEEK%1").arg(key), QString(),
                   [](Texts& x, int i, const QString& v) { x.dayNames[size_t(i)] = v; }, w);
        t.rows.last().defaultKind = TextDefault::LocaleShortDay;
        t.rows.last().defaultIndex = w;
    }
    for (int w = 1; w <= 7; ++w) {
        const int key = w == 1 ? 7 : w - 1;
        t.variable(QStringLiteral("WEK%1").arg(key), QString(),
                   [](Texts& x, int i, const QString& v) { x.dayShortNames[size_t(i)] = v; }, w);
        t.rows.last().defaultKind = TextDefault::LocaleShortDay;
        t.rows.last().defaultIndex = w;
    }

    // The holiday dialog: its label and its month list.
    t.section = QStringLiteral("[TUNE]");
    t.caption(TextWindow::Holiday, QStringLiteral("COLUMN1"), QStringLiteral("Holiday"), QStringLiteral("Label1"));
    t.section = QStringLiteral("[DATE]");
    for (int m = 1; m <= 12; ++m) {
        TextRow& row = t.add(QString::asprintf("MONTH%02d", m), QString(), TextTarget::ListItemFirst,
                             TextWindow::Holiday, {QStringLiteral("ComboBox2")}, m - 1);
        row.defaultKind = TextDefault::LocaleMonth;
        row.defaultIndex = m;
    }

    t.section = QStringLiteral("[MAINFORM]");
    t.variable(QStringLiteral("DateFormat"), QStringLiteral("MM/dd/yyyy"),
               [](Texts& x, int, const QString& v) { x.dateFormat = DateFormat::fromText(v); });

    // The year as a calendar: its dialog, its progress, and the "+N more" of
    // full cells.
    t.section = QStringLiteral("[CALENDAR]");
    AddGroup<Texts::YearCalendar, &Texts::yearCalendar, YearCalendarKeys>(t);
    t.variable(QStringLiteral("MORE"), QStringLiteral("+%1 more"), [](Texts& x, int, const QString& v) { x.moreNames = v; });
    // The page style of the screen pages, in the settings window.
    t.caption(TextWindow::Tune, QStringLiteral("STYLEBOX"), QStringLiteral("Page style"), QStringLiteral("PageStyle1"));
    t.items(TextWindow::Tune, TextTarget::RadioItem, QStringLiteral("PageStyle1"), QStringLiteral("STYLE"),
            Words("Classic|Wall calendar"));

    // The texts the windows add: messages, person changes, Find and the
    // preview.
    t.section = QStringLiteral("[PROGRAM]");
    AddGroup<Texts::Program, &Texts::program, ProgramKeys>(t);
    AddGroup<Texts::Persons, &Texts::persons, PersonsKeys>(t);
    AddGroup<Texts::PageTools, &Texts::pageTools, PageToolKeys>(t);
    t.add(QStringLiteral("HOLIDAYCAPTION"), QStringLiteral("Holiday"), TextTarget::WindowTitle, TextWindow::Holiday);
    // The settings dialog's three style boxes of each font.
    const struct { const char* key; const char* text; int box; } styles[] = {
        {"FONTBOLD", "Bold", 0}, {"FONTITALIC", "Italic", 1}, {"FONTUNDER", "Under", 2}};
    for (const auto& style : styles) {
        QStringList boxes;
        for (int slot = 1; slot <= 5; ++slot)
            boxes << QStringLiteral("CheckGroup%1_%2").arg(slot).arg(style.box);
        t.add(QLatin1String(style.key), QLatin1String(style.text), TextTarget::Caption, tune, boxes);
    }

    // The import's options and the birthday export.
    t.section = QStringLiteral("[IMPORT]");
    AddGroup<Texts::Exchange, &Texts::exchange, ExchangeKeys>(t);
    // The holidays that move.
    t.section = QStringLiteral("[MOVING]");
    AddGroup<Texts::Moving, &Texts::moving, MovingKeys>(t);

    // The list of birthdays coming up: its View command, its texts, and its
    // place in the settings window.
    t.section = QStringLiteral("[UPCOMING]");
    AddGroup<Texts::Upcoming, &Texts::upcoming, UpcomingKeys>(t);
    t.caption(main, QStringLiteral("ACTION"), QStringLiteral("Coming up"), QStringLiteral("ActionUpcoming1"));
    t.add(QStringLiteral("HINT"), QStringLiteral("Show the birthdays coming up beside the page"), TextTarget::Hint, main,
          {QStringLiteral("ActionUpcoming1")});
    t.caption(tune, QStringLiteral("BOX"), QStringLiteral("Coming up"), QStringLiteral("BoxUpcoming1"));
    t.caption(tune, QStringLiteral("LISTLENGTH"), QStringLiteral("Days in the list:"), QStringLiteral("LabelUpcomingDays1"));
    t.caption(tune, QStringLiteral("REMIND"), QStringLiteral("Remind me at login"), QStringLiteral("CheckRemind1"));

    t.section = QStringLiteral("[REMINDER]");
    AddGroup<Texts::Reminder, &Texts::reminder, ReminderKeys>(t);
    return t.rows;
}

} // namespace

QString TextRow::defaultText() const
{
    switch (defaultKind) {
    case TextDefault::LocaleMonth: return LocaleMonthName(defaultIndex);
    case TextDefault::LocaleShortDay: return LocaleShortDayName(defaultIndex);
    case TextDefault::Fixed: break;
    }
    return fixedDefault;
}

const QList<TextRow>& TextTable()
{
    static const QList<TextRow> table = BuildTable();
    return table;
}

QList<ResolvedText> ResolveTexts(const QByteArray& file, Texts& texts)
{
    // Each section is looked up once, with all of its keys.
    const QList<TextRow>& table = TextTable();
    QHash<QString, QStringList> keysOf;
    QStringList sections;
    for (const TextRow& row : table) {
        if (!keysOf.contains(row.section))
            sections << row.section;
        QStringList& keys = keysOf[row.section];
        if (!keys.contains(row.key))
            keys << row.key;
    }
    QHash<QString, QHash<QString, std::optional<QString>>> found;
    for (const QString& section : std::as_const(sections)) {
        const QStringList& keys = keysOf[section];
        const QList<std::optional<QString>> values = FindTexts(file, section, keys);
        auto& bySection = found[section];
        for (qsizetype i = 0; i < keys.size(); ++i)
            bySection.insert(keys[i], values[i]);
    }

    QList<ResolvedText> forWindows;
    for (const TextRow& row : table) {
        const std::optional<QString>& value = found[row.section][row.key];
        const QString text = value ? *value : row.defaultText();
        if (row.target == TextTarget::Variable)
            row.store(texts, row.index, text);
        else
            forWindows.append({&row, text});
    }
    return forWindows;
}

} // namespace almarin
