#pragma once
// Texts that the windows and pages read after a language was applied: button
// captions, questions, month and weekday names and the short date format.

#include "core/calendar/datetext.h"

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
    QString importNoYear = QStringLiteral("dates without a year, skipped: %1");
    QString importBadDate = QStringLiteral("dates not read, skipped: %1");
    QString importUnreadable = QStringLiteral("lines not read: %1");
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
    } yearCalendar;

    // Built-in texts: English, with month and weekday names of the locale.
    Texts();
};

// Month names of the locale (1..12), and its short weekday names indexed
// 1 = Sunday ... 7 = Saturday; English when the locale has none.
QString LocaleMonthName(int month);
QString LocaleShortDayName(int sundayFirstIndex);

} // namespace almarin
