// The GEDCOM import's persons: each individual of the file's records with its
// name, its birth, whether the options leave it out, and its first picture.

#include "gedcom.h"

#include "gedcomrecords.h"
#include "photoreference.h"

#include <optional>

namespace almarin {

namespace {

using gedcom::Individual;
using gedcom::MediaFile;

// "@@" in a value is one "@".
QString Unescaped(QString text)
{
    // Applied to names and picture file names before they are split or resolved.
    return text.replace(QLatin1String("@@"), QLatin1String("@"));
}

bool IsPictureForm(QString form)
{
    form = form.trimmed().toLower();
    if (form.startsWith(QLatin1String("image/")))
        return true;
    for (const char* f : {"jpg", "jpeg", "png", "bmp", "gif", "tif", "tiff", "webp"})
        if (form == QLatin1String(f))
            return true;
    return false;
}

bool IsPicture(const MediaFile& media)
{
    // A given FORM decides alone, whatever the suffix of the file name.
    if (!media.form.trimmed().isEmpty())
        return IsPictureForm(media.form);
    // Backslashes become slashes so Windows paths split too: "C:\photos\ann.JPG" gives "ann.JPG",
    // then "JPG", which IsPictureForm lowercases to "jpg".
    const QString suffix = QString(media.file).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1)
                               .section(QLatin1Char('.'), -1);
    return IsPictureForm(suffix);
}

// Of the birth dates, the first of a full day, else the first without a year,
// else the first given.
std::optional<GedcomDate> BirthOf(const Individual& person)
{
    std::optional<GedcomDate> birth;
    for (const QString& dateText : person.birthDates) {
        if (dateText.trimmed().isEmpty())
            continue;
        const GedcomDate date = ReadGedcomDate(dateText);
        if (date.kind == GedcomDate::Day)
            return date;
        // The first non-blank date is kept until a DayMonth date replaces it; a later DayMonth
        // never replaces an earlier one.
        if (!birth || (date.kind == GedcomDate::DayMonth && birth->kind != GedcomDate::DayMonth))
            birth = date;
    }
    return birth;
}

// Why the options leave the person out, if they do.
std::optional<ImportSkip> LeftOut(const Individual& person, const GedcomDate& birth, const ImportOptions& options)
{
    // Privacy is checked whether or not livingOnly is set, and before it, so a private person who
    // died is counted as Private.
    if (options.leaveOutPrivate && person.isPrivate)
        return ImportSkip::Private;
    if (!options.livingOnly)
        return std::nullopt;
    // Only a full-day birth can make someone too old; a DayMonth date lies in the placeholder year
    // and the default GedcomDate is Unread, so neither counts.
    const bool tooOld = birth.kind == GedcomDate::Day && birth.date.addYears(LongestLife) < options.today;
    if (person.died || tooOld)
        return ImportSkip::Deceased;
    return std::nullopt;
}

// The first picture among the files.
const MediaFile* FirstPicture(const QList<MediaFile>& files)
{
    for (const MediaFile& f : files)
        if (IsPicture(f))
            return &f;
    return nullptr;
}

} // namespace

QString GedcomPersonName(QStringView name)
{
    // The surname lies between the first two slashes: "John /Smith/ Jr." gives given "John",
    // surname "Smith", after "Jr."; with a single slash the rest is the surname, and slashes after
    // the second are dropped.
    const qsizetype open = name.indexOf(QLatin1Char('/'));
    QString given, surname, after;
    if (open < 0) {
        given = name.toString();
    } else {
        given = name.left(open).toString();
        const qsizetype close = name.indexOf(QLatin1Char('/'), open + 1);
        if (close < 0) {
            surname = name.mid(open + 1).toString();
        } else {
            surname = name.mid(open + 1, close - open - 1).toString();
            after = name.mid(close + 1).toString().remove(QLatin1Char('/'));
        }
    }
    given = given.simplified();
    surname = surname.simplified();
    after = after.simplified();
    QStringList parts;
    // No given names before the slashes but words after them: "/Smith/ John" gives "John Smith".
    if (given.isEmpty() && !after.isEmpty())
        parts << after << surname;  // written surname first
    else
        parts << given << surname << after;
    // Dropping empty parts keeps the join free of doubled or edge blanks.
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

ImportSource ReadGedcomBytes(QByteArrayView bytes, const QString& folder, const ImportOptions& options)
{
    ImportSource source;
    source.byRecord = true;
    source.format = QStringLiteral("GEDCOM");
    // Checked before decoding, so any other file fails with a plain reason.
    if (!LooksLikeGedcom(bytes)) {
        source.read = FileResult::Failure(gedcom::Tr("it is not a GEDCOM file (it does not begin with \"0 HEAD\")"));
        return source;
    }
    GedcomText text = DecodeGedcomText(bytes);
    if (!text.error.isEmpty()) {
        source.read = FileResult::Failure(text.error);
        return source;
    }
    source.encoding = text.encoding;

    const gedcom::Records records = gedcom::ReadRecords(text.text);
    const std::vector<Individual>& individuals = records.individuals;
    const QList<ImportItem>& unreadable = records.unreadable;
    // The decoded text is not used after this point.
    text.text.clear();
    // ReadRecords stops gathering once a count passes its limit, so a file over either limit shows
    // up here and fails as a whole.
    if (unreadable.size() > MostUnreadableLines) {
        source.read = FileResult::Failure(gedcom::Tr("more than %1 lines cannot be read as GEDCOM").arg(MostUnreadableLines));
        return source;
    }
    if (qsizetype(individuals.size()) > MostImportRecords) {
        source.read = FileResult::Failure(gedcom::Tr("the file holds more than %1 individuals").arg(MostImportRecords));
        return source;
    }
    if (!records.version.isEmpty())
        source.format += QLatin1Char(' ') + records.version;

    // The individuals and the unreadable lines, in the order of the file.
    source.items.reserve(qsizetype(individuals.size()) + unreadable.size());
    // Both lists are in file order, so merging by line number interleaves them: the unreadable
    // lines before each INDI line go in first.
    qsizetype nextUnreadable = 0;
    for (const Individual& person : individuals) {
        while (nextUnreadable < unreadable.size() && unreadable[nextUnreadable].line < person.line)
            source.items.append(unreadable[nextUnreadable++]);
        ImportItem item;
        item.line = person.line;
        // Without a NAME value, GIVN and SURN are wrapped as "given /surname/" so the same
        // splitting applies: "Anna" and "Berg" give "Anna Berg".
        item.name = person.name.isEmpty() ? GedcomPersonName(Unescaped(person.given + QLatin1String(" /") +
                                                                       person.surname + QLatin1Char('/')))
                                          : GedcomPersonName(Unescaped(person.name));
        const std::optional<GedcomDate> birth = BirthOf(person);
        // The options are applied first, so someone left out gets that reason even when the birth
        // date is missing or unread.
        const std::optional<ImportSkip> leftOut = LeftOut(person, birth.value_or(GedcomDate{}), options);
        if (leftOut) {
            item.skipped = true;
            item.skip = *leftOut;
        } else if (!birth) {
            item.skipped = true;
            item.skip = ImportSkip::NoBirthDate;
        } else if (birth->kind != GedcomDate::Day && birth->kind != GedcomDate::DayMonth) {
            item.skipped = true;
            item.skip = birth->kind == GedcomDate::Inexact ? ImportSkip::InexactDate : ImportSkip::UnreadDate;
        } else {
            item.date = birth->date;
            // A DayMonth birth keeps its placeholder year and is marked as having no known year.
            item.yearKnown = birth->kind == GedcomDate::Day;
            // Links are tried in order; one with a pointer takes the files of that media record,
            // which is none when the pointer is unknown. The first link holding a picture gives
            // the photo, even when its file resolves to an error.
            for (const gedcom::MediaLink& link : person.media) {
                const MediaFile* picture = FirstPicture(link.pointer.isEmpty() ? link.files
                                                                       : records.mediaRecords.value(link.pointer));
                if (!picture)
                    continue;
                const PhotoReference photo =
                    ResolvePhotoReference(folder, Unescaped(picture->file), options.extraPhotoFolder);
                item.photoFile = photo.file;
                item.photoError = photo.error;
                break;
            }
        }
        source.items.append(std::move(item));
    }
    // These are the unreadable lines after the last individual.
    while (nextUnreadable < unreadable.size())
        source.items.append(unreadable[nextUnreadable++]);
    return source;
}

} // namespace almarin
