/*
 * Holds the built-in holidays, answers whether a month and day is a holiday, and reads and writes
 * the holiday file. The file is "LVF", a little-endian 16-bit row count, then per row a 16-bit
 * column count, a 32-bit image index, the name and the column texts; each text is a 16-bit byte
 * length followed by UTF-8 bytes. EncodeHolidays writes that layout and DecodeHolidays reads it
 * back through Reader. WriteHolidayFile first checks that every count and length fits in 16 bits.
 * HolidayTable turns the rows into one flag per day for repeated lookups.
 */
#include "holidays.h"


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

// Each row keeps the month and the day as decimal texts in its columns, with an image index of -1.
HolidayRow HolidayList::Make(const QString& name, int month, int day)
{
    return {name, {QString::number(month), QString::number(day)}, -1};
}

// A row whose month or day text is not a whole number never matches.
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

// Rows outside months 1 to 12 or days 1 to 31 are left out. A day's slot is month * 32 + day, so
// December 31 maps to 12 * 32 + 31 = 415, and no two pairs in range share a slot.
HolidayTable::HolidayTable(const HolidayList& list)
{
    for (const HolidayRow& row : list.rows) {
        bool monthOk = false;
        bool dayOk = false;
        const int m = row.monthText().toInt(&monthOk);
        const int d = row.dayText().toInt(&dayOk);
        if (monthOk && dayOk && m >= 1 && m <= 12 && d >= 1 && d <= 31)
            m_days[size_t(m * 32 + d)] = true;
    }
}

bool HolidayTable::contains(int month, int day) const
{
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && m_days[size_t(month * 32 + day)];
}

namespace {

// Reads the file's fields in order from a cursor that starts at 3, just past the "LVF" mark. Each
// read fails without moving the cursor when too few bytes remain.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}
    bool u16(int& out)
    {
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
        // Bytes are taken from the last to the first, so the value is read as little-endian, the
        // order EncodeHolidays writes.
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | quint8(m_bytes[m_at + i]);
        out = std::int32_t(v);
        m_at += 4;
        return true;
    }
    bool text(QString& out)
    {
        int length = 0;
        if (!u16(length) || m_at + length > m_bytes.size())
            return false;
        out = QString::fromUtf8(m_bytes.constData() + m_at, length);
        m_at += length;
        return true;
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 3;
};

void PutU16(QByteArray& out, int v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void PutText(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    PutU16(out, int(utf8.size()));
    out += utf8;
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
    // A file holding only the mark gives an empty list, not a failure.
    if (!in.u16(count))
        return rows;
    for (int r = 0; r < count; ++r) {
        HolidayRow row;
        int columns = 0;
        // A row cut short ends the reading: the rows before it are kept and this one is dropped.
        if (!in.u16(columns) || !in.i32(row.imageIndex) || !in.text(row.name))
            break;
        bool whole = true;
        for (int c = 0; c < columns && whole; ++c) {
            QString text;
            whole = in.text(text);
            row.columns << text;
        }
        if (!whole)
            break;
        rows << row;
    }
    return rows;
}

QByteArray EncodeHolidays(const QList<HolidayRow>& rows)
{
    QByteArray out("LVF");
    PutU16(out, int(rows.size()));
    for (const HolidayRow& row : rows) {
        PutU16(out, int(row.columns.size()));
        // The index goes out as four little-endian bytes of its two's-complement form, so -1 reads
        // back as -1.
        const quint32 index = quint32(row.imageIndex);
        for (int i = 0; i < 4; ++i)
            out += char((index >> (8 * i)) & 0xFF);
        PutText(out, row.name);
        for (const QString& column : row.columns)
            PutText(out, column);
    }
    return out;
}

FileResult LoadHolidayFile(const QString& path, HolidayList& list)
{
    QByteArray bytes;
    bool missing = false;
    const FileResult read = ReadWholeFile(path, bytes, &missing);
    if (!read.ok || missing)
        return read;
    // A file without the mark leaves the list as it was, and so does a missing file.
    if (auto rows = DecodeHolidays(bytes))
        list.rows = std::move(*rows);
    return {};
}

FileResult WriteHolidayFile(const QString& path, const HolidayList& list)
{
    // Counts and byte lengths are stored in 16 bits, so anything above 0xFFFF is refused before
    // writing instead of being cut short.
    if (list.rows.size() > MaxCount)
        return FileResult::Failure(QStringLiteral("more than %1 holidays cannot be stored").arg(MaxCount));
    for (const HolidayRow& row : list.rows) {
        if (row.columns.size() > MaxCount || row.name.toUtf8().size() > MaxCount)
            return FileResult::Failure(QStringLiteral("the holiday \"%1\" is too long to be stored").arg(row.name.left(40)));
        for (const QString& column : row.columns)
            if (column.toUtf8().size() > MaxCount)
                return FileResult::Failure(QStringLiteral("a holiday date text is too long to be stored"));
    }
    return WriteFileAtomically(path, EncodeHolidays(list.rows));
}

} // namespace almarin
