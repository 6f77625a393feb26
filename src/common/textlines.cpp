#include "textlines.h"

namespace almarin {

QStringList SplitLines(const QByteArray& bytes)
{
    QStringList lines;
    ForEachLine(bytes, [&lines](QByteArrayView line) { lines.append(QString::fromUtf8(line)); });
    return lines;
}

QString DecodeLine(QByteArrayView bytes, QByteArray& kept)
{
    kept.clear();
    if (!bytes.isValidUtf8()) {
        kept = bytes.toByteArray();
        return QString::fromLatin1(bytes);
    }
    QString text = QString::fromUtf8(bytes);
    // As many characters as bytes: plain ASCII, which always comes back. Any
    // other line is checked, so that nothing the reading dropped is lost.
    if (text.size() != bytes.size() && text.toUtf8() != bytes)
        kept = bytes.toByteArray();
    return text;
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
