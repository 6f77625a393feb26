#include "calendardialog.h"

#include "core/texts/texts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QStyledItemDelegate>
#include <QMenu>
#include <QToolButton>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace almarin {

namespace {

// Paints the weekday header of the calendar's grid with the language's short
// day names; the day cells stay with the calendar's own delegate.
class DayNameDelegate : public QStyledItemDelegate {
public:
    DayNameDelegate(QCalendarWidget* calendar, QAbstractItemDelegate* days, const std::array<QString, 8>& names)
        : QStyledItemDelegate(calendar), m_days(days)
    {
        // The grid names the days as the calendar's locale does.
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
            m_names.insert(calendar->locale().dayName(d, QLocale::ShortFormat), names[size_t(d % 7 + 1)]);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (m_names.contains(index.data().toString()))
            QStyledItemDelegate::paint(painter, option, index);
        else
            m_days->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return m_days->sizeHint(option, index);
    }
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        const QString text = value.toString();
        return m_names.contains(text) ? m_names.value(text) : QStyledItemDelegate::displayText(value, locale);
    }

private:
    QAbstractItemDelegate* m_days;
    QHash<QString, QString> m_names;
};

} // namespace

CalendarDialog::CalendarDialog(QWidget* parent, QDate initial, const Texts& texts, Qt::DayOfWeek firstDay)
    : QDialog(parent), m_calendar(new QCalendarWidget(this)), m_monthNames(texts.monthNames)
{
    setObjectName(QStringLiteral("CalendarDialog1"));
    setWindowTitle(QString());
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_calendar->setSelectedDate(initial);
    m_calendar->setGridVisible(true);
    m_calendar->setFirstDayOfWeek(firstDay);
    // The calendar's own typing breaks on a month typed with a leading zero
    // (it then picks no date at all): dates are typed into a field of their
    // own instead, which a digit typed in the day grid starts.
    m_calendar->setDateEditEnabled(false);
    // The language's format, with the year in four digits.
    m_format = texts.dateFormat;
    static const QRegularExpression shortYear(QStringLiteral("(?<![yY])[yY]{1,2}(?![yY])"));
    m_format.text.replace(shortYear, QStringLiteral("yyyy"));
    m_typed = new QLineEdit(this);
    m_typed->setObjectName(QStringLiteral("DateTyped"));
    m_typed->setAlignment(Qt::AlignCenter);
    m_typed->setPlaceholderText(FormatShortDate(QDate(2000, 12, 31), m_format));
    m_typed->setText(FormatShortDate(initial, m_format));
    m_typed->installEventFilter(this);
    if (auto* grid = m_calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) {
        grid->installEventFilter(this);
        grid->setItemDelegate(new DayNameDelegate(m_calendar, grid->itemDelegate(), texts.dayShortNames));
    }
    nameMonths();
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_typed->hasFocus())
            m_typed->setText(FormatShortDate(m_calendar->selectedDate(), m_format));
    });
    // The calendar follows a typed date as soon as it is one.
    connect(m_typed, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QDate date = ParseTypedDate(text, m_format.text);
        if (date.isValid())
            m_calendar->setSelectedDate(date);
    });

    // Plain buttons with no default: Return belongs to what has the focus. In
    // the day grid it picks the day; in the calendar's year field it only sets
    // the year, so a typed year is not lost to a dialog closing with the old one.
    auto* ok = new QPushButton(texts.program.pickerOK, this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    auto* cancel = new QPushButton(texts.program.pickerCancel, this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    for (QPushButton* button : {ok, cancel})
        button->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    // Moving to another month or year takes the picked day along (the last day
    // of a shorter month), so OK after typing a birth year gives that year.
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        nameMonths();
        const QDate picked = m_calendar->selectedDate();
        if (picked.year() == year && picked.month() == month)
            return;
        const QDate first(year, month, 1);
        m_calendar->setSelectedDate(first.addDays(std::min(picked.day(), first.daysInMonth()) - 1));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_typed);
    layout->addWidget(m_calendar);
    m_calendar->setFocus();
    layout->addLayout(buttons);
}

void CalendarDialog::nameMonths()
{
    if (auto* button = m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))) {
        button->setText(m_monthNames[size_t(m_calendar->monthShown())]);
        if (QMenu* menu = button->menu()) {
            const QList<QAction*> months = menu->actions();
            for (int m = 1; m <= 12 && m <= months.size(); ++m)
                months[m - 1]->setText(m_monthNames[size_t(m)]);
        }
    }
}

QDate CalendarDialog::selectedDate() const
{
    return m_calendar->selectedDate();
}

bool CalendarDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_typed) {
        // Return picks the typed date and closes, as Return on a day does;
        // what is not a date stays to be mended.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const QDate date = ParseTypedDate(m_typed->text(), m_format.text);
            if (date.isValid())
                m_calendar->setSelectedDate(date);
            if (!date.isValid() || m_calendar->selectedDate() != date) {
                QApplication::beep();
                m_typed->selectAll();
                return true;
            }
            accept();
            return true;
        }
        return false;
    }
    // A digit typed in the day grid starts typing a date.
    const QString text = key->text();
    if (text.size() == 1 && text.front() >= QLatin1Char('0') && text.front() <= QLatin1Char('9')
        && !(key->modifiers() & ~Qt::KeypadModifier)) {
        m_typed->setFocus(Qt::ShortcutFocusReason);
        m_typed->clear();
        m_typed->insert(text);
        Q_EMIT m_typed->textEdited(m_typed->text());
        return true;
    }
    return false;
}

QDate ParseTypedDate(const QString& text, const QString& format)
{
    // The parts in the order they are typed: 0 day, 1 month, 2 year.
    std::array<int, 3> order;
    switch (DateOrderOf(format)) {
    case DateOrder::DayMonthYear: order = {0, 1, 2}; break;
    case DateOrder::MonthDayYear: order = {1, 0, 2}; break;
    case DateOrder::YearMonthDay: order = {2, 1, 0}; break;
    case DateOrder::YearDayMonth: order = {2, 0, 1}; break;
    default: return {};
    }
    static const QRegularExpression numbers(QStringLiteral("[0-9]+"));
    static const QRegularExpression other(QStringLiteral("[^0-9\\s./,-]"));
    QStringList parts;
    for (auto it = numbers.globalMatch(text); it.hasNext();)
        parts << it.next().captured();
    if (parts.size() == 1 && parts.front().size() == 8) {
        // Eight digits in a row: two for the day, two for the month, four for the year.
        const QString digits = parts.front();
        parts.clear();
        qsizetype from = 0;
        for (int part : order) {
            const qsizetype width = part == 2 ? 4 : 2;
            parts << digits.mid(from, width);
            from += width;
        }
    }
    if (parts.size() != 3 || text.contains(other))
        return {};
    int value[3] = {};
    for (int k = 0; k < 3; ++k) {
        // A year has three or four digits: which century "27" means, the
        // program does not guess.
        const QString& part = parts[k];
        if (order[k] == 2 ? (part.size() < 3 || part.size() > 4) : part.size() > 2)
            return {};
        value[order[k]] = part.toInt();
    }
    return QDate(value[2], value[1], value[0]);
}

} // namespace almarin
