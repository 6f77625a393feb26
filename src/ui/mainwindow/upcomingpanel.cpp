/*
 * Builds the side pane that lists birthdays coming up. refresh makes an UpcomingList from the
 * persons, today(), the settings' day count and the leap-birthday setting, and hands it to
 * UpcomingModel, which resets the list view. UpcomingDelegate paints each row from that list,
 * reading names, texts and photo paths through the model, and an activated row emits
 * birthdayChosen with its date and person index. The model and the panel hold the AppState by
 * reference, so the state must outlive the panel. A one-shot timer, restarted by each refresh,
 * runs refresh again just after midnight.
 */
#include "upcomingpanel.h"

#include "core/calendar/datetext.h"
#include "core/persons/personrecord.h"
#include "core/state/appstate.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QVBoxLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QListView>
#include <QPainter>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTimer>

namespace almarin {

namespace {

// The photo square is centred in the row: (44 - 40) / 2 leaves 2 pixels above and below it.
constexpr int RowHeight = 44;
constexpr int PhotoSide = 40;
constexpr int Gap = 6;
// Today's rows: a warm ground and the name in bold.
const QColor TodayGround(255, 236, 179);

} // namespace

// The rows of the list; each row's texts are made only when it is painted,
// so that a long list costs little until it scrolls.
class UpcomingModel : public QAbstractListModel {
public:
    explicit UpcomingModel(const AppState& state) : m_state(state) {}

    // The reset makes the view drop every old row and ask for the new count.
    void setList(UpcomingList list)
    {
        beginResetModel();
        m_list = std::move(list);
        endResetModel();
    }
    const UpcomingList& list() const { return m_list; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_list.size(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the display, accessible and tool-tip roles carry text; a row whose person index is
        // negative gets an empty name.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole))
            return {};
        const UpcomingBirthday b = m_list.at(index.row());
        const QString name = b.index >= 0 ? PersonName(m_state.persons.at(b.index)) : QString();
        // The whole row as its tool tip: a narrow panel cuts long names.
        if (role == Qt::ToolTipRole)
            return name + QLatin1Char('\n') + detail(b) + QStringLiteral("   ") + distance(b);
        return name;
    }

    // The second line: the date and the age reached.
    QString detail(const UpcomingBirthday& b) const
    {
        const Texts::Upcoming& t = m_state.texts.upcoming;
        QString text = FormatShortDate(b.date, m_state.texts.dateFormat);
        // A negative age is left out; otherwise the number replaces %1 in the age text.
        if (b.age >= 0)
            text += QStringLiteral("   ") + QString(t.age).replace(QLatin1String("%1"), QString::number(b.age));
        return text;
    }

    QString distance(const UpcomingBirthday& b) const
    {
        const Texts::Upcoming& t = m_state.texts.upcoming;
        if (b.daysAway == 0)
            return t.today;
        if (b.daysAway == 1)
            return t.tomorrow;
        // Beyond tomorrow the day count replaces %1, so 5 days away gives the inDays text with 5
        // in it.
        return QString(t.inDays).replace(QLatin1String("%1"), QString::number(b.daysAway));
    }

    const PersonList& persons() const { return m_state.persons; }

    QString photoPath(const UpcomingBirthday& b) const
    {
        // Indexes the persons without a check; paint calls it only after skipping rows whose index
        // is negative.
        return PhotoFileName(m_state.locations.photoFolderPath, PersonName(m_state.persons.at(b.index)));
    }

private:
    const AppState& m_state;
    UpcomingList m_list;
};

namespace {

class UpcomingDelegate : public QStyledItemDelegate {
public:
    UpcomingDelegate(const UpcomingModel& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    // Every row gets the same height, which the list's uniform item sizes depend on.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {200, RowHeight}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const UpcomingBirthday b = m_model.list().at(index.row());
        if (b.index < 0)
            return;
        const bool today = b.daysAway == 0;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->save();
        // Selection wins over today's colour, and the ink follows the selection.
        if (selected)
            painter->fillRect(option.rect, palette.highlight());
        else if (today)
            painter->fillRect(option.rect, TodayGround);
        const QColor ink = selected ? palette.highlightedText().color() : palette.text().color();

        const QRect photo(option.rect.left() + 2, option.rect.top() + (RowHeight - PhotoSide) / 2, PhotoSide, PhotoSide);
        const QString path = m_model.photoPath(b);
        // With no path, or no image back from the cache, a midlight square 4 pixels inside the
        // photo's place stands in.
        const QImage icon = path.isEmpty() ? QImage() : m_photos.icons({path}, PhotoSide).value(0);
        if (!icon.isNull())
            painter->drawImage(photo.topLeft(), icon);
        else
            painter->fillRect(photo.adjusted(4, 4, -4, -4), palette.midlight());

        const int left = photo.right() + Gap;
        // The upper half of the row holds the name and the distance; the detail goes below, moved
        // down by 44 / 2 - 2 = 20 pixels.
        QRect text(left, option.rect.top() + 2, option.rect.right() - left - Gap, RowHeight / 2 - 2);
        QFont font = option.font;
        font.setBold(today);
        painter->setFont(font);
        painter->setPen(ink);
        const QString distance = m_model.distance(b);
        // The distance is measured first so that the name is cut to what is left: a 170-pixel line
        // with a 60-pixel distance leaves the name 104 pixels after the gap.
        const int distanceWidth = QFontMetrics(font).horizontalAdvance(distance);
        painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, distance);
        const QString name = QFontMetrics(font).elidedText(PersonName(m_model.persons().at(b.index)), Qt::ElideRight,
                                                            text.width() - distanceWidth - Gap);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);

        font.setBold(false);
        painter->setFont(font);
        text.translate(0, RowHeight / 2 - 2);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_model.detail(b));
        painter->restore();
        drawFocus(painter, option, selected);
    }

private:
    // The current row of the focused list gets the style's focus frame, so
    // that Tab into the list shows where the arrow keys and Enter act (the
    // style draws it only after the keyboard has moved the focus).
    static void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, bool selected)
    {
        if (!(option.state & QStyle::State_HasFocus))
            return;
        QStyleOptionFocusRect focus;
        // Copies the item's rectangle, state and palette into the focus option, then gives it the
        // colour the frame is drawn over.
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = (selected ? option.palette.highlight() : option.palette.base()).color();
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }

    const UpcomingModel& m_model;
    // A small budget: the panel shows a screenful of photographs.
    mutable PhotoCache m_photos{qint64(8) << 20};
};

} // namespace

UpcomingPanel::UpcomingPanel(const AppState& state, QDate today, QWidget* parent)
    : QDockWidget(parent), m_state(state), m_startDay(today), m_startClock(QDate::currentDate())
{
    setObjectName(QStringLiteral("UpcomingDock1"));
    // The pane can be closed and moved but not floated, and it docks only at the left or right.
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    m_model = new UpcomingModel(state);
    m_model->setParent(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("UpcomingList1"));
    // Every row is as high as the others: the view lays out only what it shows.
    m_list->setUniformItemSizes(true);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new UpcomingDelegate(*m_model, m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumWidth(220);
    // Rows without a person send nothing.
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) {
        const UpcomingBirthday b = m_model->list().at(index.row());
        if (b.index >= 0)
            Q_EMIT birthdayChosen(b.date, b.index);
    });
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("UpcomingEmpty1"));
    m_empty->setWordWrap(true);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setMargin(12);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_empty);
    layout->addWidget(m_list, 1);
    setWidget(content);

    m_midnight = new QTimer(this);
    // A single shot, restarted by each refresh, so only the next midnight is ever pending.
    m_midnight->setSingleShot(true);
    connect(m_midnight, &QTimer::timeout, this, &UpcomingPanel::refresh);
}

UpcomingPanel::~UpcomingPanel() = default;

void UpcomingPanel::closeEvent(QCloseEvent* event)
{
    // The base class handles the close first; the signal then lets the main window uncheck its
    // command.
    QDockWidget::closeEvent(event);
    Q_EMIT closed();
}

QDate UpcomingPanel::today() const
{
    // The start day moved on by the clock's days since construction: started as March 3 while the
    // clock read March 1, a clock reading of March 4 gives March 6.
    return m_startDay.addDays(m_startClock.daysTo(QDate::currentDate()));
}

QList<UpcomingBirthday> UpcomingPanel::birthdays() const
{
    return m_model->list().all();
}

int UpcomingPanel::rowCount() const
{
    return m_model->list().size();
}

void UpcomingPanel::refresh()
{
    const Texts::Upcoming& t = m_state.texts.upcoming;
    // The title and the empty note are taken from the texts on every refresh, so a new language
    // shows once refresh runs.
    setWindowTitle(t.caption);
    const UpcomingOptions& options = m_state.settings.upcoming;
    m_model->setList(UpcomingList(m_state.persons, today(), options.days, m_state.settings.birthdays.leapBirthdays));
    m_empty->setText(QString(t.empty).replace(QLatin1String("%1"), QString::number(options.days)));
    // The note shows only when no birthday falls within the setting's days.
    m_empty->setVisible(m_model->list().isEmpty());
    scheduleMidnight();
}

void UpcomingPanel::scheduleMidnight()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The wait runs to the next midnight plus one second, so the date has moved on when refresh
    // runs: at 23:59:30 it is 31,000 ms. The clamp keeps it between one second and one day.
    const qint64 wait = now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0)));
    m_midnight->start(int(std::clamp<qint64>(wait + 1000, 1000, 24 * 3600 * 1000)));
}

} // namespace almarin
