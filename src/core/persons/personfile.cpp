// The person file: its lines read into the list, and the list written back.

#include "personlist.h"

#include "core/files/textlines.h"
#include "foldedcompare.h"

#include <QStringView>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace almarin {

namespace {

// The UTF-8 byte order mark: a file that begins with it is read after its three bytes, and
// fileHead writes it back.
constexpr char Utf8Mark[] = "\xEF\xBB\xBF";

// Calls `line` with the offset and length of each line of the text, split at
// LF, CR or CR LF as ForEachLine splits bytes; stops when `line` gives false.
template <typename Line>
void ForEachTextLine(QStringView text, Line&& line)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        if (!line(start, i - start))
            return;
        // A CR LF pair ends one line, while a lone CR or LF ends a line each, so "a\r\rb" gives a,
        // an empty line and b.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1].unicode() == u'\n')
            ++i;
        start = i + 1;
    }
    // A last line without an ending still counts, and an ending at the very end adds no empty
    // line.
    if (start < text.size())
        line(start, text.size() - start);
}

} // namespace

FileResult LoadPersonFile(const QString& path, PersonList& list)
{
    // Everything is built in this separate list and moved into `list` only at the end, so a failed
    // read or a refused file leaves the caller's list as it was.
    PersonList loaded;
    QByteArray& bytes = loaded.m_store;
    if (const FileResult read = ReadWholeFile(path, bytes, nullptr, FileLimit::Persons); !read.ok)
        return read;

    // The lines stay in the file's bytes, an entry each in file order; a file
    // of more lines than the program reads is refused at the first line
    // beyond.
    QList<PersonList::Entry> entries;
    bool tooMany = false;
    // Called before each line is taken: only when PersonLines entries are already held does it set
    // tooMany and stop the walk, so a file of exactly PersonLines lines is still read.
    const auto room = [&] {
        tooMany = entries.size() == FileLimit::PersonLines;
        return !tooMany;
    };
    PersonList::Unsorted unsorted;
    unsorted.kept = [&](quint32 i) { return loaded.keptOf(entries[i]); };
    const bool little = bytes.startsWith("\xFF\xFE");
    QString text;
    if (little || bytes.startsWith("\xFE\xFF")) {
        loaded.m_form = little ? PersonFileForm::Utf16LE : PersonFileForm::Utf16BE;
        // The odd last byte of a UTF-16 file that is cut short is kept as the tail, which the
        // writers put back after the last line.
        if (bytes.size() % 2 != 0)
            loaded.m_tail = bytes.right(1);
        // Lines are found in the text; an entry counts the file's bytes of
        // its code units, after the mark.
        text = Utf16Text(QByteArrayView(bytes).sliced(2), little);
        ForEachTextLine(text, [&](qsizetype start, qsizetype size) {
            if (!room())
                return false;
            PersonList::Entry e;
            // Unit n of the text stands at byte 2 + 2n of the file: a line starting at unit 5 and
            // 3 units long gets offset 12 and size 6.
            e.offset = quint32(2 + 2 * start);
            e.size = quint32(2 * size);
            e.date = PersonList::DateKey(QStringView(text).sliced(start, size));
            entries.append(e);
            return true;
        });
        unsorted.keyRoom = text.size();
        unsorted.text = [&](quint32 i) { return loaded.textOf(entries[i]); };
        unsorted.appendKey = [&](quint32 i, QByteArray& keys) {
            const PersonList::Entry& e = entries[i];
            // The entry's byte run is mapped back to units: offset 12 and size 6 give unit (12 -
            // 2) / 2 = 5 and 3 units.
            return AppendFoldedKey(QStringView(text).sliced((e.offset - 2) / 2, e.size / 2), keys);
        };
    } else {
        const bool marked = bytes.startsWith(Utf8Mark);
        loaded.m_form = marked ? PersonFileForm::Utf8Marked : PersonFileForm::Utf8;
        const qsizetype begin = marked ? 3 : 0;
        const QByteArray body = QByteArray::fromRawData(bytes.constData() + begin, bytes.size() - begin);
        entries.reserve(std::min<qint64>(FileLimit::PersonLines, std::count(body.cbegin(), body.cend(), '\n') + 1));
        ForEachLine(body, [&](QByteArrayView line) {
            if (!room())
                return false;
            PersonList::Entry e;
            // Offsets count from the start of the whole file, so in a marked file the first line
            // starts at 3.
            e.offset = quint32(line.data() - bytes.constData());
            e.size = quint32(line.size());
            e.date = PersonList::DateKey(line);
            e.ascii = IsAscii(line);
            // A non-ASCII line that is not valid UTF-8 is kept as its bytes: textOf reads it byte
            // for byte, and its bytes break ties between equal texts.
            e.kept = !e.ascii && !line.isValidUtf8();
            entries.append(e);
            return true;
        });
        unsorted.keyRoom = body.size();
        unsorted.text = [&](quint32 i) { return loaded.textOf(entries[i]); };
        unsorted.appendKey = [&](quint32 i, QByteArray& keys) {
            const PersonList::Entry& e = entries[i];
            // A kept line is keyed from its byte-for-byte text, any other line straight from its
            // UTF-8 bytes.
            return e.kept ? AppendFoldedKey(loaded.textOf(e), keys) : AppendFoldedKey(loaded.bytesOf(e), keys);
        };
    }
    if (tooMany) {
        FileResult result = FileResult::Failure(TooManyLinesReason(bytes.size(), FileLimit::PersonLines));
        result.tooLarge = true;
        result.tooManyLines = true;
        result.size = bytes.size();
        result.most = FileLimit::PersonLines;
        return result;
    }

    unsorted.dates.reserve(size_t(entries.size()));
    for (const PersonList::Entry& e : std::as_const(entries))
        unsorted.dates.push_back(e.date);
    // SortedOrder also drops lines equal to an earlier one, so only the first of equal lines in
    // file order is loaded.
    const std::vector<quint32> order = PersonList::SortedOrder(unsorted);
    loaded.m_entries.reserve(qsizetype(order.size()));
    for (quint32 i : order)
        loaded.m_entries.append(entries[i]);
    list = std::move(loaded);
    return {};
}

QByteArray PersonList::fileHead() const
{
    if (wide())
        return m_form == PersonFileForm::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    const auto looksMarked = [this] {
        const QByteArrayView first = bytesOf(m_entries.front());
        return first.startsWith(Utf8Mark) || first.startsWith("\xFF\xFE") || first.startsWith("\xFE\xFF");
    };
    // A first line that itself begins like a mark would be taken for one on the next read, so it
    // is written after the UTF-8 mark; front() is reached only when the list is not empty.
    if (m_form == PersonFileForm::Utf8Marked || (!isEmpty() && looksMarked()))
        return QByteArray(Utf8Mark);
    return {};
}

void PersonList::encodeLines(qsizetype& next, QByteArray& out, qsizetype atLeast) const
{
    // The line end follows the file's byte order: LF then a zero byte for little-endian UTF-16.
    const QByteArray lineEnd = !wide() ? QByteArray("\n")
        : m_form == PersonFileForm::Utf16LE ? QByteArray("\n\0", 2) : QByteArray("\0\n", 2);
    // Each call continues from `next` and never splits a line, so the output can pass `atLeast` by
    // up to one whole line.
    for (; next < m_entries.size() && out.size() < atLeast; ++next) {
        const QByteArrayView bytes = bytesOf(m_entries[next]);
        const qsizetype at = out.size();
        out.resize(at + bytes.size() + lineEnd.size());
        std::memcpy(out.data() + at, bytes.constData(), size_t(bytes.size()));
        std::memcpy(out.data() + at + bytes.size(), lineEnd.constData(), size_t(lineEnd.size()));
    }
}

QByteArray EncodePersonFile(const PersonList& list)
{
    QByteArray bytes = list.fileHead();
    qsizetype next = 0;
    // With no limit, every line is encoded in one call.
    list.encodeLines(next, bytes, std::numeric_limits<qsizetype>::max());
    if (list.wide())
        bytes += list.tail();
    return bytes;
}

FileResult SavePersonFile(const QString& path, const PersonList& list)
{
    // A large tree goes out a megabyte at a time rather than as a second
    // copy of the whole file in memory.
    constexpr qsizetype Piece = 1 << 20;
    QByteArray piece = list.fileHead();
    // The extra eighth leaves room for the line that takes a piece past its megabyte.
    piece.reserve(Piece + Piece / 8);
    qsizetype next = 0;
    bool tailGiven = !list.wide();
    bool first = true;
    // Each call hands out the next piece: the first holds the head and the first lines, and later
    // ones are cleared before they are filled.
    return WriteFileAtomically(path, [&]() -> QByteArrayView {
        if (!std::exchange(first, false))
            piece.resize(0);  // keeps its room for the next piece
        list.encodeLines(next, piece, Piece);
        // The tail is added once, after the last line; for UTF-8 tailGiven starts true, so no tail
        // is ever added.
        if (next == list.m_entries.size() && !std::exchange(tailGiven, true))
            piece += list.tail();
        return piece;
    });
}

} // namespace almarin
