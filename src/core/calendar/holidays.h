#pragma once
// The holiday list: named fixed dates, in the order the user made them, and
// its binary file holiday.ini.

#include "core/files/fileresult.h"
#include "movingholidays.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace almarin {

struct HolidayRow {
    QString name;
    QStringList columns;  // month text, day text
    std::int32_t imageIndex = -1;

    // What the file held that its texts would not give back: the bytes of the
    // name and of each column text when they are not UTF-8 (empty otherwise;
    // columnsKept is empty or as long as columns), and the records of column
    // texts after the second, as they stand, with their number. A text the
    // program changes drops its kept bytes.
    QByteArray nameKept;
    QList<QByteArray> columnsKept;
    QByteArray moreColumns;
    int moreCount = 0;

    QString monthText() const { return columns.value(0); }
    QString dayText() const { return columns.value(1); }
    void setName(const QString& text);
    void setColumn(int index, const QString& text);
    friend bool operator==(const HolidayRow&, const HolidayRow&) = default;
};

struct HolidayList {
    QList<HolidayRow> rows = BuiltIn();
    bool changed = false;  // a row was added, edited or deleted during this run
    // Why the holiday file was not read at start, when it exists but could
    // not be read: it is then not written over.
    QString notRead;
    // The holidays that move, from a file of their own.
    MovingList moving;

    static QList<HolidayRow> BuiltIn();
    static HolidayRow Make(const QString& name, int month, int day);
};

// Whether a row names this month and day; rows whose texts are not numbers
// never match.
bool IsHoliday(const HolidayList& list, int month, int day);
// The same for a day of a year, with the holidays that move.
bool IsHoliday(const HolidayList& list, const QDate& date);

// The holidays of a year, fixed and moving, as a table of month and day, for
// drawing many days at once.
class HolidayTable {
public:
    HolidayTable(const HolidayList& list, int year);
    bool contains(int month, int day) const;

private:
    std::array<bool, 13 * 32> m_days{};
};

// Replaces the rows with the file's. A missing file, or one without the "LVF"
// signature (looked at before anything else is read), leaves the list as it
// is. A file cut short keeps the whole rows read before the cut. Fails when
// the file exists and cannot be read, or is larger than FileLimit::Holidays.
FileResult LoadHolidayFile(const QString& path, HolidayList& list);

// Writes every row atomically. Fails, writing nothing, when the list or one of
// its texts is too long for the file's 16-bit counts, or when the file was
// not read at start (`notRead`).
FileResult WriteHolidayFile(const QString& path, const HolidayList& list);

QByteArray EncodeHolidays(const QList<HolidayRow>& rows);
// The rows of the file's bytes; nothing when the signature is wrong.
std::optional<QList<HolidayRow>> DecodeHolidays(const QByteArray& bytes);

} // namespace almarin
