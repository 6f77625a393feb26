#include "visibletext.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>

// How the cut keeps the pixels. The text engine orders a line by the levels of
// the bidirectional algorithm: in a left-to-right paragraph, left-to-right
// letters are on the lowest level, so everything before such a letter lies
// left of it and everything after it right of it, whatever lies between; in a
// right-to-left paragraph the same holds for right-to-left letters, the other
// way round. A letter of the paragraph's direction whose left edge is past the
// visible width therefore lets everything on its far side go. Leaving it off
// (or keeping it as the first character) changes the level of nothing that is
// kept: a strong letter ends every look back and forward that the algorithm's
// rules make, and the end of the paragraph is of the same direction.
//
// Where no such letter is near the edge, the edge lies in a run of the other
// direction, which is drawn the other way round: in a left-to-right paragraph
// a right-to-left run shows its end at its left, in a right-to-left paragraph
// a left-to-right run shows its start. The cut keeps the run's visible end and
// the text on the near side of it, and leaves out the run's middle between two
// of its own letters, which the run draws out of sight.

namespace almarin {

namespace {

// Characters measured past the one that reaches the edge, so the shaping of
// the characters before them is the same as in the whole text.
constexpr qsizetype ShapingContext = 16;

enum class Bidi { L, R, AL, EN, AN, Weak, Neutral, Control };

// The largest end at or before `at` that does not split a surrogate pair.
qsizetype PairSafe(QStringView text, qsizetype at)
{
    if (at > 0 && at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
        return at - 1;
    return at;
}

char32_t CodePointAt(QStringView text, qsizetype at, qsizetype& length)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(c, text[at + 1]);
    }
    length = 1;
    return c.unicode();
}

// Whether a character is of a script of its own: characters of all scripts
// (blanks, signs, digits, marks) take the script of the one before them, or
// at the start of the text that of the first character with one.
bool HasScript(char32_t u)
{
    const QChar::Script script = QChar::script(u);
    return script != QChar::Script_Common && script != QChar::Script_Inherited && script != QChar::Script_Unknown;
}

// The script of the first character of `text` with one; Script_Unknown when none.
QChar::Script FirstScript(QStringView text)
{
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = 1;
        const char32_t u = CodePointAt(text, at, length);
        if (HasScript(u))
            return QChar::script(u);
        at += length;
    }
    return QChar::Script_Unknown;
}

Bidi BidiOf(char32_t u)
{
    switch (QChar::direction(u)) {
    case QChar::DirL: return Bidi::L;
    case QChar::DirR: return Bidi::R;
    case QChar::DirAL: return Bidi::AL;
    case QChar::DirEN: return Bidi::EN;
    case QChar::DirAN: return Bidi::AN;
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirNSM:
    case QChar::DirBN: return Bidi::Weak;
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI: return Bidi::Control;
    default: return Bidi::Neutral;
    }
}

// The class of the character that starts at `at` (a low surrogate is the
// second half of its pair: Weak, never a letter). Names of millions of
// characters are looked through: the first plane's classes are kept in a table.
Bidi BidiAt(QStringView text, qsizetype at)
{
    static const std::array<Bidi, 0x10000> firstPlane = [] {
        std::array<Bidi, 0x10000> classes;
        for (char32_t u = 0; u < 0x10000; ++u)
            classes[u] = BidiOf(u);
        return classes;
    }();
    const QChar c = text[at];
    if (!c.isSurrogate())
        return firstPlane[c.unicode()];
    if (c.isLowSurrogate() && at > 0 && text[at - 1].isHighSurrogate())
        return Bidi::Weak;
    qsizetype length = 1;
    return BidiOf(CodePointAt(text, at, length));
}

// The embedding, override and isolate controls, all in the first plane.
bool IsControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

bool HasControl(QStringView text)
{
    return std::any_of(text.begin(), text.end(), IsControl);
}

// Pairs of brackets take their direction from what lies between their ends,
// and the text engine matches them as the bidirectional algorithm does: a
// closing bracket closes the nearest open one of its kind and all opened
// after it. With more than 63 open at a time no pair is matched at all.
struct PairScan {
    bool crosses = false;   // a pair has one end before a boundary, the other at or after it
    bool overflows = false;  // too many open at a time: no pairs
};

PairScan ScanPairs(QStringView text, std::initializer_list<qsizetype> boundaries)
{
    struct Open {
        char32_t closer;
        qsizetype at;
    };
    constexpr int MaxDepth = 63;
    Open stack[MaxDepth];
    int depth = 0;
    PairScan scan;
    const auto canonical = [](char32_t u) { return u == 0x3009 ? char32_t(0x232A) : u; };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        // Below U+0F3A only ( ) [ ] { } are brackets.
        if (c < 0x0F3A && c != '(' && c != ')' && c != '[' && c != ']' && c != '{' && c != '}')
            continue;
        const QChar::Category category = QChar::category(char32_t(c));
        if (category != QChar::Punctuation_Open && category != QChar::Punctuation_Close)
            continue;  // all brackets are in the first plane
        const char32_t mirror = QChar::mirroredChar(char32_t(c));
        if (mirror == c)
            continue;
        if (category == QChar::Punctuation_Open) {
            if (depth == MaxDepth) {
                scan.overflows = true;
                return scan;
            }
            stack[depth++] = {canonical(mirror), at};
            continue;
        }
        for (int k = depth - 1; k >= 0; --k) {
            if (stack[k].closer != canonical(c))
                continue;
            for (qsizetype b : boundaries)
                scan.crosses = scan.crosses || (stack[k].at < b && b <= at);
            depth = k;
            break;
        }
    }
    return scan;
}

// Whether `kept`, made of `text` by leaving out what lies between the
// boundaries, has the brackets' pairs of the whole text among its characters,
// and, when it begins with the text's start, gives the characters before the
// first with a script of its own the same script.
bool SamePairs(QStringView text, const QString& kept, std::initializer_list<qsizetype> boundaries, bool fromStart)
{
    if (fromStart && FirstScript(kept) != FirstScript(text))
        return false;
    const PairScan whole = ScanPairs(text, boundaries);
    if (!whole.overflows && whole.crosses)
        return false;
    return ScanPairs(kept, {}).overflows == whole.overflows;
}

// What is drawn together with the character before it: combining marks,
// joiners, variation selectors, skin tone modifiers and tags.
bool JoinsThePrevious(char32_t u)
{
    switch (QChar::category(u)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        break;
    }
    return u == 0x200C || u == 0x200D || (u >= 0xFE00 && u <= 0xFE0F) || (u >= 0xE0100 && u <= 0xE01EF)
        || (u >= 0x1F3FB && u <= 0x1F3FF) || (u >= 0xE0020 && u <= 0xE007F);
}

// The end of the character that ends at `at`, with what joins it; never past `limit`.
qsizetype ClusterEnd(QStringView text, qsizetype at, qsizetype limit)
{
    limit = std::min(limit, text.size());
    at = std::min(at, limit);
    bool afterJoiner = at > 0 && text[at - 1] == QChar(0x200D);
    while (at < limit) {
        if (text[at].isLowSurrogate()) {
            ++at;
            continue;
        }
        qsizetype length = 1;
        const char32_t u = CodePointAt(text, at, length);
        if (!afterJoiner && !JoinsThePrevious(u))
            break;
        afterJoiner = u == 0x200D;  // a zero width joiner joins the next character too
        at += length;
    }
    return PairSafe(text, std::min(at, limit));
}

// Whether a letter of class `want` (R also stands for AL) starts a character
// at `at`: not joined to the character before it.
bool IsSeparator(QStringView text, qsizetype at, Bidi want)
{
    const Bidi bidi = BidiAt(text, at);
    if (want == Bidi::R ? (bidi != Bidi::R && bidi != Bidi::AL) : bidi != want)
        return false;
    qsizetype length = 1;
    const char32_t u = CodePointAt(text, at, length);
    return HasScript(u) && !JoinsThePrevious(u) && (at == 0 || text[at - 1] != QChar(0x200D));
}

// The first separator of `want` in [from, to), or -1.
qsizetype FirstSeparator(QStringView text, qsizetype from, qsizetype to, Bidi want)
{
    for (qsizetype at = std::max<qsizetype>(from, 0); at < to; ++at)
        if (IsSeparator(text, at, want))
            return at;
    return -1;
}

// The last separator of `want` in [from, to), or -1.
qsizetype LastSeparator(QStringView text, qsizetype from, qsizetype to, Bidi want)
{
    for (qsizetype at = std::min(to, text.size()) - 1; at >= std::max<qsizetype>(from, 0); --at)
        if (IsSeparator(text, at, want))
            return at;
    return -1;
}

class Measure {
public:
    Measure(const QFont& font, const QPaintDevice* device) : m_metrics(font, device) {}
    qreal operator()(QStringView piece) const { return m_metrics.horizontalAdvance(piece.toString()); }
    qreal height() const { return m_metrics.height(); }

private:
    QFontMetricsF m_metrics;
};

QString StartBound(QStringView text)
{
    return DrawableText(text).toString();
}

QString EndBound(QStringView text)
{
    return text.sliced(PairSafe(text, std::max<qsizetype>(0, text.size() - MaxDrawnText))).toString();
}

// A text whose cut is not sure to keep its pixels: drawn whole while that
// costs little, else bounded at the end that shows.
std::optional<QString> Unsure(QStringView text, bool startShows)
{
    if (text.size() <= 4 * MaxDrawnText)
        return std::nullopt;
    return startShows ? StartBound(text) : EndBound(text);
}

std::optional<QString> Whole(QStringView text)
{
    if (text.size() > 2 * MaxDrawnText)
        return StartBound(text);
    return std::nullopt;
}

// A left-to-right paragraph: the start of the text shows.
std::optional<QString> CutLeftToRight(QStringView text, const Measure& width, qreal reach)
{
    const qsizetype n = text.size();
    qsizetype pos = 0;  // [0, pos) is drawn whole and narrower than the reach
    for (;;) {
        // A run of left-to-right letters and of what takes their level, from
        // pos: grow the text until it reaches past the edge or a character
        // of the other direction starts a run of it.
        qsizetype group = -1;
        qsizetype end = pos;
        for (qsizetype step = 2 * ShortText;; step *= 2) {
            const qsizetype next = PairSafe(text, std::min(n, pos + step));
            for (qsizetype at = end; at < next && group < 0; ++at) {
                switch (BidiAt(text, at)) {
                case Bidi::Control: return StartBound(text);
                case Bidi::R:
                case Bidi::AL:
                case Bidi::AN: group = at; break;
                default: break;
                }
            }
            if (group >= 0)
                break;
            end = next;
            if (end == n)
                return Whole(text);
            if (width(text.first(end)) >= reach) {
                QString kept = text.first(ClusterEnd(text, end + ShapingContext, n)).toString();
                // Only left-to-right letters and what takes their level from
                // the start: no pair of brackets changes that, but runs of
                // the other direction before them could change.
                if (pos > 0)
                    return SamePairs(text, kept, {kept.size()}, true) ? std::optional(kept) : Unsure(text, true);
                // Blanks, signs and digits before the first character with a
                // script take its script: a kept start without one gets it at
                // its end, out of sight.
                if (FirstScript(kept) == QChar::Script_Unknown) {
                    for (qsizetype at = kept.size(); at < n;) {
                        qsizetype length = 1;
                        if (HasScript(CodePointAt(text, at, length))) {
                            kept.append(text.sliced(at, length));
                            break;
                        }
                        at += length;
                    }
                }
                return kept;
            }
            if (end >= MaxDrawnText)
                return StartBound(text);  // characters without width
        }
        if (width(text.first(group)) >= reach) {
            QString kept = text.first(group).toString();
            if (!SamePairs(text, kept, {group}, true))
                return Unsure(text, true);
            return kept;
        }

        // The run of the other direction: it lasts until the next
        // left-to-right letter `next`, and ends with its last character of a
        // direction (or a number), and what joins that, as the algorithm's
        // rules for weak characters make them.
        // Numbers before its first right-to-left letter (after a number of
        // its own) follow the left-to-right letter before them, and end it.
        qsizetype next = group;
        for (bool letter = false; next < n; ++next) {
            const Bidi bidi = BidiAt(text, next);
            if (bidi == Bidi::Control)
                return StartBound(text);
            if (bidi == Bidi::L)
                break;
            letter = letter || bidi == Bidi::R || bidi == Bidi::AL;
            if (bidi == Bidi::EN && !letter)
                break;
        }
        qsizetype last = next - 1;
        while (last > group && BidiAt(text, last) != Bidi::R && BidiAt(text, last) != Bidi::AL
               && BidiAt(text, last) != Bidi::EN && BidiAt(text, last) != Bidi::AN)
            --last;
        qsizetype runEnd = last + 1;
        while (runEnd < next && (text[runEnd].isLowSurrogate() || BidiAt(text, runEnd) == Bidi::Weak))
            ++runEnd;
        runEnd = ClusterEnd(text, runEnd, next);

        // Its end shows first: measure longer and longer ends of it until one
        // fills what the text before it leaves.
        const qreal before = width(text.first(group));
        qsizetype from = runEnd;
        bool fills = false;
        for (qsizetype step = 2 * ShortText;; step *= 2) {
            from = PairSafe(text, std::max(group, runEnd - step));
            if (before + width(text.sliced(from, runEnd - from)) >= reach) {
                fills = true;
                break;
            }
            if (from == group)
                break;
        }
        if (!fills) {
            // Drawn whole: the text goes on after the run.
            pos = runEnd;
            if (pos >= 2 * MaxDrawnText)
                return StartBound(text);
            continue;
        }
        // The run is drawn from its end back to a right-to-left letter past
        // the edge; the rest of the run lies right of that letter.
        const qsizetype keptEnd = ClusterEnd(text, std::min(next, runEnd + ShapingContext), next);
        qsizetype cut = LastSeparator(text, group, from - ShapingContext + 1, Bidi::R);
        // At one of the letters there that no pair of brackets reaches across.
        for (int tries = 0; tries < 8 && cut > group; ++tries) {
            if (runEnd - cut > 2 * MaxDrawnText)
                return StartBound(text);
            QString kept = text.first(group).toString().append(text.sliced(cut, keptEnd - cut));
            if (SamePairs(text, kept, {group, cut, keptEnd, next}, true))
                return kept;
            cut = LastSeparator(text, group, cut, Bidi::R);
        }
        if (cut > group)
            return Unsure(text, true);
        // Kept from its start.
        if (keptEnd - group > 2 * MaxDrawnText)
            return StartBound(text);  // a run of numbers: nothing to cut it by
        if (keptEnd == n)
            return Whole(text);
        QString kept = text.first(keptEnd).toString();
        if (!SamePairs(text, kept, {keptEnd, next}, true))
            return Unsure(text, true);
        return kept;
    }
}

// A right-to-left paragraph: the end of the text shows.
std::optional<QString> CutRightToLeft(QStringView text, const Measure& width, qreal reach)
{
    const qsizetype n = text.size();
    if (HasControl(text))
        return EndBound(text);
    // Longer and longer ends of the text until one reaches past the edge.
    qsizetype start = n;
    for (qsizetype step = 2 * ShortText;; step *= 2) {
        start = PairSafe(text, std::max<qsizetype>(0, n - step));
        if (start == 0)
            return Whole(text);
        if (width(text.sliced(start)) >= reach)
            break;
        if (n - start >= MaxDrawnText)
            return EndBound(text);  // characters without width
    }
    const auto Suffix = [&](qsizetype at) -> std::optional<QString> {
        QString kept = text.sliced(at).toString();
        if (!SamePairs(text, kept, {at}, at == 0))
            return Unsure(text, false);
        return kept;
    };
    // A right-to-left letter near it: what lies before it is right of it.
    const qsizetype nearEnd = start - ShapingContext;
    for (qsizetype at = nearEnd; at >= 0 && at >= nearEnd - 4 * ShortText; --at)
        if (IsSeparator(text, at, Bidi::R))
            return Suffix(at);
    // One further away, when what lies between cannot be cut (see below).
    const auto further = [&]() -> std::optional<QString> {
        for (qsizetype at = nearEnd; at >= 0 && at >= n - 2 * MaxDrawnText; --at)
            if (IsSeparator(text, at, Bidi::R))
                return Suffix(at);
        return EndBound(text);
    };

    // None: the edge falls in a long stretch without right-to-left letters.
    // Its left-to-right letters lie on one run, drawn from its start; the run
    // is kept from its start past the edge, and from its last letter on.
    qsizetype stretchStart = std::clamp<qsizetype>(start - ShapingContext, 0, n - 1);
    while (stretchStart > 0 && !IsSeparator(text, stretchStart - 1, Bidi::R))
        --stretchStart;
    qsizetype stretchEnd = stretchStart;
    while (stretchEnd < n && !IsSeparator(text, stretchEnd, Bidi::R))
        ++stretchEnd;
    const qsizetype first = FirstSeparator(text, stretchStart, stretchEnd, Bidi::L);
    if (first < 0)
        return further();
    const qsizetype last = LastSeparator(text, first, stretchEnd, Bidi::L);
    for (qsizetype at = first; at < last; ++at) {
        const Bidi bidi = BidiAt(text, at);
        if (bidi == Bidi::R || bidi == Bidi::AL || bidi == Bidi::AN)
            return further();  // of another level among the letters
    }
    qsizetype hole = last;
    for (qsizetype step = 2 * ShortText;; step *= 2) {
        const qsizetype to = PairSafe(text, std::min(last, first + step));
        if (width(text.sliced(first, to - first)) >= reach) {
            const qsizetype h = FirstSeparator(text, to + ShapingContext, last, Bidi::L);
            if (h >= 0)
                hole = h;
            break;
        }
        if (to == last)
            break;
    }
    const qsizetype keptStart = stretchStart > 0 ? stretchStart - 1 : 0;  // with the letter before the stretch
    if (hole == last) {
        if (n - keptStart > 2 * MaxDrawnText)
            return further();
        if (keptStart == 0)
            return std::nullopt;
        QString kept = text.sliced(keptStart).toString();
        if (!SamePairs(text, kept, {keptStart, first}, false))
            return Unsure(text, false);
        return kept;
    }
    // The run is taken up again at one of its last letters that no pair of
    // brackets reaches across (a name ending "(Jr.)" is taken up before it).
    qsizetype resume = last;
    for (int tries = 0; tries < 8 && resume > hole; ++tries) {
        if ((hole - keptStart) + (n - resume) > 2 * MaxDrawnText)
            return further();
        QString kept = text.sliced(keptStart, hole - keptStart).toString().append(text.sliced(resume));
        if (SamePairs(text, kept, {keptStart, first, hole, resume}, keptStart == 0))
            return kept;
        resume = LastSeparator(text, hole + 1, resume, Bidi::L);
    }
    return Unsure(text, false);
}

} // namespace

QStringView DrawableText(QStringView text)
{
    return text.first(PairSafe(text, std::min(text.size(), MaxDrawnText)));
}

std::optional<QString> VisibleText(QStringView text, const QFont& font, const QPaintDevice* device, qreal width,
                                   Qt::LayoutDirection direction)
{
    if (text.size() <= ShortText)
        return std::nullopt;
    if (direction == Qt::LayoutDirectionAuto) {
        // The paragraph takes the direction of its first letter.
        direction = Qt::LeftToRight;
        for (qsizetype at = 0; at < text.size(); ++at) {
            const Bidi bidi = BidiAt(text, at);
            if (bidi == Bidi::Control)
                return StartBound(text);
            if (bidi == Bidi::L)
                break;
            if (bidi == Bidi::R || bidi == Bidi::AL) {
                direction = Qt::RightToLeft;
                break;
            }
        }
    }
    // Past the edge by a margin that holds any glyph's overhang and what the
    // shaping at a cut may change.
    const Measure measure(font, device);
    const qreal reach = std::max<qreal>(width, 0) + 4 * measure.height() + 4;
    if (direction == Qt::RightToLeft)
        return CutRightToLeft(text, measure, reach);
    return CutLeftToRight(text, measure, reach);
}

} // namespace almarin
