/*
 * Edits one moving holiday rule and turns rules into one line of text in the texts' language. The
 * constructor builds a grid of labelled fields, fills captions and lists with showTexts, then
 * calls prepare with a default rule. prepare copies a rule into the fields and keeps it in m_rule,
 * and rule() writes the fields back over that copy. A change of kind runs showKind, which shows
 * only the fields of that kind. showEvent applies the texts again on each showing, and
 * MovingRuleText builds its line with Fill.
 */
#include "movingholidaydialog.h"

#include "core/texts/texts.h"
#include "ui/widgets/texture.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace almarin {

namespace {

// The texts' weekday names count from Sunday; the rules from Monday.
QString WeekdayName(int weekday, const Texts& texts)
{
    // The rule's weekday runs 1 (Monday) to 7 (Sunday); weekday % 7 + 1 moves Sunday to the front,
    // e.g. Monday 1 gives index 2 and Sunday 7 gives index 1.
    return texts.dayNames[size_t(weekday % 7 + 1)];
}

QString Ordinal(int nth, const Texts::Moving& t)
{
    const QString words[] = {t.nth1, t.nth2, t.nth3, t.nth4, t.nth5};
    // Only 1 to 5 have words; any other number falls back to its digits, e.g. 7 gives "7".
    return nth >= 1 && nth <= 5 ? words[nth - 1] : QString::number(nth);
}

// Replaces %1, %2, %3 in one pass, so that a replacement holding "%2" stays.
QString Fill(const QString& pattern, const QStringList& values)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // n is the digit after the current character, or -1 at the end or after a non-digit; e.g.
        // "%1 days" with {"+3"} gives "+3 days".
        const int n = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        // A "%" before a non-digit, "%0", or a number above the count of values is copied as it
        // stands.
        if (pattern[i] == QLatin1Char('%') && n >= 1 && n <= values.size()) {
            out += values[n - 1];
            // Skips the digit just replaced.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

void SetItems(QComboBox* box, const QStringList& items)
{
    // Refilling a combo keeps its selected index, so prepared values survive a language change; an
    // index the new list lacks falls back to the first entry.
    const int current = box->currentIndex();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(current >= 0 && current < items.size() ? current : 0);
}

} // namespace

QString MovingRuleText(const MovingRule& rule, const Texts& texts)
{
    const Texts::Moving& t = texts.moving;
    switch (rule.kind) {
    case MovingKind::Easter:
    case MovingKind::OrthodoxEaster: {
        // An offset of 0 leaves the number out, and trimmed() then drops the blank it leaves at
        // either end; otherwise the sign is always written, e.g. "+3" or "-2".
        const QString days = rule.offset == 0 ? QString() : QString::asprintf("%+d", rule.offset);
        const QString& pattern = rule.kind == MovingKind::Easter ? t.ruleEaster : t.ruleOrthodox;
        return Fill(pattern, {days}).trimmed();
    }
    case MovingKind::NthWeekday:
        // The month indexes monthNames directly, as showTexts does for 1 to 12.
        return Fill(t.ruleNth, {Ordinal(rule.nth, t), WeekdayName(rule.weekday, texts), texts.monthNames[size_t(rule.month)]});
    case MovingKind::LastWeekday:
        return Fill(t.ruleLast, {WeekdayName(rule.weekday, texts), texts.monthNames[size_t(rule.month)]});
    }
    // Reached only for a kind outside the four listed cases.
    return {};
}

MovingHolidayDialog::MovingHolidayDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent),
      m_texts(texts),
      m_nameLabel(new QLabel(this)),
      m_name(new QLineEdit(this)),
      m_kindLabel(new QLabel(this)),
      m_kind(new QComboBox(this)),
      m_daysLabel(new QLabel(this)),
      m_days(new QSpinBox(this)),
      m_whichLabel(new QLabel(this)),
      m_which(new QComboBox(this)),
      m_weekdayLabel(new QLabel(this)),
      m_weekday(new QComboBox(this)),
      m_monthLabel(new QLabel(this)),
      m_month(new QComboBox(this)),
      m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("MovingHolidayDialog"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    PaintWithBarTexture(this);

    m_name->setObjectName(QStringLiteral("MovingName"));
    m_kind->setObjectName(QStringLiteral("MovingKind"));
    m_days->setObjectName(QStringLiteral("MovingDays"));
    // The offset field allows the same distance before and after Easter.
    m_days->setRange(-MostEasterOffset, MostEasterOffset);
    m_which->setObjectName(QStringLiteral("MovingWhich"));
    m_weekday->setObjectName(QStringLiteral("MovingWeekday"));
    m_month->setObjectName(QStringLiteral("MovingMonth"));
    m_ok->setObjectName(QStringLiteral("BitBtnOK"));
    m_cancel->setObjectName(QStringLiteral("BitBtnCancel"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Any change of kind, by the user or by prepare, updates which fields show.
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { showKind(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_nameLabel, 0, 0);
    layout->addWidget(m_name, 0, 1);
    layout->addWidget(m_kindLabel, 1, 0);
    layout->addWidget(m_kind, 1, 1);
    layout->addWidget(m_daysLabel, 2, 0);
    layout->addWidget(m_days, 2, 1, Qt::AlignLeft);
    layout->addWidget(m_whichLabel, 3, 0);
    layout->addWidget(m_which, 3, 1);
    layout->addWidget(m_weekdayLabel, 4, 0);
    layout->addWidget(m_weekday, 4, 1);
    layout->addWidget(m_monthLabel, 5, 0);
    layout->addWidget(m_month, 5, 1);
    layout->setRowStretch(6, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 7, 0, 1, 2);
    layout->setColumnMinimumWidth(1, 360);

    // The lists must be filled before prepare: setting an index on an empty combo would not select
    // the rule's entry.
    showTexts();
    prepare(MovingRule());
}

void MovingHolidayDialog::showTexts()
{
    const Texts::Moving& t = m_texts.moving;
    setWindowTitle(t.caption);
    m_nameLabel->setText(t.name);
    m_kindLabel->setText(t.kind);
    m_daysLabel->setText(t.days);
    m_whichLabel->setText(t.which);
    m_weekdayLabel->setText(t.weekday);
    m_monthLabel->setText(t.month);
    SetItems(m_kind, {t.kindEaster, t.kindOrthodox, t.kindNth, t.kindLast});
    SetItems(m_which, {t.nth1, t.nth2, t.nth3, t.nth4, t.nth5});
    QStringList weekdays;
    for (int w = 1; w <= 7; ++w)
        weekdays << WeekdayName(w, m_texts);
    SetItems(m_weekday, weekdays);
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << m_texts.monthNames[size_t(m)];
    SetItems(m_month, months);
    m_ok->setText(m_texts.buttonOK);
    m_cancel->setText(m_texts.buttonCancel);
}

void MovingHolidayDialog::showKind()
{
    // The kind combo's order in showTexts must match MovingKind's values for this cast and for
    // prepare.
    const auto kind = MovingKind(m_kind->currentIndex());
    const bool easter = kind == MovingKind::Easter || kind == MovingKind::OrthodoxEaster;
    // Easter kinds show the day offset; weekday and month show for both weekday kinds, and the
    // ordinal only for NthWeekday.
    for (QWidget* w : {static_cast<QWidget*>(m_daysLabel), static_cast<QWidget*>(m_days)})
        w->setVisible(easter);
    for (QWidget* w : {static_cast<QWidget*>(m_whichLabel), static_cast<QWidget*>(m_which)})
        w->setVisible(kind == MovingKind::NthWeekday);
    for (QWidget* w : {static_cast<QWidget*>(m_weekdayLabel), static_cast<QWidget*>(m_weekday),
                       static_cast<QWidget*>(m_monthLabel), static_cast<QWidget*>(m_month)})
        w->setVisible(!easter);
}

void MovingHolidayDialog::prepare(const MovingRule& rule)
{
    m_rule = rule;
    m_name->setText(rule.name);
    m_kind->setCurrentIndex(int(rule.kind));
    m_days->setValue(rule.offset);
    // Out-of-range values select the nearest entry, e.g. nth 0 selects the first ordinal and 9 the
    // fifth.
    m_which->setCurrentIndex(std::clamp(rule.nth, 1, 5) - 1);
    m_weekday->setCurrentIndex(std::clamp(rule.weekday, 1, 7) - 1);
    m_month->setCurrentIndex(std::clamp(rule.month, 1, 12) - 1);
    showKind();
}

MovingRule MovingHolidayDialog::rule() const
{
    // The rule keeps what the file held around it (its line, the lines
    // before it); the fields of other kinds keep their values.
    MovingRule rule = m_rule;
    // Switching kinds keeps the old kind's fields: an Easter rule changed to LastWeekday still
    // carries its offset and nth.
    rule.name = m_name->text().trimmed();
    rule.kind = MovingKind(m_kind->currentIndex());
    if (rule.kind == MovingKind::Easter || rule.kind == MovingKind::OrthodoxEaster) {
        rule.offset = m_days->value();
    } else {
        rule.weekday = m_weekday->currentIndex() + 1;
        rule.month = m_month->currentIndex() + 1;
        if (rule.kind == MovingKind::NthWeekday)
            rule.nth = m_which->currentIndex() + 1;
    }
    return rule;
}

void MovingHolidayDialog::showEvent(QShowEvent* event)
{
    // Texts come first so captions and lists are current when the dialog appears; the focus is set
    // last.
    showTexts();
    QDialog::showEvent(event);
    m_name->setFocus();
}

} // namespace almarin
