// The person file: its lines read into the list, and the list written back.

#include "foldedcompare.h"
#include "personfilelines.h"
#include "personlist.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace almarin {

bool PersonList::assignFromFile(QByteArray bytes)
{
    m_entries.clear();
    m_added.clear();
    m_addedUnused = 0;
    m_tail.clear();
    const size_t most = size_t(FileLimit::PersonLines);
    // One entry per line feed at most, and one for a last open line (files
    // with lines ended by CR alone let the list grow as it goes).
    const size_t ends = std::min(most, 1 + size_t(std::count(bytes.cbegin(), bytes.cend(), '\n')));
    m_entries.reserve(ends);
    AdviseLargePages(m_entries.data(), ends * sizeof(Entry));
    bool tooMany = false;
    m_read = std::move(bytes);
    QByteArray tail;
    // A UTF-8 line's flags and date are read while its bytes are at hand.
    const bool narrow = !(m_read.startsWith("\xFF\xFE") || m_read.startsWith("\xFE\xFF"));
    // A file of very short lines (no person record is that short) would take
    // many times its size as entries: a short line that repeats one seen
    // recently is left out at once. The first of equal lines stays anyway.
    constexpr qsizetype Short = 16;
    // Per slot the last short line whose hash led there, and its whole hash:
    // a line is compared with it only when their hashes agree.
    // (The list holds fewer lines than fit in 32 bits; 0 is no line.)
    struct Seen {
        quint32 entryPlusOne = 0;
        quint32 hash = 0;
    };
    std::vector<Seen> recentShort(size_t(1) << 16);
    m_form = ForEachPersonLine(m_read, tail, [&, narrow](qsizetype offset, qsizetype size) {
        if (tooMany)
            return;
        if (size < Short) {
            const auto* bytes = reinterpret_cast<const uchar*>(m_read.constData()) + offset;
            quint32 hash = 2166136261u;
            for (qsizetype i = 0; i < size; ++i)
                hash = (hash ^ bytes[i]) * 16777619u;
            Seen& seen = recentShort[(hash ^ (hash >> 16)) & 0xFFFF];
            if (seen.entryPlusOne != 0 && seen.hash == hash) {
                const Entry& before = m_entries[seen.entryPlusOne - 1];
                if (qsizetype(before.size) == size
                    && std::memcmp(m_read.constData() + before.offset, m_read.constData() + offset, size_t(size)) == 0)
                    return;
            }
            seen = {quint32(m_entries.size() + 1), hash};
        }
        if (m_entries.size() == most) {
            tooMany = true;
            return;
        }
        Entry e;
        e.offset = offset;
        e.size = quint32(size);
        if (narrow) {
            const QByteArrayView line(m_read.constData() + offset, size);
            e.flags = IsAscii(line) ? Ascii : (line.isValidUtf8() ? 0 : Kept);
            setDateKey(e, line);
        }
        m_entries.push_back(e);
    });
    if (tooMany) {
        *this = PersonList();
        return false;
    }
    m_tail = std::move(tail);
    // Lines repeated in the file were left out; give back what they would
    // have taken only when that is much.
    if (m_entries.capacity() - m_entries.size() > m_entries.size() / 8)
        m_entries.shrink_to_fit();
    sortAndDropDuplicates();
    return true;
}

PersonFileLines DecodePersonFile(const QByteArray& bytes)
{
    PersonFileLines out;
    QByteArray store = bytes;
    const bool wide = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    bool anyKept = false;
    out.form = ForEachPersonLine(store, out.tail, [&](qsizetype offset, qsizetype size) {
        const QByteArrayView line(store.constData() + offset, size);
        if (wide) {
            out.texts.append(UnitsOf(line).toString());
            return;
        }
        QByteArray kept;
        out.texts.append(DecodeLine(line, kept));
        if (!kept.isEmpty() && !anyKept) {
            anyKept = true;
            out.kept.resize(out.texts.size() - 1);
        }
        if (anyKept)
            out.kept.append(std::move(kept));
    });
    return out;
}

QByteArray PersonList::fileHead() const
{
    if (wide())
        return m_form == PersonFileForm::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    const auto looksMarked = [this] {
        const QByteArrayView first = bytesOf(m_entries.front());
        return first.startsWith(QByteArrayView(Utf8Mark, 3)) || first.startsWith("\xFF\xFE")
            || first.startsWith("\xFE\xFF");
    };
    if (m_form == PersonFileForm::Utf8Marked || (!isEmpty() && looksMarked()))
        return QByteArray(Utf8Mark, 3);
    return {};
}

void PersonList::encodeLines(size_t& next, QByteArray& out, qsizetype atLeast) const
{
    const bool little = m_form == PersonFileForm::Utf16LE;
    // A sorted list's lines lie anywhere in the file's bytes: each is asked
    // for some lines ahead, so that many are on their way at once.
    constexpr size_t Ahead = 16;
    for (; next < m_entries.size() && out.size() < atLeast; ++next) {
#if defined(__GNUC__)
        if (next + Ahead < m_entries.size())
            __builtin_prefetch(bytesOf(m_entries[next + Ahead]).data());
#endif
        const QByteArrayView bytes = bytesOf(m_entries[next]);
        if (!wide()) {
            const qsizetype at = out.size();
            out.resize(at + bytes.size() + 1);
            char* to = out.data() + at;
            std::memcpy(to, bytes.data(), size_t(bytes.size()));
            to[bytes.size()] = '\n';
            continue;
        }
        const qsizetype at = out.size();
        out.resize(at + bytes.size() + 2);
        char* to = out.data() + at;
        for (QChar c : UnitsOf(bytes)) {
            const char16_t u = c.unicode();
            *to++ = char(little ? u & 0xFF : u >> 8);
            *to++ = char(little ? u >> 8 : u & 0xFF);
        }
        *to++ = little ? '\n' : '\0';
        *to++ = little ? '\0' : '\n';
    }
}

QByteArray EncodePersonFile(const PersonList& list)
{
    QByteArray bytes = list.fileHead();
    size_t next = 0;
    list.encodeLines(next, bytes, std::numeric_limits<qsizetype>::max());
    if (list.wide())
        bytes += list.tail();
    return bytes;
}

FileResult LoadPersonFile(const QString& path, PersonList& list)
{
    QByteArray bytes;
    if (const FileResult read = ReadWholeFile(path, bytes, nullptr, FileLimit::Persons); !read.ok)
        return read;
    const qint64 size = bytes.size();
    PersonList loaded;
    if (!loaded.assignFromFile(std::move(bytes))) {
        FileResult result = FileResult::Failure(TooManyLinesReason(size, FileLimit::PersonLines));
        result.tooLarge = true;
        return result;
    }
    list = std::move(loaded);
    return {};
}

FileResult SavePersonFile(const QString& path, const PersonList& list)
{
    // A large tree goes out a megabyte at a time rather than as a second
    // copy of the whole file in memory.
    constexpr qsizetype Piece = 1 << 20;
    QByteArray piece = list.fileHead();
    piece.reserve(Piece + Piece / 8);
    size_t next = 0;
    bool tailGiven = !list.wide();
    bool first = true;
    return WriteFileAtomically(path, [&]() -> QByteArrayView {
        if (!std::exchange(first, false))
            piece.resize(0);  // keeps its room for the next piece
        list.encodeLines(next, piece, Piece);
        if (next == list.m_entries.size() && !std::exchange(tailGiven, true))
            piece += list.tail();
        return piece;
    });
}


} // namespace almarin
