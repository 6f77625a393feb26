// The vCard import's cards: lines unfolded, each card's name, birthday and
// photograph, and the persons made of them.

#include "vcard.h"

#include "photoreference.h"
#include "vcardproperty.h"
#include "core/persons/personrecord.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace almarin {

namespace {

using vcard::Components;
using vcard::ParseProperty;
using vcard::Property;
using vcard::QuotedPrintable;
using vcard::TextOf;
using vcard::Utf8Bytes;

QString Tr(const char* text)
{
    return QCoreApplication::translate("VCard", text);
}

// Other properties grow no longer than this when unfolded (RFC 6350 line folding).
constexpr qsizetype LongestLine = 64 * 1024;

// Whether the text is one or more digits (of any number of them).
bool AllDigits(QStringView text)
{
    // "0312" is true; an empty text is false.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Gathers one card's properties between BEGIN and END. The has and seen flags make the first FN, N
// and PHOTO win over later ones.
struct Card {
    int line = 0;
    QString fn, n;
    bool hasFn = false, hasN = false;
    std::optional<VCardDate> birthday;
    bool photoSeen = false;
    QByteArray photoData;
    QString photoFile, photoError;
};

void ReadPhoto(const Property& p, qsizetype tooLongFrom, const QString& folder, const QString& allowed, Card& card)
{
    card.photoSeen = true;
    // A nonzero value is the cap the value outgrew. A cap of 1.5 MiB reads "larger than 1 MB"
    // because of integer division.
    if (tooLongFrom > 0) {
        card.photoError = tooLongFrom >= 1024 * 1024
            ? Tr("the photograph inside is larger than %1 MB").arg(tooLongFrom / (1024 * 1024))
            : Tr("the photograph inside is larger than %1 bytes").arg(tooLongFrom);
        return;
    }
    // Strips whitespace left by unfolding, then decodes strictly. An empty result counts as a
    // failure.
    const auto base64 = [&](QByteArrayView text) {
        QByteArray compact(text.size(), Qt::Uninitialized);
        char* out = compact.data();
        for (char c : text)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                *out++ = c;
        compact.truncate(out - compact.constData());
        auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.isEmpty())
            card.photoError = Tr("the photograph inside cannot be decoded");
        else
            card.photoData = std::move(decoded.decoded);
    };
    if (p.bare("BASE64") || p.bare("B")) {
        base64(p.value);
        return;
    }
    if (p.quotedPrintable()) {
        card.photoData = QuotedPrintable(p.value);
        return;
    }
    const QByteArrayView value = QByteArrayView(p.value).trimmed();
    // The part before the comma must end in ";base64", as in "data:image/jpeg;base64,/9j/...";
    // only the text after the comma is decoded.
    if (value.startsWith("data:")) {
        const qsizetype comma = value.indexOf(',');
        if (comma < 0 || !value.first(comma).endsWith(";base64")) {
            card.photoError = Tr("the photograph inside cannot be decoded");
            return;
        }
        base64(value.sliced(comma + 1));
        return;
    }
    // Any other value is taken as a path or file address and resolved against the import folder
    // and the extra folder.
    const PhotoReference photo = ResolvePhotoReference(folder, TextOf(p), allowed);
    card.photoFile = photo.file;
    card.photoError = photo.error;
}

ImportItem ItemOf(Card& card)
{
    ImportItem item;
    item.line = card.line;
    // FN wins when it has non-blank text, and simplified collapses the spaces inside it.
    if (card.hasFn && !card.fn.trimmed().isEmpty()) {
        item.name = card.fn.simplified();
    } else if (card.hasN) {
        const QStringList parts = Components(card.n);
        // family; given; additional; prefixes; suffixes
        QStringList name{parts.value(1), parts.value(2), parts.value(0)};
        name.removeAll(QString());
        item.name = name.join(QLatin1Char(' ')).simplified();
    }
    // The photograph reaches the item only when the person is imported. A skipped card carries
    // none.
    if (!card.birthday) {
        item.skipped = true;
        item.skip = ImportSkip::NoBirthDate;
    } else if (card.birthday->kind != VCardDate::Day && card.birthday->kind != VCardDate::NoYear) {
        item.skipped = true;
        item.skip = card.birthday->kind == VCardDate::Inexact ? ImportSkip::InexactDate : ImportSkip::UnreadDate;
    } else {
        item.date = card.birthday->date;
        item.yearKnown = card.birthday->kind == VCardDate::Day;
        item.photoData = std::move(card.photoData);
        item.photoFile = card.photoFile;
        item.photoError = card.photoError;
    }
    return item;
}

} // namespace

VCardDate ReadVCardDate(QStringView text)
{
    VCardDate result;
    // Any time part from "T" onward is dropped before the date is read.
    text = text.trimmed();
    if (const qsizetype t = text.indexOf(QLatin1Char('T')); t >= 0)
        text = text.left(t);
    if (text.startsWith(QLatin1String("--"))) {
        // "--MMDD" or "--MM-DD"; "--MM" is a month alone
        const QString rest = text.mid(2).toString().remove(QLatin1Char('-'));
        if (!AllDigits(rest))
            return result;
        // "--03" is a month alone; "--0312" is March 12 in PlaceholderYear. An impossible day such
        // as "--1332" leaves the result with its default kind.
        if (rest.size() == 2) {
            result.kind = VCardDate::Inexact;
        } else if (rest.size() == 4) {
            const QDate date(PlaceholderYear, rest.left(2).toInt(), rest.mid(2).toInt());
            if (date.isValid()) {
                result.kind = VCardDate::NoYear;
                result.date = date;
            }
        }
        return result;
    }
    const QString digits = text.toString().remove(QLatin1Char('-'));
    if (!AllDigits(digits))
        return result;
    const bool dashed = text.contains(QLatin1Char('-'));
    // "1985" or "1985-03" give Inexact. An undashed "198503" is not taken as a month; it fails the
    // 8-digit check below.
    if (digits.size() == 4 || (digits.size() == 6 && dashed)) {
        result.kind = VCardDate::Inexact;
        return result;
    }
    // A dashed date must be exactly YYYY-MM-DD, so "198-503-12" is refused although it has 8
    // digits.
    if (digits.size() != 8 || (dashed && (text.size() != 10 || text[4] != u'-' || text[7] != u'-')))
        return result;
    const QDate date(digits.left(4).toInt(), digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt());
    if (date.isValid()) {
        result.kind = VCardDate::Day;
        result.date = date;
    }
    return result;
}

bool LooksLikeVCard(QByteArrayView start)
{
    QString encoding;
    QByteArray converted;
    // Only the first 256 bytes are converted. A second, uppercased comparison makes the test
    // ignore case.
    const QByteArrayView bytes = Utf8Bytes(start.first(std::min<qsizetype>(start.size(), 256)), &encoding, converted);
    return bytes.trimmed().startsWith("BEGIN:VCARD") || bytes.trimmed().toByteArray().toUpper().startsWith("BEGIN:VCARD");
}

ImportSource ReadVCardBytes(QByteArrayView input, const QString& folder, const ImportOptions& options,
                            qsizetype largestPhoto)
{
    ImportSource source;
    source.byRecord = true;
    source.format = QStringLiteral("vCard");
    QString encoding;
    QByteArray converted;
    // The whole input is converted to UTF-8 first, and the encoding found is reported in the
    // source.
    const QByteArrayView bytes = Utf8Bytes(input, &encoding, converted);
    source.encoding = encoding;
    if (!LooksLikeVCard(bytes)) {
        source.read = FileResult::Failure(Tr("it is not a vCard file (it does not begin with \"BEGIN:VCARD\")"));
        return source;
    }

    std::optional<Card> card;
    // Holds the logical line being unfolded. logicalLine is its first physical line, and cap is
    // the limit for the property it began.
    QByteArray logical;   // the property being unfolded
    int logicalLine = 0;
    bool tooLong = false;
    bool softBreak = false;  // quoted-printable line ending in "="
    bool quotedPrintable = false;
    qsizetype cap = LongestLine;

    int unreadableLines = 0;
    const auto finishCard = [&] {
        if (card)
            source.items.append(ItemOf(*card));
        card.reset();
    };
    // Each unreadable line becomes a skipped item and counts toward MostUnreadableLines.
    const auto unreadable = [&](int line) {
        ++unreadableLines;
        ImportItem item;
        item.line = line;
        item.skipped = true;
        item.skip = ImportSkip::Unreadable;
        source.items.append(item);
    };
    const auto handle = [&] {
        // Empty lines are ignored, but a property that was cut to its name still reaches ReadPhoto
        // so that its size can be reported.
        if (logical.isEmpty() && !tooLong)
            return;
        const std::optional<Property> p = ParseProperty(logical);
        if (!p) {
            unreadable(logicalLine);
            return;
        }
        // A BEGIN while a card is open closes that card first.
        if (p->name == "BEGIN" && p->value.trimmed().compare("VCARD", Qt::CaseInsensitive) == 0) {
            finishCard();  // a card without its END
            card.emplace();
            card->line = logicalLine;
            return;
        }
        // A property outside any card is counted as unreadable.
        if (!card) {
            unreadable(logicalLine);
            return;
        }
        if (p->name == "END") {
            finishCard();
        } else if (p->name == "FN" && !card->hasFn) {
            card->hasFn = true;
            card->fn = Components(TextOf(*p)).join(QLatin1Char(';'));
        } else if (p->name == "N" && !card->hasN) {
            card->hasN = true;
            card->n = TextOf(*p);
        } else if (p->name == "BDAY" && !card->birthday) {
            VCardDate date = ReadVCardDate(TextOf(*p));
            // Some address books write a year they mean as none.
            const QByteArray omitted = p->param("X-APPLE-OMIT-YEAR");
            // BDAY 1604-03-12 with X-APPLE-OMIT-YEAR=1604 becomes a birthday on March 12 without a
            // year.
            if (date.kind == VCardDate::Day && !omitted.isEmpty() && omitted.toInt() == date.date.year())
                date = {VCardDate::NoYear, QDate(PlaceholderYear, date.date.month(), date.date.day())};
            card->birthday = date;
        } else if (p->name == "PHOTO" && !card->photoSeen) {
            ReadPhoto(*p, tooLong ? cap : 0, folder, options.extraPhotoFolder, *card);
        }
    };

    const qsizetype size = bytes.size();
    const char* data = bytes.constData();
    qsizetype start = 0;
    int number = 0;
    while (start < size) {
        // The limits are checked before each line. Once one is passed, reading stops and the check
        // after the loop clears the items.
        if (unreadableLines > MostUnreadableLines || source.items.size() > MostImportRecords)
            break;
        qsizetype end = start;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        // One line end: LF, CR LF, CR, or the CR CR LF some phones write.
        qsizetype next = end;
        // "A\r\r\nB" has one line end. In "A\r\rB", next falls back to end+1, so the second CR
        // ends an empty line.
        while (next < size && data[next] == '\r')
            ++next;
        if (next < size && data[next] == '\n')
            ++next;
        else if (next > end + 1)
            next = end + 1;  // CR CR without LF: two line ends
        else if (next == end)
            next = end + 1;
        const QByteArrayView line(data + start, end - start);
        ++number;
        // A continuation begins with a space or tab, and only after a property has started. That
        // first whitespace character is dropped.
        const bool folded = !line.isEmpty() && (line[0] == ' ' || line[0] == '\t') && logicalLine > 0;
        if (folded || softBreak) {
            const QByteArrayView more = folded ? line.sliced(1) : line;
            // A quoted-printable soft break loses its "=" before the next line is joined.
            if (softBreak)
                logical.chop(1);
            // Once the cap is passed, further pieces are dropped and tooLong stays set until the
            // next property.
            if (logical.size() + more.size() > cap)
                tooLong = true;
            else
                logical += more;
        } else {
            handle();
            logical = line.toByteArray();
            logicalLine = number;
            tooLong = false;
            const qsizetype colon = logical.indexOf(':');
            // The name is the text before the colon and the first ";", uppercased, so a grouped
            // "item1.PHOTO" also gets the photo cap.
            const QByteArray head = logical.left(colon < 0 ? logical.size() : colon).toUpper();
            const QByteArray name = head.left(head.indexOf(';') < 0 ? head.size() : head.indexOf(';'));
            cap = name == "PHOTO" || name.endsWith(".PHOTO") ? largestPhoto : LongestLine;
            quotedPrintable = head.contains("QUOTED-PRINTABLE");
            // An oversized single line keeps only the part up to its colon, so the property can
            // still be parsed and its size reported.
            if (logical.size() > cap) {
                logical.truncate(colon < 0 ? 0 : colon + 1);
                tooLong = true;
            }
        }
        softBreak = quotedPrintable && logical.endsWith('=');
        start = next;
    }
    // The last property and a card without END are still taken.
    handle();
    finishCard();
    // Too many unreadable lines or cards drop every item and fail the read.
    if (unreadableLines > MostUnreadableLines) {
        source.items.clear();
        source.read = FileResult::Failure(Tr("more than %1 lines cannot be read as vCard").arg(MostUnreadableLines));
    } else if (source.items.size() > MostImportRecords) {
        source.items.clear();
        source.read = FileResult::Failure(Tr("the file holds more than %1 cards").arg(MostImportRecords));
    }
    return source;
}

} // namespace almarin
