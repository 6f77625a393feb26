#pragma once
// Made-up family trees for the benchmarks.

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace almarin::bench {

// `count` person records in random order, as a person file would hold them
// after years of hand editing: every day of the year, many surnames, some
// duplicates differing only in case.
inline QStringList RandomRecords(int count, quint32 seed = 42)
{
    static const char* const given[] = {"Anna", "Boris", "Clara", "Dmitri", "Elena", "Fyodor", "Galina", "Hugo",
                                        "Irina", "Jakob", "Katja", "Lev", "Marta", "Nikolai", "Olga", "Pavel"};
    static const char* const family[] = {"Smirnova", "Ivanov", "Kuznetsova", "Popov", "Sokolova", "Lebedev",
                                         "Kozlova", "Novikov", "Morozova", "Petrov", "Volkova", "Solovyov"};
    QRandomGenerator random(seed);
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int month = int(random.bounded(12)) + 1;
        const int day = int(random.bounded(28)) + 1;
        const int year = 1900 + int(random.bounded(125));
        QString name = QString::fromLatin1(given[random.bounded(16)]) + QLatin1Char(' ')
            + QString::fromLatin1(family[random.bounded(12)]) + QLatin1Char(' ') + QString::number(i % 7919);
        if (i % 97 == 0)
            name = name.toUpper();
        lines << QString::asprintf("%02d%02d%04d", month, day, year) + name;
    }
    return lines;
}

// A Genolith export of `lines` persons as that program writes it:
// date;place;name;more, every 50th line a bare year (skipped), Cyrillic words.
inline QString GenolithExportText(int lines, quint32 seed = 7)
{
    QString text;
    const QStringList records = RandomRecords(lines, seed);
    for (int i = 0; i < lines; ++i) {
        const QString& r = records[i];
        QString date = r.mid(2, 2) + QLatin1Char('.') + r.left(2) + QLatin1Char('.') + r.mid(4, 4);
        if (i % 50 == 0)
            date = r.mid(4, 4);
        text += date + QString::fromUtf8(";Москва;Иван ") + r.mid(8) + QStringLiteral(";;\r\n");
    }
    return text;
}

inline QByteArray FileText(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace almarin::bench
