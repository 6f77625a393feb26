// The GEDCOM reader's lines and records: each line split into its level,
// pointer, tag and value, and the individuals, media records and header
// version gathered from them.

#include "gedcomrecords.h"

#include "importtext.h"

namespace almarin::gedcom {

namespace {

// Values kept (names, dates, file names) grow no longer than this, however
// many GEDCOM 5.5.1 CONC/CONT lines follow.
constexpr qsizetype LongestValue = 4096;
// Levels deeper than this are read as lines but not followed.
constexpr int DeepestLevel = 64;

// What a GEDCOM line holds.
struct GedcomLine {
    // The level stays -1 until parsed; xref, tag and value are views into the line, valid only
    // while its text lives.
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
    // Leading blanks, tabs and a byte-order mark before the level are skipped.
    while (i < n && (line[i] == u' ' || line[i] == u'\t' || line[i] == QChar(0xFEFF)))
        ++i;
    const qsizetype levelStart = i;
    while (i < n && line[i] >= u'0' && line[i] <= u'9')
        ++i;
    // The level is one or two digits and must be followed by a blank; "100 X", or "1" with nothing
    // after it, is no line.
    const std::optional<int> level = NumberOf(line.mid(levelStart, i - levelStart), 2);
    if (!level || i >= n || line[i] != u' ')
        return std::nullopt;
    l.level = *level;
    while (i < n && line[i] == u' ')
        ++i;
    // A cross-reference such as "@I1@" before the tag must be followed by a blank; its view keeps
    // both "@".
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
    // Tags may hold only ASCII letters, digits and underscores.
    for (QChar c : l.tag)
        if (!(c.isLetterOrNumber() || c == u'_') || c.unicode() > 127)
            return std::nullopt;
    // For example, "1 NAME  John" has the value " John".
    if (i < n)
        l.value = line.mid(i + 1);  // one delimiter; the value keeps its blanks
    return l;
}

void AppendValue(QString& target, QStringView value)
{
    // The cut keeps the total length at LongestValue at most.
    if (target.size() < LongestValue)
        target += value.left(LongestValue - target.size());
}

} // namespace

Records ReadRecords(QStringView text)
{
    Records records;
    std::vector<Individual>& individuals = records.individuals;
    QHash<QString, QList<MediaFile>>& mediaRecords = records.mediaRecords;
    QList<ImportItem>& unreadable = records.unreadable;
    QString& version = records.version;

    // Where the lines stand: the tag of each level down to the current one.
    QStringView tags[DeepestLevel + 1];
    // Starting at -1 means the first line read must be level 0; tags[1..depth] then hold the path
    // of the current line.
    int depth = -1;
    enum class Record { Other, Head, Individual, Media } record = Record::Other;
    QList<MediaFile>* mediaFiles = nullptr;  // the files of the OBJE read now
    QString* continued = nullptr;             // the value CONC and CONT lines add to
    int continuedLevel = -1;

    int number = 0;
    bool tooMany = false;
    // number counts every line, blank ones too, so it matches the line numbers of the file.
    ForEachTextLine(text, [&](QStringView raw) {
        ++number;
        if (tooMany || raw.trimmed().isEmpty())
            return;
        // Past either limit the rest of the file is ignored, and ReadGedcomBytes then rejects the
        // file.
        if (unreadable.size() > MostUnreadableLines || qsizetype(individuals.size()) > MostImportRecords) {
            tooMany = true;
            return;
        }
        const std::optional<GedcomLine> parsed = ParseLine(raw);
        // A line that skips a level, such as level 2 right after level 0, is unreadable.
        if (!parsed || parsed->level > depth + 1) {
            ImportItem item;
            item.line = number;
            item.skipped = true;
            item.skip = ImportSkip::Unreadable;
            unreadable.append(item);
            return;
        }
        const GedcomLine& l = *parsed;
        // CONC and CONT extend only the value kept last, and only from one level below it; any
        // other line ends the continuation. CONT adds a line break first.
        if ((l.tag == u"CONC" || l.tag == u"CONT") && continued && l.level == continuedLevel + 1) {
            if (l.tag == u"CONT")
                AppendValue(*continued, u"\n");
            AppendValue(*continued, l.value);
            return;
        }
        continued = nullptr;
        // Returning before depth is set keeps the index inside tags.
        if (l.level > DeepestLevel)
            return;
        depth = l.level;
        tags[depth] = l.tag;
        // For example, "2 DATE" after "1 BIRT" has depth 2 with tags[1] "BIRT" and tags[2] "DATE",
        // so under({BIRT, DATE}) holds; stale deeper tags are never compared.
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
        // Replaces the value of the field and makes it the target of the CONC and CONT lines that
        // follow.
        const auto keep = [&](QString& target) {
            target.clear();
            AppendValue(target, l.value);
            continued = &target;
            continuedLevel = l.level;
        };

        // Each level-0 line starts a record, but only an OBJE with a cross-reference becomes a
        // media record; an INDI line counts as an individual with or without one.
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
                // The key is the xref with its "@" marks, the same form an individual's OBJE
                // pointer has; a repeated xref adds to the same list.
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
                // FORM is taken under FILE or directly under OBJE, and applies to the last file
                // read.
                mediaFiles->last().form = l.value.toString();
            }
            break;
        case Record::Individual: {
            Individual& person = individuals.back();
            if (under({u"NAME"})) {
                // Only the first NAME counts; GIVN and SURN are used only while the NAME value is
                // empty, each the first one met.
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
                // Once private, a person stays private.
                person.isPrivate = person.isPrivate || value.compare(u"privacy", Qt::CaseInsensitive) == 0 ||
                                   value.compare(u"confidential", Qt::CaseInsensitive) == 0;
            } else if (under({u"BIRT"})) {
                // Each BIRT event gets a slot and only its first DATE fills it; a BIRT without a
                // DATE leaves an empty slot, which BirthOf skips.
                person.birthDates.append(QString());
            } else if (under({u"BIRT", u"DATE"}) && !person.birthDates.isEmpty() && person.birthDates.last().isEmpty()) {
                keep(person.birthDates.last());
            } else if (under({u"OBJE"})) {
                MediaLink link;
                // A value starting with "@" points to a media record; otherwise the FILE lines
                // under this OBJE hold its files, and FILE lines under a pointing link are
                // ignored.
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
    return records;
}

} // namespace almarin::gedcom
