/*
 * Keeps the user's fixed holidays and moves them to and from the binary holiday file. The file is
 * "LVF" and a 16-bit row count, then per row a 16-bit column count, a 32-bit image index, the name
 * and the column texts. Each text is a 16-bit byte length followed by its bytes, and all numbers
 * are little-endian. Reader walks these bytes for DecodeHolidays, and PutU16, PutText and
 * EncodeHolidays write them back with the bytes each row kept. IsHoliday and HolidayTable answer
 * lookups over the fixed rows and the moving rules.
 */
#include "holidays.h"

#include "core/files/textlines.h"

#include <QFile>

#include <algorithm>

namespace almarin {

QList<HolidayRow> HolidayList::BuiltIn()
{
    return {
        Make(QStringLiteral("Новый Год"), 1, 1),
        Make(QStringLiteral("Рождество Христово"), 1, 7),
        Make(QStringLiteral("День защитника отечества"), 2, 23),
        Make(QStringLiteral("Международный Женский День"), 3, 8),
        Make(QStringLiteral("День весны и труда"), 5, 1),
        Make(QStringLiteral("День Победы"), 5, 9),
        Make(QStringLiteral("День России"), 6, 12),
        Make(QStringLiteral("День народного единства России"), 11, 4),
    };
}

HolidayRow HolidayList::Make(const QString& name, int month, int day)
{
    HolidayRow row;
    row.name = name;
    row.columns = {QString::number(month), QString::number(day)};
    return row;
}

void HolidayRow::setName(const QString& text)
{
    // Setting the same text keeps the kept bytes; a new text drops them, since they no longer
    // belong to it.
    if (text == name)
        return;
    name = text;
    nameKept.clear();
}

void HolidayRow::setColumn(int index, const QString& text)
{
    // Pads with empty texts up to `index`, and pads columnsKept along with it when that list is in
    // use, so both keep the same length.
    while (columns.size() <= index)
        columns << QString();
    if (!columnsKept.isEmpty())
        columnsKept.resize(columns.size());
    if (text == columns[index])
        return;
    columns[index] = text;
    if (!columnsKept.isEmpty())
        columnsKept[index].clear();
}

bool IsHoliday(const HolidayList& list, int month, int day)
{
    for (const HolidayRow& row : list.rows) {
        bool monthOk = false;
        bool dayOk = false;
        const int m = row.monthText().toInt(&monthOk);
        const int d = row.dayText().toInt(&dayOk);
        if (monthOk && dayOk && m == month && d == day)
            return true;
    }
    return false;
}

bool IsHoliday(const HolidayList& list, const QDate& date)
{
    if (IsHoliday(list, date.month(), date.day()))
        return true;
    // Moving rules are worked out for the date's year on every call; HolidayTable does this once
    // for a whole year.
    return std::any_of(list.moving.rules.cbegin(), list.moving.rules.cend(),
                       [&date](const MovingRule& rule) { return rule.datesIn(date.year()).contains(date); });
}

HolidayTable::HolidayTable(const HolidayList& list, int year)
{
    for (const MovingRule& rule : list.moving.rules)
        for (const QDate& date : rule.datesIn(year))
            m_days[size_t(date.month() * 32 + date.day())] = true;
    for (const HolidayRow& row : list.rows) {
        bool monthOk = false;
        bool dayOk = false;
        const int m = row.monthText().toInt(&monthOk);
        const int d = row.dayText().toInt(&dayOk);
        // Fixed rows are only range-checked, not checked as dates, so month 2, day 30 is stored
        // and a lookup of it returns true.
        if (monthOk && dayOk && m >= 1 && m <= 12 && d >= 1 && d <= 31)
            m_days[size_t(m * 32 + d)] = true;
    }
}

bool HolidayTable::contains(int month, int day) const
{
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && m_days[size_t(month * 32 + day)];
}

namespace {

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}
    bool u16(int& out)
    {
        // Every read checks the bytes that are left first and leaves `m_at` unmoved when there are
        // too few.
        if (m_at + 2 > m_bytes.size())
            return false;
        out = quint8(m_bytes[m_at]) | (quint8(m_bytes[m_at + 1]) << 8);
        m_at += 2;
        return true;
    }
    bool i32(std::int32_t& out)
    {
        if (m_at + 4 > m_bytes.size())
            return false;
        quint32 v = 0;
        // Bytes are taken from the highest down, so the first byte ends lowest (little-endian).
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | quint8(m_bytes[m_at + i]);
        out = std::int32_t(v);
        m_at += 4;
        return true;
    }
    bool text(QString& out, QByteArray& kept)
    {
        int length = 0;
        if (!u16(length) || m_at + length > m_bytes.size())
            return false;
        // DecodeLine fills `kept` with the raw bytes when they are not UTF-8 or would not come
        // back the same.
        out = DecodeLine(QByteArrayView(m_bytes.constData() + m_at, length), kept);
        m_at += length;
        return true;
    }
    // Passes over a text; false when the file ends first.
    bool skipText()
    {
        int length = 0;
        if (!u16(length) || m_at + length > m_bytes.size())
            return false;
        m_at += length;
        return true;
    }
    qsizetype at() const { return m_at; }

private:
    // A reference, so the Reader must not outlive the array it reads.
    const QByteArray& m_bytes;
    // Starts past the three-byte "LVF" signature.
    qsizetype m_at = 3;
};

void PutU16(QByteArray& out, int v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void PutText(QByteArray& out, const QString& text, const QByteArray& kept)
{
    const QByteArray bytes = LineBytes(text, kept);
    PutU16(out, int(bytes.size()));
    out += bytes;
}

constexpr int MaxCount = 0xFFFF;

} // namespace

std::optional<QList<HolidayRow>> DecodeHolidays(const QByteArray& bytes)
{
    if (!bytes.startsWith("LVF"))
        return std::nullopt;
    Reader in(bytes);
    QList<HolidayRow> rows;
    int count = 0;
    // A file that ends right after its signature gives an empty list, not nothing.
    if (!in.u16(count))
        return rows;
    for (int r = 0; r < count; ++r) {
        HolidayRow row;
        int columns = 0;
        // A row cut short anywhere stops the reading. Rows read whole before it are kept, and a
        // count larger than the rows present ends the same way.
        if (!in.u16(columns) || !in.i32(row.imageIndex) || !in.text(row.name, row.nameKept))
            break;
        bool whole = true;
        bool anyKept = false;
        for (int c = 0; c < columns && c < 2 && whole; ++c) {
            QString text;
            QByteArray kept;
            whole = in.text(text, kept);
            // Kept bytes are listed per column once any column has them.
            if (!kept.isEmpty() && !anyKept) {
                anyKept = true;
                // Example: column 0 decodes cleanly and column 1 does not. At column 1,
                // columnsKept is resized to one empty entry, then column 1's bytes are added,
                // giving two entries for two columns.
                row.columnsKept.resize(row.columns.size());
            }
            row.columns << text;
            if (anyKept)
                row.columnsKept << kept;
        }
        // Further column texts are never shown: they are kept as they stand.
        const qsizetype more = in.at();
        for (int c = 2; c < columns && whole; ++c)
            whole = in.skipText();
        if (!whole)
            break;
        if (columns > 2) {
            // The raw records from the third column on, length prefixes included, are stored
            // unread.
            row.moreColumns = bytes.mid(more, in.at() - more);
            row.moreCount = columns - 2;
        }
        rows << row;
    }
    return rows;
}

QByteArray EncodeHolidays(const QList<HolidayRow>& rows)
{
    QByteArray out("LVF");
    PutU16(out, int(rows.size()));
    for (const HolidayRow& row : rows) {
        PutU16(out, int(row.columns.size()) + row.moreCount);
        const quint32 index = quint32(row.imageIndex);
        for (int i = 0; i < 4; ++i)
            out += char((index >> (8 * i)) & 0xFF);
        PutText(out, row.name, row.nameKept);
        for (qsizetype c = 0; c < row.columns.size(); ++c)
            PutText(out, row.columns[c], row.columnsKept.value(c));
        out += row.moreColumns;
    }
    return out;
}

FileResult LoadHolidayFile(const QString& path, HolidayList& list)
{
    {
        // The signature first: a file without it is not read on.
        QFile file(path);
        if (!file.exists())
            return {};
        if (!file.open(QIODevice::ReadOnly))
            return FileResult::Failure(file.errorString());
        // A file without the signature, even a shorter one, returns the same empty result as a
        // missing file, so its size is never checked against FileLimit::Holidays.
        if (file.read(3) != "LVF")
            return {};
    }
    QByteArray bytes;
    bool missing = false;
    const FileResult read = ReadWholeFile(path, bytes, &missing, FileLimit::Holidays);
    if (!read.ok || missing)
        return read;
    if (auto rows = DecodeHolidays(bytes))
        list.rows = std::move(*rows);
    return {};
}

FileResult WriteHolidayFile(const QString& path, const HolidayList& list)
{
    if (!list.notRead.isEmpty())
        return FileResult::Failure(
            QStringLiteral("the file was not read when the program started (%1), so it is not written over").arg(list.notRead));
    if (list.rows.size() > MaxCount)
        return FileResult::Failure(QStringLiteral("more than %1 holidays cannot be stored").arg(MaxCount));
    for (const HolidayRow& row : list.rows) {
        // The column count includes the raw columns, since both share one 16-bit field in the
        // file.
        if (row.columns.size() + row.moreCount > MaxCount || LineBytes(row.name, row.nameKept).size() > MaxCount)
            return FileResult::Failure(QStringLiteral("the holiday \"%1\" is too long to be stored").arg(row.name.left(40)));
        for (qsizetype c = 0; c < row.columns.size(); ++c)
            if (LineBytes(row.columns[c], row.columnsKept.value(c)).size() > MaxCount)
                return FileResult::Failure(QStringLiteral("a holiday date text is too long to be stored"));
    }
    return WriteFileAtomically(path, EncodeHolidays(list.rows));
}

} // namespace almarin
