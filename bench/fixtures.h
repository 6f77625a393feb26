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
