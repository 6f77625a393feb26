/*
 * Turns an ImportSummary into a one-line status text and a multi-line details text, and shows them
 * in a bar with a show button and a close button. ImportSummaryText joins its figures with " · ",
 * and fitText() later splits the line at exactly those separators to break it to the label's
 * width. The details become the tool tip of both the label and the bar. showSummary() stores the
 * summary so that retranslate() can rebuild both texts in another language.
 */
#include "importsummary.h"

#include "core/texts/texts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace almarin {

namespace {

// At most this many lines, names or photographs are listed in the details.
constexpr int ListedAtMost = 20;

// Puts the count in place of each literal %1, leaving any other markers as they are; for example,
// "%1 added" with 5 gives "5 added".
QString Count(const QString& text, int count)
{
    return QString(text).replace(QLatin1String("%1"), QString::number(count));
}

// Lists at most ListedAtMost items and adds one "…" entry when there are more; for example, 25
// skipped lines give the first 20 numbers, then "…". An empty list gives an empty string.
template <typename List, typename Show>
QString Listed(const List& list, Show show, const QString& separator)
{
    QStringList shown;
    for (qsizetype i = 0; i < list.size() && i < ListedAtMost; ++i)
        shown << show(list[i]);
    if (list.size() > ListedAtMost)
        shown << QStringLiteral("…");
    return shown.join(separator);
}

// The texts of the reasons records were skipped for, in ImportSkip's order
// (a Line is counted by importSkipped).
QList<QString> SkipTexts(const Texts& texts)
{
    // Callers index this list by reason number, so its order must match the ImportSkip values.
    return {texts.importSkipped, texts.importNoBirth,    texts.importInexact, texts.importBadDate,
            texts.importUnreadable, texts.importDeceased, texts.importPrivate};
}

QString SkippedName(const SkippedItem& item)
{
    // A record with no name shows only its line number, such as "#12"; one with a name shows "name
    // (#12)".
    return item.name.isEmpty() ? QStringLiteral("#%1").arg(item.line)
                               : QStringLiteral("%1 (#%2)").arg(item.name).arg(item.line);
}

} // namespace

QString ImportSummaryText(const ImportSummary& s, const Texts& texts)
{
    QStringList parts{Count(texts.importAdded, s.added), Count(texts.importPresent, s.present)};
    // Without reasons per record, skipped lines and unread dates are always listed, even at zero.
    // With them, only reasons that occurred and a nonzero unread count appear.
    if (!s.byRecord) {
        parts << Count(texts.importSkipped, s.skipped) << Count(texts.importUnread, s.unreadDates);
    } else {
        const QList<QString> skipTexts = SkipTexts(texts);
        for (int reason = 0; reason < ImportSkipCount; ++reason)
            if (s.skippedFor[reason] > 0)
                parts << Count(skipTexts[reason], s.skippedFor[reason]);
        if (s.unreadDates > 0)
            parts << Count(texts.importUnread, s.unreadDates);
    }
    // The photographs figure appears once any photo was copied or failed, so a run with only
    // failures shows a copied count of 0 beside them.
    if (s.photosCopied > 0 || s.photoProblems > 0)
        parts << Count(texts.importPhotos, s.photosCopied);
    if (s.photoProblems > 0)
        parts << Count(texts.importPhotoFail, s.photoProblems);
    QString line = s.file + QStringLiteral(": ") + parts.join(QStringLiteral(" · "));
    // The stopped note is appended without the " · " separator, so fitText() keeps it on the line
    // with the last figure.
    if (s.stopped)
        line += QStringLiteral(". ") + texts.importStopped;
    return line;
}

QString ImportSummaryDetails(const ImportSummary& s, const Texts& texts)
{
    // With no format the kind is the encoding alone; otherwise it is the format and the encoding,
    // separated by a comma.
    const QString kind = s.format.isEmpty() ? s.encoding : s.format + QStringLiteral(", ") + s.encoding;
    QStringList lines{s.file + QStringLiteral(" (") + kind + QLatin1Char(')')};
    const QString indent = QStringLiteral("    ");
    if (s.byRecord) {
        const QList<QString> skipTexts = SkipTexts(texts);
        for (int reason = 0; reason < ImportSkipCount; ++reason) {
            // Reasons with no skips, and the Line reason, get no entry in the details.
            if (s.skippedFor[reason] == 0 || ImportSkip(reason) == ImportSkip::Line)
                continue;
            QList<SkippedItem> items;
            // The items for this reason are picked out of the single skippedItems list by their
            // skip value.
            for (const SkippedItem& item : s.skippedItems)
                if (int(item.skip) == reason)
                    items << item;
            lines << Count(skipTexts[reason], s.skippedFor[reason]);
            lines << indent + Listed(items, SkippedName, QStringLiteral(", "));
        }
    } else if (s.skipped > 0) {
        lines << Count(texts.importSkipped, s.skipped);
        lines << indent + Listed(s.skippedLines, [](int line) { return QString::number(line); }, QStringLiteral(", "));
    }
    if (s.unreadDates > 0) {
        lines << Count(texts.importUnread, s.unreadDates);
        lines << indent + Listed(s.unreadDateNames, [](const QString& name) { return name; }, QStringLiteral(", "));
    }
    if (s.photoProblems > 0) {
        lines << Count(texts.importPhotoFail, s.photoProblems);
        // Photo failures are listed one per line, each indented on its own, and not as one
        // comma-separated line.
        lines << Listed(
            s.photoFailures,
            [&indent](const PhotoProblem& p) { return indent + p.file + QStringLiteral(": ") + p.reason; },
            QStringLiteral("\n"));
    }
    return lines.join(QLatin1Char('\n'));
}

ImportSummaryBar::ImportSummaryBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImportSummary1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("ImportSummaryText1"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The line is broken between its figures when the window is narrow (a
    // wrapping label would make the status bar far too tall).
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The label's resizes are watched so that the line is broken again for each new width.
    m_text->installEventFilter(this);
    layout->addWidget(m_text, 1);

    m_show = new QPushButton(this);
    m_show->setObjectName(QStringLiteral("ImportSummaryShow1"));
    // Neither button takes the keyboard focus, so clicking them leaves the focus where it was.
    m_show->setFocusPolicy(Qt::NoFocus);
    connect(m_show, &QPushButton::clicked, this, &ImportSummaryBar::showUnreadDates);
    layout->addWidget(m_show);

    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("ImportSummaryClose1"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);
    // Closing only hides the bar; a later showSummary() shows it again.
    connect(m_close, &QToolButton::clicked, this, [this] {
        hide();
        Q_EMIT dismissed();
    });
    layout->addWidget(m_close);
}

void ImportSummaryBar::showSummary(const ImportSummary& summary, const Texts& texts)
{
    // The summary is kept so that retranslate() can rebuild the texts without being given it
    // again.
    m_summary = summary;
    retranslate(texts);
    show();
}

void ImportSummaryBar::retranslate(const Texts& texts)
{
    m_line = ImportSummaryText(m_summary, texts);
    fitText();
    const QString details = ImportSummaryDetails(m_summary, texts);
    m_text->setToolTip(details);
    setToolTip(details);
    m_show->setText(texts.importShow);
    // The show button appears only when some dates were not read.
    m_show->setVisible(m_summary.unreadDates > 0);
}

QString ImportSummaryBar::text() const
{
    // Returns the unbroken line, not the label's broken text.
    return m_line;
}

bool ImportSummaryBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::Resize)
        fitText();
    return QWidget::eventFilter(watched, event);
}

void ImportSummaryBar::fitText()
{
    // Breaks greedily: parts are added to the current line while it fits the label's content
    // width, and a part that would overflow starts a new line. For parts A, B and C where "A · B"
    // fits but "A · B · C" does not, the result is "A · B", then "C". A part wider than the label
    // still stands alone, because the width check needs a non-empty line.
    const QFontMetrics metrics(m_text->font());
    const int width = m_text->contentsRect().width();
    const QString separator = QStringLiteral(" · ");
    QStringList lines;
    QString line;
    for (const QString& part : m_line.split(separator)) {
        const QString longer = line.isEmpty() ? part : line + separator + part;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = part;
        } else {
            line = longer;
        }
    }
    lines << line;
    const QString text = lines.join(QLatin1Char('\n'));
    // Setting the text only when it changes means a resize that keeps the same breaks does not
    // reset the label.
    if (m_text->text() != text)
        m_text->setText(text);
}

QString ImportSummaryBar::details() const
{
    // The details are read back from the label's tool tip, as retranslate() last set it.
    return m_text->toolTip();
}

} // namespace almarin
