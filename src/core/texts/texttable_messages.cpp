// The questions, the import's summary, the month and weekday names and the
// date format in the text table.

#include "texttablebuilder.h"

namespace almarin::texttable {

// Every row here is a Variable row in [MESSAGE]; each lambda stores the file's text into one
// top-level Texts field.
void AddMessageTexts(TableBuilder& t)
{
    t.section = QStringLiteral("[MESSAGE]");
    // The first three rows have literal defaults; the rest take theirs from a default-built Texts.
    t.variable(QStringLiteral("DELETE"), QStringLiteral("Delete?"), [](Texts& x, int, const QString& v) { x.messageDelete = v; });
    t.variable(QStringLiteral("DATA"), QStringLiteral("Data from Genolith"), [](Texts& x, int, const QString& v) { x.messageData = v; });
    t.variable(QStringLiteral("IMPORT"), QStringLiteral("Import?"), [](Texts& x, int, const QString& v) { x.messageImport = v; });
    // The import's summary; the built-in texts are those of Texts.
    const Texts builtIn;
    // Taking the default from a default-constructed Texts keeps the table's built-in text equal to
    // the field's initial value. These lambdas store the text unchanged; unlike AddGroup, they do
    // not turn "\n" into a line break.
    t.variable(QStringLiteral("IMPORTADDED"), builtIn.importAdded, [](Texts& x, int, const QString& v) { x.importAdded = v; });
    t.variable(QStringLiteral("IMPORTPRESENT"), builtIn.importPresent, [](Texts& x, int, const QString& v) { x.importPresent = v; });
    t.variable(QStringLiteral("IMPORTSKIPPED"), builtIn.importSkipped, [](Texts& x, int, const QString& v) { x.importSkipped = v; });
    t.variable(QStringLiteral("IMPORTUNREAD"), builtIn.importUnread, [](Texts& x, int, const QString& v) { x.importUnread = v; });
    t.variable(QStringLiteral("IMPORTPHOTOS"), builtIn.importPhotos, [](Texts& x, int, const QString& v) { x.importPhotos = v; });
    t.variable(QStringLiteral("IMPORTPHOTOFAIL"), builtIn.importPhotoFail, [](Texts& x, int, const QString& v) { x.importPhotoFail = v; });
    t.variable(QStringLiteral("IMPORTSHOW"), builtIn.importShow, [](Texts& x, int, const QString& v) { x.importShow = v; });
    t.variable(QStringLiteral("IMPORTSTOPPED"), builtIn.importStopped, [](Texts& x, int, const QString& v) { x.importStopped = v; });
    t.variable(QStringLiteral("IMPORTRUNNING"), builtIn.importRunning, [](Texts& x, int, const QString& v) { x.importRunning = v; });
    // The GEDCOM and vCard data texts sit in [MESSAGE] with the import summary, under their own
    // keys.
    t.variable(QStringLiteral("DATAGEDCOM"), builtIn.messageDataGedcom, [](Texts& x, int, const QString& v) { x.messageDataGedcom = v; });
    t.variable(QStringLiteral("DATAVCARD"), builtIn.messageDataVCard, [](Texts& x, int, const QString& v) { x.messageDataVCard = v; });
    t.variable(QStringLiteral("IMPORTNOBIRTH"), builtIn.importNoBirth, [](Texts& x, int, const QString& v) { x.importNoBirth = v; });
    t.variable(QStringLiteral("IMPORTINEXACT"), builtIn.importInexact, [](Texts& x, int, const QString& v) { x.importInexact = v; });
    t.variable(QStringLiteral("IMPORTBADDATE"), builtIn.importBadDate, [](Texts& x, int, const QString& v) { x.importBadDate = v; });
    t.variable(QStringLiteral("IMPORTUNREADABLE"), builtIn.importUnreadable, [](Texts& x, int, const QString& v) { x.importUnreadable = v; });
    t.variable(QStringLiteral("IMPORTDECEASED"), builtIn.importDeceased, [](Texts& x, int, const QString& v) { x.importDeceased = v; });
    t.variable(QStringLiteral("IMPORTPRIVATE"), builtIn.importPrivate, [](Texts& x, int, const QString& v) { x.importPrivate = v; });
    // The birthday export's messages are also kept in [MESSAGE], apart from the [IMPORT] group.
    t.variable(QStringLiteral("EXPORTICS"), builtIn.exportIcs, [](Texts& x, int, const QString& v) { x.exportIcs = v; });
    t.variable(QStringLiteral("EXPORTICSDONE"), builtIn.exportIcsDone, [](Texts& x, int, const QString& v) { x.exportIcsDone = v; });
    t.variable(QStringLiteral("EXPORTICSFAILED"), builtIn.exportIcsFailed, [](Texts& x, int, const QString& v) { x.exportIcsFailed = v; });
}

// Adds the date rows. Their fixed default is empty; the default is instead marked as a locale
// month or day number, held in defaultKind and defaultIndex.
void AddDateTexts(TableBuilder& t)
{
    t.section = QStringLiteral("[DATE]");
    // %02d gives keys MONTH01 to MONTH12. m is passed as the row index, so the lambda writes
    // monthNames[m]; e.g. m = 3 gives key "MONTH03" and stores into monthNames[3]. Slot 0 is not
    // written here.
    for (int m = 1; m <= 12; ++m) {
        t.variable(QString::asprintf("MONTH%02d", m), QString(),
                   [](Texts& x, int i, const QString& v) { x.monthNames[size_t(i)] = v; }, m);
        // rows.last() is the row that variable just appended; its default is set to the locale's
        // month number m.
        t.rows.last().defaultKind = TextDefault::LocaleMonth;
        t.rows.last().defaultIndex = m;
    }
    // The keys count from Monday; the names are kept from Sunday.
    for (int w = 1; w <= 7; ++w) {
        // Maps the Sunday-based index to the Monday-based key: w = 1 gives key 7, w = 2 gives key
        // 1 … w = 7 gives key 6. So WEEK7 is stored in dayNames[1] and WEEK1 in dayNames[2].
        const int key = w == 1 ? 7 : w - 1;
        t.variable(QStringLiteral("WEEK%1").arg(key), QString(),
                   [](Texts& x, int i, const QString& v) { x.dayNames[size_t(i)] = v; }, w);
        t.rows.last().defaultKind = TextDefault::LocaleShortDay;
        t.rows.last().defaultIndex = w;
    }
    // The same mapping is used for the WEK keys, which fill dayShortNames; both loops set
    // LocaleShortDay with index w as the default.
    for (int w = 1; w <= 7; ++w) {
        const int key = w == 1 ? 7 : w - 1;
        t.variable(QStringLiteral("WEK%1").arg(key), QString(),
                   [](Texts& x, int i, const QString& v) { x.dayShortNames[size_t(i)] = v; }, w);
        t.rows.last().defaultKind = TextDefault::LocaleShortDay;
        t.rows.last().defaultIndex = w;
    }

    // The holiday dialog: its label and its month list.
    t.section = QStringLiteral("[TUNE]");
    // The section is set to [TUNE] only for this label and back to [DATE] afterwards. The month
    // rows below then share the keys MONTH01 to MONTH12 with the variables above, but they fill
    // the holiday dialog's list.
    t.caption(TextWindow::Holiday, QStringLiteral("COLUMN1"), QStringLiteral("Holiday"), QStringLiteral("Label1"));
    t.section = QStringLiteral("[DATE]");
    for (int m = 1; m <= 12; ++m) {
        // The list position is 0-based, so MONTH01 sets entry 0 of ComboBox2. add returns the
        // appended row, and its defaults are set before the next add, because a later append may
        // move the rows.
        TextRow& row = t.add(QString::asprintf("MONTH%02d", m), QString(), TextTarget::ListItemFirst,
                             TextWindow::Holiday, {QStringLiteral("ComboBox2")}, m - 1);
        row.defaultKind = TextDefault::LocaleMonth;
        row.defaultIndex = m;
    }

    // The date format is the only row in [MAINFORM]; its store parses the text with
    // DateFormat::fromText, and "MM/dd/yyyy" is the default.
    t.section = QStringLiteral("[MAINFORM]");
    t.variable(QStringLiteral("DateFormat"), QStringLiteral("MM/dd/yyyy"),
               [](Texts& x, int, const QString& v) { x.dateFormat = DateFormat::fromText(v); });
}

} // namespace almarin::texttable
