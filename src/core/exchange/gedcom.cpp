#include "gedcom.h"

#include "ansel.h"
#include "importtext.h"
#include "photoreference.h"
#include "core/persons/personrecord.h"

#include <QCalendar>
#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <vector>

namespace almarin {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Gedcom", text);
}

// Values kept (names, dates, file names) grow no longer than this, however
// many GEDCOM 5.5.1 CONC/CONT lines follow.
constexpr qsizetype LongestValue = 4096;
// Levels deeper than this are read as lines but not followed.
constexpr int DeepestLevel = 64;

const char* const Months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

int MonthOf(QStringView word)
{
    for (int m = 0; m < 12; ++m)
        if (word.compare(QLatin1String(Months[m]), Qt::CaseInsensitive) == 0)
            return m + 1;
    return 0;
}

std::optional<int> NumberOf(QStringView word, int maxDigits)
{
    if (word.isEmpty() || word.size() > maxDigits)
        return std::nullopt;
    int n = 0;
    for (QChar c : word) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// A year, or a dual year "1750/51" (the later, new-style year).
std::optional<int> YearOf(QStringView word)
{
    const qsizetype slash = word.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return NumberOf(word, 4);
    const std::optional<int> year = NumberOf(word.left(slash), 4);
    const std::optional<int> next = NumberOf(word.mid(slash + 1), 2);
    if (!year || !next || word.size() - slash - 1 != 2)
        return std::nullopt;
    return *year - *year % 100 + *next + (*next < *year % 100 ? 100 : 0);
}

// A qualifier matches with or without a dot after it ("ABT." as "ABT").
bool IsOneOf(QStringView word, std::initializer_list<const char*> words)
{
    if (word.size() > 1 && word.endsWith(QLatin1Char('.')))
        word.chop(1);
    for (const char* w : words)
        if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

GedcomDate ReadGedcomDate(QStringView text)
{
    GedcomDate result;
    text = text.trimmed();
    // "INT 12 JUN 1978 (as written)": the phrase is the source's wording.
    if (const qsizetype open = text.indexOf(QLatin1Char('(')); open >= 0)
        text = text.left(open).trimmed();
    QList<QStringView> words;
    for (QStringView w : text.tokenize(QLatin1Char(' '), Qt::SkipEmptyParts))
        words.append(w);
    bool julian = false;
    qsizetype i = 0;
    for (; i < words.size(); ++i) {
        const QStringView w = words[i];
        if (IsOneOf(w, {"ABT", "BEF", "AFT", "BET", "FROM", "TO"})) {
            result.kind = GedcomDate::Inexact;
            return result;
        }
        if (IsOneOf(w, {"EST", "CAL", "INT", "@#DGREGORIAN@", "GREGORIAN"}))
            continue;
        if (IsOneOf(w, {"@#DJULIAN@", "JULIAN"})) {
            julian = true;
            continue;
        }
        if (w.startsWith(QLatin1Char('@')) || IsOneOf(w, {"HEBREW", "FRENCH_R"}))
            return result;  // a calendar read nowhere here
        break;
    }
    words = words.mid(i);
    if (words.isEmpty())
        return result;
    if (IsOneOf(words.last(), {"B.C", "BC", "BCE"}))
        return result;
    if (words.size() == 2 && MonthOf(words[1]) != 0) {
        const std::optional<int> day = NumberOf(words[0], 2);
        const QDate date = day ? QDate(PlaceholderYear, MonthOf(words[1]), *day) : QDate();
        if (date.isValid()) {
            result.kind = GedcomDate::DayMonth;
            result.date = date;
        }
        return result;
    }
    const std::optional<int> year = YearOf(words.last());
    if (!year)
        return result;
    if (words.size() == 1 || (words.size() == 2 && MonthOf(words[0]) != 0)) {
        result.kind = GedcomDate::Inexact;
        return result;
    }
    if (words.size() != 3)
        return result;
    const std::optional<int> day = NumberOf(words[0], 2);
    const int month = MonthOf(words[1]);
    if (!day || month == 0)
        return result;
    const QDate date = julian ? QDate(*year, month, *day, QCalendar(QCalendar::System::Julian))
                              : QDate(*year, month, *day);
    if (!date.isValid())
        return result;
    result.kind = GedcomDate::Day;
    result.date = date;
    return result;
}

QString GedcomPersonName(QStringView name)
{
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
    if (given.isEmpty() && !after.isEmpty())
        parts << after << surname;  // written surname first
    else
        parts << given << surname << after;
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

bool LooksLikeGedcom(QByteArrayView start)
{
    const QByteArrayView head = start.first(std::min<qsizetype>(start.size(), 256));
    const GedcomText text = DecodeGedcomText(head);
    // A character set not read here is found out later, with its reason.
    const QString decoded = text.error.isEmpty() ? text.text : QString::fromLatin1(head);
    const QStringView t = QStringView(decoded).trimmed();
    return t.startsWith(QLatin1String("0 HEAD")) &&
           (t.size() == 6 || t[6].isSpace());
}

GedcomText DecodeGedcomText(QByteArrayView bytes)
{
    GedcomText result;
    const auto b = [&](qsizetype i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100; };
    // A mark, or UTF-16 recognised by its first character "0".
    if ((b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) || (b(0) == 0xFF && b(1) == 0xFE) ||
        (b(0) == 0xFE && b(1) == 0xFF)) {
        ImportText text = DecodeImportText(bytes);
        result.text = std::move(text.text);
        result.encoding = ImportEncodingName(text.encoding);
        result.error = text.error;
        return result;
    }
    if ((b(0) == '0' && b(1) == 0) || (b(0) == 0 && b(1) == '0')) {
        const bool little = b(0) == '0';
        QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        result.text = decoder.decode(bytes);
        ReplaceLoneSurrogates(result.text);
        result.encoding = little ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE");
        return result;
    }

    // The header's CHAR line, read in ASCII.
    QByteArray charset;
    {
        qsizetype pos = 0;
        int lines = 0;
        while (pos < bytes.size() && lines < 200) {
            qsizetype end = pos;
            while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
                ++end;
            const QByteArray line = bytes.sliced(pos, end - pos).toByteArray().simplified();
            if (lines > 0 && line.startsWith("0 "))
                break;
            if (line.startsWith("1 CHAR ")) {
                charset = line.mid(7).toUpper();
                break;
            }
            if (!line.isEmpty())
                ++lines;
            pos = end + 1;
        }
    }

    const bool utf8 = bytes.isValidUtf8();
    const auto fromUtf8 = [&] {
        result.text = QString::fromUtf8(bytes);
        result.encoding = QStringLiteral("UTF-8");
    };
    if (charset == "UTF-8" || charset == "UTF8" || ((charset.isEmpty() || charset == "UNICODE") && utf8)) {
        fromUtf8();
        return result;
    }
    if (charset == "ANSEL" || charset.isEmpty()) {
        result.text = DecodeAnsel(bytes);
        result.encoding = QStringLiteral("ANSEL");
        return result;
    }
    if (charset == "ASCII" && utf8) {
        fromUtf8();
        if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; }))
            result.encoding = QStringLiteral("ASCII");
        return result;
    }
    // ASCII with letters above 0x7F is, in practice, Windows' Latin set.
    QByteArray name = charset;
    if (charset == "ANSI" || charset == "ASCII" || charset == "WINDOWS" || charset == "CP1252")
        name = "windows-1252";
    else if (charset == "IBMPC" || charset == "IBM WINDOWS" || charset == "IBM-PC")
        name = "IBM437";
    else if (charset == "LATIN1" || charset == "ISO8859-1")
        name = "ISO-8859-1";
    QStringDecoder decoder(name.constData());
    if (decoder.isValid()) {
        result.text = decoder.decode(bytes);
        result.encoding = QString::fromLatin1(name);
        return result;
    }
    if (name == "windows-1252" || name == "ISO-8859-1") {
        result.text = QString::fromLatin1(bytes);
        result.encoding = QStringLiteral("ISO-8859-1");
        return result;
    }
    if (utf8) {
        fromUtf8();
        return result;
    }
    result.error = Tr("the character set \"%1\" the file names cannot be read").arg(QString::fromLatin1(charset));
    return result;
}

namespace {

// What a GEDCOM line holds.
struct GedcomLine {
    int level = -1;
    QStringView xref;
    QStringView tag;
    QStringView value;
};

std::optional<GedcomLine> ParseLine(QStringView line)
{
    GedcomLine l;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n && (line[i] == u' ' || line[i] == u'\t' || line[i] == QChar(0xFEFF)))
        ++i;
    const qsizetype levelStart = i;
    while (i < n && line[i] >= u'0' && line[i] <= u'9')
        ++i;
    const std::optional<int> level = NumberOf(line.mid(levelStart, i - levelStart), 2);
    if (!level || i >= n || line[i] != u' ')
        return std::nullopt;
    l.level = *level;
    while (i < n && line[i] == u' ')
        ++i;
    if (i < n && line[i] == u'@') {
        const qsizetype close = line.indexOf(QLatin1Char('@'), i + 1);
        if (close < 0 || close + 1 >= n || line[close + 1] != u' ')
            return std::nullopt;
        l.xref = line.mid(i, close + 1 - i);
        i = close + 1;
        while (i < n && line[i] == u' ')
            ++i;
    }
    const qsizetype tagStart = i;
    while (i < n && line[i] != u' ')
        ++i;
    l.tag = line.mid(tagStart, i - tagStart);
    if (l.tag.isEmpty())
        return std::nullopt;
    for (QChar c : l.tag)
        if (!(c.isLetterOrNumber() || c == u'_') || c.unicode() > 127)
            return std::nullopt;
    if (i < n)
        l.value = line.mid(i + 1);  // one delimiter; the value keeps its blanks
    return l;
}

void AppendValue(QString& target, QStringView value)
{
    if (target.size() < LongestValue)
        target += value.left(LongestValue - target.size());
}

// "@@" in a value is one "@".
QString Unescaped(QString text)
{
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

struct MediaFile {
    QString file;
    QString form;
    bool isPicture() const
    {
        if (!form.trimmed().isEmpty())
            return IsPictureForm(form);
        const QString suffix = QString(file).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1)
                                   .section(QLatin1Char('.'), -1);
        return IsPictureForm(suffix);
    }
};

struct MediaLink {
    QString pointer;        // "@M1@", or empty for a link that holds its files
    QList<MediaFile> files;
};

struct Individual {
    int line = 0;
    QString name;
    bool hasName = false;
    QString given, surname;
    QList<QString> birthDates;  // the DATE of each BIRT, "" for a BIRT without one
    QList<MediaLink> media;
    bool died = false;     // a death, burial or cremation is recorded
    bool isPrivate = false; // RESN privacy or confidential
};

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
        if (!birth || (date.kind == GedcomDate::DayMonth && birth->kind != GedcomDate::DayMonth))
            birth = date;
    }
    return birth;
}

// Why the options leave the person out, if they do.
std::optional<ImportSkip> LeftOut(const Individual& person, const GedcomDate& birth, const ImportOptions& options)
{
    if (options.leaveOutPrivate && person.isPrivate)
        return ImportSkip::Private;
    if (!options.livingOnly)
        return std::nullopt;
    const bool tooOld = birth.kind == GedcomDate::Day && birth.date.addYears(LongestLife) < options.today;
    if (person.died || tooOld)
        return ImportSkip::Deceased;
    return std::nullopt;
}

// The first picture among the files.
const MediaFile* FirstPicture(const QList<MediaFile>& files)
{
    for (const MediaFile& f : files)
        if (f.isPicture())
            return &f;
    return nullptr;
}

} // namespace

ImportSource ReadGedcomBytes(QByteArrayView bytes, const QString& folder, const ImportOptions& options)
{
    ImportSource source;
    source.byRecord = true;
    source.format = QStringLiteral("GEDCOM");
    if (!LooksLikeGedcom(bytes)) {
        source.read = FileResult::Failure(Tr("it is not a GEDCOM file (it does not begin with \"0 HEAD\")"));
        return source;
    }
    GedcomText text = DecodeGedcomText(bytes);
    if (!text.error.isEmpty()) {
        source.read = FileResult::Failure(text.error);
        return source;
    }
    source.encoding = text.encoding;

    std::vector<Individual> individuals;
    QHash<QString, QList<MediaFile>> mediaRecords;  // level-0 OBJE records
    QList<ImportItem> unreadable;

    // Where the lines stand: the tag of each level down to the current one.
    QStringView tags[DeepestLevel + 1];
    int depth = -1;
    enum class Record { Other, Head, Individual, Media } record = Record::Other;
    QList<MediaFile>* mediaFiles = nullptr;  // the files of the OBJE read now
    QString* continued = nullptr;             // the value CONC and CONT lines add to
    int continuedLevel = -1;
    QString version;

    int number = 0;
    bool tooMany = false;
    ForEachTextLine(text.text, [&](QStringView raw) {
        ++number;
        if (tooMany || raw.trimmed().isEmpty())
            return;
        if (unreadable.size() > MostUnreadableLines || qsizetype(individuals.size()) > MostImportRecords) {
            tooMany = true;
            return;
        }
        const std::optional<GedcomLine> parsed = ParseLine(raw);
        if (!parsed || parsed->level > depth + 1) {
            ImportItem item;
            item.line = number;
            item.skipped = true;
            item.skip = ImportSkip::Unreadable;
            unreadable.append(item);
            return;
        }
        const GedcomLine& l = *parsed;
        if ((l.tag == u"CONC" || l.tag == u"CONT") && continued && l.level == continuedLevel + 1) {
            if (l.tag == u"CONT")
                AppendValue(*continued, u"\n");
            AppendValue(*continued, l.value);
            return;
        }
        continued = nullptr;
        if (l.level > DeepestLevel)
            return;
        depth = l.level;
        tags[depth] = l.tag;
        const auto under = [&](std::initializer_list<const char16_t*> path) {
            // the line's tags from level 1 on are `path`
            if (qsizetype(path.size()) != depth)
                return false;
            int d = 1;
            for (const char16_t* t : path)
                if (tags[d++] != QStringView(t))
                    return false;
            return true;
        };
        const auto keep = [&](QString& target) {
            target.clear();
            AppendValue(target, l.value);
            continued = &target;
            continuedLevel = l.level;
        };

        if (depth == 0) {
            mediaFiles = nullptr;
            record = Record::Other;
            if (l.tag == u"HEAD") {
                record = Record::Head;
            } else if (l.tag == u"INDI") {
                record = Record::Individual;
                individuals.emplace_back();
                individuals.back().line = number;
            } else if (l.tag == u"OBJE" && !l.xref.isEmpty()) {
                record = Record::Media;
                mediaFiles = &mediaRecords[l.xref.toString()];
            }
            return;
        }
        switch (record) {
        case Record::Head:
            if (under({u"GEDC", u"VERS"}))
                version = l.value.trimmed().toString();
            break;
        case Record::Media:
            if (under({u"FILE"})) {
                mediaFiles->append(MediaFile{});
                keep(mediaFiles->last().file);
            } else if ((under({u"FILE", u"FORM"}) || under({u"FORM"})) && !mediaFiles->isEmpty()) {
                mediaFiles->last().form = l.value.toString();
            }
            break;
        case Record::Individual: {
            Individual& person = individuals.back();
            if (under({u"NAME"})) {
                if (!person.hasName) {
                    person.hasName = true;
                    keep(person.name);
                }
            } else if (under({u"NAME", u"GIVN"}) && person.given.isEmpty() && person.name.isEmpty()) {
                keep(person.given);
            } else if (under({u"NAME", u"SURN"}) && person.surname.isEmpty() && person.name.isEmpty()) {
                keep(person.surname);
            } else if (under({u"DEAT"}) || under({u"BURI"}) || under({u"CREM"})) {
                person.died = true;
            } else if (under({u"RESN"})) {
                const QStringView value = l.value.trimmed();
                person.isPrivate = person.isPrivate || value.compare(u"privacy", Qt::CaseInsensitive) == 0 ||
                                   value.compare(u"confidential", Qt::CaseInsensitive) == 0;
            } else if (under({u"BIRT"})) {
                person.birthDates.append(QString());
            } else if (under({u"BIRT", u"DATE"}) && !person.birthDates.isEmpty() && person.birthDates.last().isEmpty()) {
                keep(person.birthDates.last());
            } else if (under({u"OBJE"})) {
                MediaLink link;
                if (l.value.trimmed().startsWith(QLatin1Char('@')))
                    link.pointer = l.value.trimmed().toString();
                person.media.append(link);
            } else if (under({u"OBJE", u"FILE"}) && !person.media.isEmpty() && person.media.last().pointer.isEmpty()) {
                person.media.last().files.append(MediaFile{});
                keep(person.media.last().files.last().file);
            } else if ((under({u"OBJE", u"FILE", u"FORM"}) || under({u"OBJE", u"FORM"})) && !person.media.isEmpty() &&
                       !person.media.last().files.isEmpty()) {
                person.media.last().files.last().form = l.value.toString();
            }
            break;
        }
        case Record::Other:
            break;
        }
    });
    text.text.clear();
    if (unreadable.size() > MostUnreadableLines) {
        source.read = FileResult::Failure(Tr("more than %1 lines cannot be read as GEDCOM").arg(MostUnreadableLines));
        return source;
    }
    if (qsizetype(individuals.size()) > MostImportRecords) {
        source.read = FileResult::Failure(Tr("the file holds more than %1 individuals").arg(MostImportRecords));
        return source;
    }
    if (!version.isEmpty())
        source.format += QLatin1Char(' ') + version;

    // The individuals and the unreadable lines, in the order of the file.
    source.items.reserve(qsizetype(individuals.size()) + unreadable.size());
    qsizetype nextUnreadable = 0;
    for (const Individual& person : individuals) {
        while (nextUnreadable < unreadable.size() && unreadable[nextUnreadable].line < person.line)
            source.items.append(unreadable[nextUnreadable++]);
        ImportItem item;
        item.line = person.line;
        item.name = person.name.isEmpty() ? GedcomPersonName(Unescaped(person.given + QLatin1String(" /") +
                                                                       person.surname + QLatin1Char('/')))
                                          : GedcomPersonName(Unescaped(person.name));
        const std::optional<GedcomDate> birth = BirthOf(person);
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
            item.yearKnown = birth->kind == GedcomDate::Day;
            for (const MediaLink& link : person.media) {
                const MediaFile* picture = FirstPicture(link.pointer.isEmpty() ? link.files
                                                                               : mediaRecords.value(link.pointer));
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
    while (nextUnreadable < unreadable.size())
        source.items.append(unreadable[nextUnreadable++]);
    return source;
}

} // namespace almarin
