/*
 * Turns the language list file into per-line captions and entries, plus the index of the
 * remembered language. When the file fails, the one-language built-in list is used instead.
 * ReadLanguageList reads the bytes and refuses a missing, empty or over-long file by counting
 * lines first. Only then does ParseLanguageList split each line at its first ";" and compare the
 * next field with the remembered name.
 */
#include "languagelist.h"

#include "core/files/textlines.h"

namespace almarin {

QString LanguageNameOf(const QString& entry)
{
    // For "Russian;RUSSIAN_CHARSET" the first ";" is at 7, giving "Russian"; the cut to
    // MaxLanguageNameLength applies only after the split.
    const qsizetype at = entry.indexOf(QLatin1Char(';'));
    return (at < 0 ? entry : entry.left(at)).left(MaxLanguageNameLength);
}

QString AsciiUpper(const QString& text)
{
    QString out = text;
    // Other characters, accented or Cyrillic letters included, stay as they are, so the match in
    // ParseLanguageList ignores case only for a to z.
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

LanguageList ParseLanguageList(const QByteArray& bytes, const QString& remembered)
{
    LanguageList list;
    const QString wanted = AsciiUpper(remembered.left(MaxLanguageNameLength));
    int line = 0;
    // captions and entries each get exactly one item per line, so their indices line up with the
    // line numbers that selected refers to.
    ForEachLine(bytes, [&](QByteArrayView bytesOfLine) {
        const QString text = QString::fromUtf8(bytesOfLine);
        const qsizetype at = text.indexOf(QLatin1Char(';'));
        const QString entry = at < 0 ? text : text.mid(at + 1);
        list.captions << (at < 0 ? QString() : text.left(at));
        list.entries << entry;
        // The name matched is the entry's text before its ";", empty without one.
        const qsizetype semicolon = entry.indexOf(QLatin1Char(';'));
        const QString name = semicolon < 0 ? QString() : entry.left(semicolon).left(MaxLanguageNameLength);
        // A later matching line overwrites an earlier one, so the last match wins.
        if (AsciiUpper(name) == wanted)
            list.selected = line;
        ++line;
    });
    return list;
}

LanguageList BuiltInLanguageList()
{
    LanguageList list;
    list.captions << QStringLiteral("Русский");
    list.entries << QStringLiteral("Russian;RUSSIAN_CHARSET");
    return list;
}

FileResult ReadLanguageList(const QString& path, const QString& remembered, LanguageList& list)
{
    QByteArray bytes;
    bool missing = false;
    FileResult read = ReadWholeFile(path, bytes, &missing, FileLimit::LanguageList);
    // ReadWholeFile reports a missing file through `missing` rather than as a failure, so it is
    // turned into one here.
    if (read.ok && missing)
        read = FileResult::Failure(QStringLiteral("there is no such file"));
    if (read.ok) {
        qsizetype lines = 0;
        // Lines are counted before any parsing, so an oversized list is refused without being
        // built.
        ForEachLine(bytes, [&lines](QByteArrayView) { ++lines; });
        if (lines > MaxLanguages) {
            read = FileResult::Failure(QStringLiteral("it has %1 lines, more than the %2 languages this program offers; "
                                                      "the program goes on without it")
                                           .arg(lines)
                                           .arg(MaxLanguages));
            read.tooLarge = true;
        } else if (lines == 0) {
            read = FileResult::Failure(QStringLiteral("it names no language"));
        }
    }
    // Every failure gives the built-in list, whose selected stays 0.
    list = read.ok ? ParseLanguageList(bytes, remembered) : BuiltInLanguageList();
    return read;
}

} // namespace almarin
