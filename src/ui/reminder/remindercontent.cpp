#include "remindercontent.h"

#include "core/pages/upcoming.h"
#include "core/files/textlines.h"
#include "core/persons/personlist.h"
#include "core/persons/personrecord.h"
#include "core/settings/settingsfile.h"
#include "core/texts/languagefile.h"
#include "core/texts/languagelist.h"
#include "core/texts/texttable.h"

#include <QFileInfo>
#include <QImageReader>

namespace almarin {

QString ReminderContent::body(bool escaped) const
{
    QStringList text;
    for (const ReminderLine& line : lines) {
        QString row = (line.today ? texts.reminder.today : texts.reminder.tomorrow) + QStringLiteral(": ") + line.name;
        if (line.age >= 0)
            row += QStringLiteral(", ") + QString(texts.upcoming.age).replace(QLatin1String("%1"), QString::number(line.age));
        text << (escaped ? row.toHtmlEscaped() : row);
    }
    return text.join(QLatin1Char('\n'));
}

QList<ReminderLine> ReminderLines(const PersonList& persons, QDate today, int leapChoice, const QString& photoFolder)
{
    QList<ReminderLine> lines;
    for (const UpcomingBirthday& b : UpcomingBirthdays(persons, today, 2, leapChoice)) {
        const QString name = PersonName(persons.at(b.index));
        lines.append({name, b.age, b.daysAway == 0, PhotoFileName(photoFolder, name)});
    }
    return lines;
}

namespace {

// The persons born on the days (MMdd) of `prefixes`, read from the person
// file as a small list: at login only a few days of a large family are
// wanted, and sorting all of them would cost most of the reminder's time.
// A file the program would refuse gives no one.
PersonList PersonsOfDays(const QString& path, const QList<QByteArray>& prefixes)
{
    PersonList found;
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes, nullptr, FileLimit::Persons).ok)
        return found;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // UTF-16 files are rare: the list's own reading serves them.
        if (!LoadPersonFile(path, found).ok)
            return {};
        QStringList lines;
        for (int i = 0; i < found.count(); ++i)
            for (const QByteArray& prefix : prefixes)
                if (found.at(i).startsWith(QLatin1String(prefix)))
                    lines << found.at(i);
        found.assignFromLines(lines);
        return found;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringList lines;
    QList<QByteArray> kept;
    qint64 count = 0;
    ForEachLine(bytes, [&](QByteArrayView line) {
        if (++count > FileLimit::PersonLines)
            return false;
        for (const QByteArray& prefix : prefixes)
            if (line.startsWith(prefix)) {
                QByteArray keptBytes;
                lines << DecodeLine(line, keptBytes);
                kept << keptBytes;
                break;
            }
        return true;
    });
    if (count > FileLimit::PersonLines)
        return found;
    found.assignFromLines(lines, kept);
    return found;
}

// The texts of the language the settings file remembers, as the language
// chooser finds its file.
void ReadTexts(const FileLocations& locations, const IniDocument& ini, Texts& texts)
{
    LanguageList list;
    ReadLanguageList(locations.languageListPath(), ReadRememberedLanguage(ini), list);
    const QString language = LanguageNameOf(list.entries.value(list.selected));
    QByteArray file;
    LoadLanguageFile(locations.programFolder + QLatin1Char('/') + language + QStringLiteral(".ini"), file);
    ResolveTexts(file, texts);
}

QImage FirstPhoto(const QList<ReminderLine>& lines, int side)
{
    for (const ReminderLine& line : lines) {
        // A reader of a missing file would try every picture format.
        if (line.photoPath.isEmpty() || !QFileInfo::exists(line.photoPath))
            continue;
        QImageReader reader(line.photoPath);
        if (!reader.canRead())
            continue;
        QSize size = reader.size();
        if (size.isValid() && (size.width() > side || size.height() > side))
            reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return {};
}

} // namespace

ReminderContent ReadReminder(const FileLocations& locations, QDate today, int photoSide)
{
    ReminderContent content;
    const QDate tomorrow = today.addDays(1);
    const PersonList persons =
        PersonsOfDays(locations.personFilePath, {today.toString(u"MMdd").toLatin1(), tomorrow.toString(u"MMdd").toLatin1(),
                                                 QByteArrayLiteral("0229")});
    if (persons.isEmpty())
        return content;
    IniDocument ini;
    ini.load(locations.settingsFilePath());
    const Settings settings = ReadSettings(ini).settings;
    content.lines = ReminderLines(persons, today, settings.birthdays.leapBirthdays, locations.photoFolderPath);
    if (content.lines.isEmpty())
        return content;
    ReadTexts(locations, ini, content.texts);
    content.firstPhoto = FirstPhoto(content.lines, photoSide);
    return content;
}

} // namespace almarin
