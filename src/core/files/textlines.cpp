#include "textlines.h"

namespace almarin {

QStringList SplitLines(const QByteArray& bytes)
{
    QStringList lines;
    ForEachLine(bytes, [&lines](QByteArrayView line) { lines.append(QString::fromUtf8(line)); });
    return lines;
}

QString DecodeUtf8Line(QByteArrayView bytes)
{
    // The decoder takes a byte-order mark at the start for a mark and drops
    // it; inside a file's text it is a character like any other.
    static constexpr char Mark[] = "\xEF\xBB\xBF";
    if (bytes.startsWith(QByteArrayView(Mark, 3))) {
        QString text;
        text.reserve(bytes.size());
        text += QChar(0xFEFF);
        text += QString::fromUtf8(bytes.sliced(3));
        return text;
    }
    return QString::fromUtf8(bytes);
}

QString DecodeLine(QByteArrayView bytes, QByteArray& kept)
{
    kept.clear();
    if (!bytes.isValidUtf8()) {
        kept = bytes.toByteArray();
        return QString::fromLatin1(bytes);
    }
    // Valid UTF-8 decodes to a text that encodes back to the same bytes.
    return DecodeUtf8Line(bytes);
}

DecodedLines DecodeLines(const QByteArray& bytes)
{
    DecodedLines lines;
    ForEachLine(bytes, [&lines](QByteArrayView line) {
        QByteArray kept;
        lines.texts.append(DecodeLine(line, kept));
        lines.kept.append(std::move(kept));
    });
    return lines;
}

} // namespace almarin
