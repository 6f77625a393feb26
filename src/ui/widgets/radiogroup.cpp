/*
 * An exclusive radio-button group whose ids equal the items' positions, laid out column by column
 * in a grid. setItems rebuilds all buttons and keeps the selected position when it still fits.
 * Only a click emits selectionChanged; setItemIndex does not.
 */
#include "radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace almarin {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this)), m_columns(columns)
{
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::selectionChanged);
    setItems(items);
}

void RadioGroup::setItems(const QStringList& items)
{
    const int selected = itemIndex();
    for (QAbstractButton* button : m_group->buttons()) {
        m_group->removeButton(button);
        delete button;
    }
    // The number of rows is items divided by columns, rounded up. Example: 7 items in 3 columns
    // give 3 rows, so items 0-2 fill column 0, 3-5 column 1 and 6 column 2.
    const int rows = (int(items.size()) + m_columns - 1) / std::max(1, m_columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // Names follow the group's object name at the time of the call, which is empty when the
        // constructor fills the group.
        button->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
        m_group->addButton(button, i);
        // Column by column, top to bottom.
        m_layout->addWidget(button, i % std::max(1, rows), i / std::max(1, rows));
    }
    // A position out of range falls back to the first button, and an empty list to none.
    setItemIndex(selected >= 0 && selected < items.size() ? selected : (items.isEmpty() ? -1 : 0));
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << m_group->button(i)->text();
    return texts;
}

int RadioGroup::itemIndex() const
{
    // -1 while no button is checked.
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An id with no button does nothing and leaves the selection as it was.
    if (QAbstractButton* button = m_group->button(index))
        button->setChecked(true);
}

int RadioGroup::count() const
{
    return int(m_group->buttons().size());
}

void RadioGroup::focusSelected()
{
    if (QAbstractButton* button = m_group->checkedButton())
        button->setFocus(Qt::OtherFocusReason);
}

} // namespace almarin
