#include "eventmain/pages/visibletext.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>

namespace almarin {

namespace {

// Characters shaped after the last one measured, so the shaping of the
// characters before them is the same as in the whole text.
constexpr qsizetype ShapingContext = 16;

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
    bool afterJoiner = false;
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

// What the characters mean for the order a text is laid out in.
enum class Flow {
    LeftToRight,  // none is right to left, an Arabic number or a direction control
    Letter,       // as LeftToRight, and one is a left-to-right letter
    Other,
};

// Characters that lay out strictly left to right in a left-to-right
// paragraph whatever follows them: a text up to any point among them keeps
// its place when the rest is left off.
Flow FlowOf(QStringView text)
{
    Flow flow = Flow::LeftToRight;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = 1;
        switch (QChar::direction(CodePointAt(text, at, length))) {
        case QChar::DirL:
            flow = Flow::Letter;
            break;
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return Flow::Other;
        default:
            break;
        }
        at += length;
    }
    return flow;
}

// Whether the first character that sets a paragraph's direction is a
// left-to-right letter, looking no further than `text`.
bool FirstStrongIsLetter(QStringView text)
{
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = 1;
        switch (QChar::direction(CodePointAt(text, at, length))) {
        case QChar::DirL:
            return true;
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
        at += length;
    }
    return false;
}

} // namespace

QStringView DrawableText(QStringView text)
{
    return text.first(PairSafe(text, std::min(text.size(), MaxDrawnText)));
}

qsizetype VisibleTextLength(QStringView text, const QFont& font, const QPaintDevice* device, qreal width,
                            Qt::LayoutDirection direction)
{
    if (text.size() <= ShortText)
        return text.size();
    const qsizetype bounded = DrawableText(text).size();
    if (direction == Qt::RightToLeft)
        return bounded;

    // Measure longer and longer starts of the text until one reaches past the
    // visible width by a margin that holds any glyph's overhang and what
    // shaping at the cut may change; twice the characters each time, so all
    // the measuring costs about as much as drawing what is kept.
    const QFontMetricsF metrics(font, device);
    const qreal reach = std::max<qreal>(width, 0) + 4 * metrics.height() + 4;
    bool letter = false;
    qsizetype checked = 0;
    for (qsizetype n = 2 * ShortText;; n *= 2) {
        n = PairSafe(text, std::min(n, bounded));
        const Flow flow = FlowOf(text.sliced(checked, n - checked));
        if (flow == Flow::Other)
            return bounded;
        letter = letter || flow == Flow::Letter;
        checked = n;
        if (n == text.size())
            return n;
        if (metrics.horizontalAdvance(text.first(n).toString()) >= reach)
            break;
        if (n == bounded)
            return n;  // characters without width: only bounded
    }
    // A paragraph of no set direction takes that of its first letter of a
    // direction: the whole text's must be left to right, as the kept part's is.
    if (direction != Qt::LeftToRight && !letter && !FirstStrongIsLetter(text.sliced(checked, bounded - checked)))
        return bounded;
    return ClusterEnd(text, std::min(checked + ShapingContext, bounded), bounded);
}

} // namespace almarin
