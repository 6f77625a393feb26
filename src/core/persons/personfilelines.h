#pragma once
// The lines of a person file as runs of its bytes, shared by the person list
// and the file's reader.

#include "largepages.h"
#include "core/files/textlines.h"
#include "personlist.h"

#include <QByteArray>
#include <QStringView>

#include <cstring>
#include <utility>

namespace almarin {

inline QStringView UnitsOf(QByteArrayView bytes)
{
    return QStringView(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
}

inline constexpr char Utf8Mark[] = "\xEF\xBB\xBF";

// The lines of a person file as runs of `store`, with the drop rules of
// DecodePersonFile. A UTF-16 file's bytes are replaced by its code units (in
// the machine's order) and the runs count bytes of those; the odd last byte
// of a UTF-16 file cut short goes to `tail`.
template <typename Line>
PersonFileForm ForEachPersonLine(QByteArray& store, QByteArray& tail, Line&& line)
{
    bool emptySeen = false;
    const bool little = store.startsWith("\xFF\xFE");
    if (little || store.startsWith("\xFE\xFF")) {
        if (store.size() % 2 != 0)
            tail = store.right(1);
        QByteArray units(2 * ((store.size() - 2) / 2), Qt::Uninitialized);
        AdviseLargePages(units.data(), size_t(units.size()));
        const auto* in = reinterpret_cast<const uchar*>(store.constData()) + 2;
        for (qsizetype i = 0; i < units.size() / 2; ++i) {
            const char16_t u = little ? char16_t(in[2 * i] | (in[2 * i + 1] << 8))
                                      : char16_t((in[2 * i] << 8) | in[2 * i + 1]);
            std::memcpy(units.data() + 2 * i, &u, 2);
        }
        store = std::move(units);
        const char16_t* data = reinterpret_cast<const char16_t*>(store.constData());
        const qsizetype size = store.size() / 2;
        qsizetype start = 0;
        qsizetype previous = -1, previousSize = 0;
        const auto take = [&](qsizetype from, qsizetype n) {
            if (n == 0 ? std::exchange(emptySeen, true)
                       : (previous >= 0 && n == previousSize
                          && std::memcmp(data + previous, data + from, size_t(2 * n)) == 0))
                return;
            previous = from;
            previousSize = n;
            line(2 * from, 2 * n);
        };
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = data[i];
            if (c != u'\n' && c != u'\r')
                continue;
            take(start, i - start);
            if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        if (start < size)
            take(start, size - start);
        return little ? PersonFileForm::Utf16LE : PersonFileForm::Utf16BE;
    }

    const qsizetype begin = store.startsWith(QByteArrayView(Utf8Mark, 3)) ? 3 : 0;
    const char* data = store.constData();
    QByteArrayView previous;
    bool first = true;
    const QByteArray whole = QByteArray::fromRawData(data + begin, store.size() - begin);
    ForEachLine(whole, [&](QByteArrayView bytes) {
        if (bytes.isEmpty() ? std::exchange(emptySeen, true) : (!first && bytes == previous))
            return;
        first = false;
        previous = bytes;
        line(bytes.data() - data, bytes.size());
    });
    return begin ? PersonFileForm::Utf8Marked : PersonFileForm::Utf8;
}

} // namespace almarin
