#pragma once
// Texts that the windows and pages read after a language was applied: button
// captions, questions, month and weekday names and the short date format.

#include "core/calendar/datetext.h"
#include "core/files/fileresult.h"

#include <QString>

#include <array>

namespace almarin {

struct Texts {
    QString buttonOK = QStringLiteral("OK");
    QString buttonCancel = QStringLiteral("Cancel");
    QString buttonSave = QStringLiteral("Save");
    QString buttonDelete = QStringLiteral("Delete");
    QString buttonAdd = QStringLiteral("Add");
    QString buttonEdit = QStringLiteral("Edit");
    QString buttonFoto = QStringLiteral("Foto");

    QString messageDelete = QStringLiteral("Delete?");
    QString messageData = QStringLiteral("Data from Genolith");
    QString messageImport = QStringLiteral("Import?");

    // The summary after an import ("%1" is the number) and the question when
    // the window is closed during one.
    QString importAdded = QStringLiteral("Added: %1");
    QString importPresent = QStringLiteral("already present: %1");
    QString importSkipped = QStringLiteral("lines skipped: %1");
    QString importUnread = QStringLiteral("dates not read, imported as 30 December 1899: %1");
    QString importPhotos = QStringLiteral("photographs copied: %1");
    QString importPhotoFail = QStringLiteral("photographs not copied: %1");
    QString importShow = QStringLiteral("Show them");
    QString importStopped = QStringLiteral("The import was stopped; the lines before were imported.");
    QString importRunning =
        QStringLiteral("Persons are being imported. Stop the import and close? The persons read so far are kept.");

    // The question before a GEDCOM or vCard file is imported, the summary's
    // figures of records read from them, and the birthday export.
    QString messageDataGedcom = QStringLiteral("Read the persons of this GEDCOM file?");
    QString messageDataVCard = QStringLiteral("Read the persons of this vCard file?");
    QString importNoBirth = QStringLiteral("without a birth date: %1");
    QString importInexact = QStringLiteral("dates not exact (a year, a month, about, before, after, a range), skipped: %1");
    QString importBadDate = QStringLiteral("dates not read, skipped: %1");
    QString importUnreadable = QStringLiteral("lines not read: %1");
    QString importDeceased = QStringLiteral("not living, left out: %1");
    QString importPrivate = QStringLiteral("marked private, left out: %1");
    QString exportIcs = QStringLiteral("Export birthdays");
    QString exportIcsDone = QStringLiteral("Birthdays written to the calendar file: %1");
    QString exportIcsFailed = QStringLiteral("The birthdays could not be written to %1. Reason: %2");

    std::array<QString, 13> monthNames;     // [1] January ... [12] December
    std::array<QString, 8> dayNames;        // [1] Sunday ... [7] Saturday
    std::array<QString, 8> dayShortNames;   // [1] Sunday ... [7] Saturday

    DateFormat dateFormat;

    // The last line of a full cell, %1 the number of names left out.
    QString moreNames = QStringLiteral("+%1 more");

    // The dialog of the year as a calendar, and its progress.
    struct YearCalendar {
        QString caption = QStringLiteral("Year as calendar");
        QString year = QStringLiteral("Year");
        QString pages = QStringLiteral("Pages");
        QString cover = QStringLiteral("Cover: the year page");
        QString output = QStringLiteral("Output");
        QString printer = QStringLiteral("Printer");
        QString pdfFile = QStringLiteral("PDF file");
        QString paper = QStringLiteral("Paper");
        QString sheets = QStringLiteral("Sheets");
        QString landscape = QStringLiteral("Landscape");
        QString portrait = QStringLiteral("Portrait");
        QString making = QStringLiteral("Making the calendar: page %1 of %2");
        QString birthdaysThisMonth = QStringLiteral("Birthdays this month");
        QString leapDay = QStringLiteral("29 February");
        QString pageStyle = QStringLiteral("Page style");
        QString classic = QStringLiteral("Classic");
        QString wallCalendar = QStringLiteral("Wall calendar");
        QString coverPicture = QStringLiteral("Cover: the year's picture alone");
        QString preview = QStringLiteral("Preview");
        QString fileName = QStringLiteral("Calendar %1");  // the proposed PDF's name, %1 the year
    } yearCalendar;

    // Texts the windows add: the date picker, the person dialog's labels, the
    // Edit menu's text actions, the about window, messages and their reasons.
    // A "\n" in a language file's text stands for a line break.
    struct Program {
        QString pickerOK = QStringLiteral("&ОК");
        QString pickerCancel = QStringLiteral("Отмена");
        QString personCaption = QStringLiteral("Add");
        QString personName = QStringLiteral("Фамилия, Имя, Отчество");
        QString personBirth = QStringLiteral("Дата рождения");
        QString personNoPhoto = QStringLiteral("Нет фотографии");
        QString personNoYear = QStringLiteral("Year unknown");
        QString editUndo = QStringLiteral("Отменит&ь");
        QString editUndoHint = QStringLiteral("Отменить");
        // The save dialog's names of the file types.
        QString filterPng = QStringLiteral("PNG pictures");
        QString filterJpeg = QStringLiteral("JPEG pictures");
        QString filterPdf = QStringLiteral("PDF documents");
        QString editRedo = QStringLiteral("Верну&ть");
        QString editRedoHint = QStringLiteral("Вернуть");
        QString editCut = QStringLiteral("Выре&зать");
        QString editCutHint = QStringLiteral("Вырезать");
        QString editCopy = QStringLiteral("Копиров&ать");
        QString editCopyHint = QStringLiteral("Копировать");
        QString editPaste = QStringLiteral("&Вставить");
        QString editPasteHint = QStringLiteral("Вставить");
        QString editSelectAll = QStringLiteral("Вы&брать все...");
        QString editSelectAllHint = QStringLiteral("Выделить все");
        QString aboutCaption = QStringLiteral("Info");
        QString aboutAuthor = QStringLiteral("The Almarin team");
        QString aboutVersion = QStringLiteral("Version %1");
        QString pictures = QStringLiteral("Pictures");
        QString allFiles = QStringLiteral("All files");
        QString quitUnsaved = QStringLiteral("Quit without saving");
        QString noPrinter = QStringLiteral("No printer can be reached: the print service is not running, or it has "
                                           "no printer set up.\n\nThe page can still be printed into a PDF file.");
        QString startProblems =
            QStringLiteral("Some of the program's files could not be prepared:\n\n%1\n\nNothing in them was changed.");
        QString notCreated = QStringLiteral("%1 could not be created: %2");
        QString notRead = QStringLiteral("%1 could not be read: %2");
        QString settingsNotRead = QStringLiteral("The settings file %1 could not be read: %2");
        QString holidaysNotRead = QStringLiteral("The holiday file %1 could not be read: %2");
        QString backgroundNotRead = QStringLiteral("The background picture of the %1 page, %2, could not be read: %3");
        QString pageYear = QStringLiteral("year");
        QString pageMonth = QStringLiteral("month %1");
        QString pageDay = QStringLiteral("day");
        QString languageNotRead = QStringLiteral("The language file %1 was not read: %2");
        QString languageListNotRead = QStringLiteral("The language list %1 was not read: %2");
        QString tooLarge = QStringLiteral("it is %1 bytes (%2), more than the %3 bytes (%4) this program reads for a "
                                          "file of its kind; the program goes on without it and does not write over it");
        QString tooManyLines = QStringLiteral("it is %1 bytes (%2) of more than %3 lines, more lines than this program "
                                              "reads from a file of its kind and size; the program goes on without it "
                                              "and does not write over it");
        QString personsKept =
            QStringLiteral("the file could not be read when the program started (%1), so it is not replaced");
        QString personsNotWritten = QStringLiteral("The persons could not be written to\n%1\n\nReason: %2\n\nTry "
                                                   "again, or quit and lose the changes made since the program started.");
        QString settingsNotWritten = QStringLiteral("The settings could not be written to\n%1\n\nReason: %2");
        QString holidaysNotWritten = QStringLiteral("The holidays could not be written to\n%1\n\nReason: %2");
        QString languageNotKept = QStringLiteral("The language could not be remembered in\n%1\n\nReason: %2");
        QString pictureNotRead =
            QStringLiteral("The picture\n%1\ncould not be read: %2\n\nThe photograph was not changed.");
        QString photoNotWritten = QStringLiteral("The photograph of \"%1\" could not be written.");
        QString photoNotWrittenTo = QStringLiteral("The photograph could not be written to\n%1");
        QString nothingStored = QStringLiteral("%1\n\nReason: %2\n\nNothing was stored.");
        QString photoNotRenamed = QStringLiteral(
            "The photograph\n%1\ncould not be renamed for the new name.\n\nReason: %2\n\nNothing was stored.");
        QString oldPhotoKept =
            QStringLiteral("The new photograph was written, but the old one\n%1\ncould not be deleted: %2");
        QString photoNotDeleted =
            QStringLiteral("The photograph\n%1\ncould not be deleted: %2\n\nThe person was not deleted.");
        QString importFailed =
            QStringLiteral("The persons could not be imported from\n%1\n\nReason: %2\n\nNothing was imported.");
        QString notPictureName = QStringLiteral("%1\n\nThis name does not end in the extension of a picture format. "
                                                "Choose a name ending in .bmp, .png, .jpg or .pdf.");
        QString pageTooLarge = QStringLiteral(
            "The page is %1 x %2 pixels, too large to be saved as a picture.\n\nSave it as a PDF instead?");
        QString pageNotSaved = QStringLiteral("The page could not be saved to\n%1\n\nReason: %2");
        QString pageNotPrinted = QStringLiteral("The page could not be printed.\n\n%1");
        QString calendarNotSaved = QStringLiteral("The calendar could not be saved to\n%1\n\nReason: %2");
        QString calendarNotPrinted = QStringLiteral("The calendar could not be printed.\n\n%1");
    } program;
    // Person changes: the delete question ("%1" the name, "%2" the birth
    // date), its line about the photograph, the record already present, and
    // the question before a picture replaces a photograph others show.
    struct Persons {
        QString deletePerson = QStringLiteral("%1, born %2");
        QString deletePhoto = QStringLiteral("The photograph is moved to the trash.");
        QString duplicate = QStringLiteral("%1, born %2, is already in the list. Nothing was stored.");
        // "%1" the name.
        QString photoShared = QStringLiteral(
            "The photograph of \"%1\" is shown for another person of that name too.\n\nReplace it with the new "
            "picture for both?");
    } persons;
    // The find dialog's answer when nothing more matches, and the preview's
    // zoom commands.
    struct PageTools {
        QString notFound = QStringLiteral("Not found");
        QString zoomFit = QStringLiteral("Fit to window");
        QString zoomIn = QStringLiteral("Zoom in");
        QString zoomOut = QStringLiteral("Zoom out");
        QString zoomActual = QStringLiteral("1:1");
    } pageTools;
    // The question before an import (its options) and the birthday export's
    // events and options.
    struct Exchange {
        QString livingOnly = QStringLiteral("Living persons only (no death or burial recorded, born less than 110 years ago)");
        QString leavePrivate = QStringLiteral("Leave out persons marked private");
        QString photoFolder = QStringLiteral("Also take photographs from this folder:");
        QString chooseFolder = QStringLiteral("Choose…");
        QString folderTitle = QStringLiteral("The folder of the photographs");
        QString eventTitle = QStringLiteral("Birthday: %1");
        QString eventBorn = QStringLiteral("Born in %1; turns %2 in %3.");
        QString exportReminder = QStringLiteral("Remind me before each birthday");
        QString exportDays = QStringLiteral("days before:");
        QString exportFile = QStringLiteral("birthdays");  // the proposed file's name, without ".ics"
    } exchange;
    // The holidays that move: their part of the holidays tab, their dialog,
    // the rules as the list shows them, the presets, their file's messages
    // and the calendar export's option.
    struct Moving {
        QString box = QStringLiteral("Holidays that move");
        QString columnName = QStringLiteral("Holiday");
        QString columnRule = QStringLiteral("Rule");
        QString caption = QStringLiteral("Holiday that moves");
        QString name = QStringLiteral("Holiday");
        QString kind = QStringLiteral("Falls on");
        QString kindEaster = QStringLiteral("Easter Sunday and days after or before it");
        QString kindOrthodox = QStringLiteral("Orthodox Easter Sunday and days after or before it");
        QString kindNth = QStringLiteral("A weekday of a month");
        QString kindLast = QStringLiteral("The last weekday of a month");
        QString days = QStringLiteral("Days after Easter (before it when negative)");
        QString which = QStringLiteral("Which");
        QString weekday = QStringLiteral("Weekday");
        QString month = QStringLiteral("Month");
        QString nth1 = QStringLiteral("first");
        QString nth2 = QStringLiteral("second");
        QString nth3 = QStringLiteral("third");
        QString nth4 = QStringLiteral("fourth");
        QString nth5 = QStringLiteral("fifth");
        QString ruleEaster = QStringLiteral("Easter %1");
        QString ruleOrthodox = QStringLiteral("Orthodox Easter %1");
        QString ruleNth = QStringLiteral("the %1 %2 of %3");
        QString ruleLast = QStringLiteral("the last %1 of %2");
        QString presets = QStringLiteral("Add the holidays that move of");
        QString presetAdd = QStringLiteral("Add");
        QString russia = QStringLiteral("Russia");
        QString germany = QStringLiteral("Germany");
        QString austria = QStringLiteral("Austria");
        QString switzerland = QStringLiteral("Switzerland");
        QString unitedKingdom = QStringLiteral("the United Kingdom");
        QString unitedStates = QStringLiteral("the United States");
        QString presetAdded = QStringLiteral("Holidays added: %1");
        QString notRead = QStringLiteral("The file of holidays that move %1 could not be read: %2");
        QString notWritten = QStringLiteral("The holidays that move could not be written to\n%1\n\nReason: %2");
        QString exportHolidays = QStringLiteral("Also the holidays that move, as events of their own, in the years");
        QString exportTo = QStringLiteral("to");
    } moving;

    // The list of birthdays coming up beside the page: its title, how far
    // each birthday is ("%1" the days), the age reached and an empty list.
    struct Upcoming {
        QString caption = QStringLiteral("Coming up");
        QString today = QStringLiteral("today");
        QString tomorrow = QStringLiteral("tomorrow");
        QString inDays = QStringLiteral("in %1 days");
        QString age = QStringLiteral("turns %1");
        QString empty = QStringLiteral("No birthdays in the next %1 days");
    } upcoming;
    // The reminder at login: the notification's title, its lines' leads, and
    // its action that opens the program.
    struct Reminder {
        QString title = QStringLiteral("Birthdays");
        QString today = QStringLiteral("Today");
        QString tomorrow = QStringLiteral("Tomorrow");
        QString open = QStringLiteral("Open the calendar");
        QString notSetUp = QStringLiteral("The reminder at login could not be set up in\n%1\n\nReason: %2");
    } reminder;

    // Built-in texts: English, with month and weekday names of the locale.
    Texts();
};

// Month names of the locale (1..12), and its short weekday names indexed
// 1 = Sunday ... 7 = Saturday; English when the locale has none.
QString LocaleMonthName(int month);
// Why a file was not read or written, in the texts' language where the
// program knows the reason (a file over its limit), else as it was given.
QString ReasonOf(const FileResult& result, const Texts& texts);
QString LocaleShortDayName(int sundayFirstIndex);

} // namespace almarin
