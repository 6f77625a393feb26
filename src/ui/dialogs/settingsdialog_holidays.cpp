// The settings dialog's holidays tab: the fixed holidays through the holiday
// dialog, the holidays that move through their own dialog and the countries'
// presets.

#include "settingsdialog.h"

#include "holidaydialog.h"
#include "movingholidaydialog.h"
#include "core/calendar/holidaypresets.h"
#include "ui/platform/platform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace almarin {

namespace {

// The row of a list's selected item; -1 for none.
int SelectedRow(const QTreeWidget* view)
{
    // With the lists set to single selection, at most one item is selected, and its index among
    // the top-level items is the same as its position in the list it was built from.
    const QList<QTreeWidgetItem*> selected = view->selectedItems();
    return selected.isEmpty() ? -1 : view->indexOfTopLevelItem(selected.first());
}

// Selects the row again after the list was filled anew, while it exists.
void SelectRow(QTreeWidget* view, int row)
{
    // A row kept from before a delete can now be past the end. For example, deleting the last of
    // five rows leaves four, so row 4 is skipped and nothing is selected.
    if (row >= 0 && row < view->topLevelItemCount())
        view->setCurrentItem(view->topLevelItem(row));
}

} // namespace

void SettingsDialog::showHolidays()
{
    // The selected row is read before clear(), because clear() drops the selection. The view is
    // then rebuilt in the order of m_state.holidays.rows.
    const int selected = SelectedRow(m_holidayView);
    m_holidayView->clear();
    for (const HolidayRow& row : m_state.holidays.rows) {
        auto* item = new QTreeWidgetItem(m_holidayView, {row.name, row.monthText(), row.dayText()});
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
    }
    SelectRow(m_holidayView, selected);
}

void SettingsDialog::addHoliday()
{
    if (!m_holidayDialog)
        return;
    // A new holiday starts with an empty name and each list at its first entry.
    m_holidayDialog->prepare(QString(), 0, 0);
    if (m_holidayDialog->exec() != QDialog::Accepted)
        return;
    const int selected = SelectedRow(m_holidayView);
    // The new holiday goes before the selected row, pushing it down, or at the end when nothing is
    // selected. For example, with row 2 of five selected, the new row becomes row 2 and the old
    // one becomes row 3.
    const int at = selected >= 0 ? selected : int(m_state.holidays.rows.size());
    // The dialog's indices count from 0, while the row stores month and day counting from 1.
    m_state.holidays.rows.insert(at, HolidayList::Make(m_holidayDialog->name(), m_holidayDialog->monthIndex() + 1,
                                                       m_holidayDialog->dayIndex() + 1));
    // Marking the list as changed lets Save write the holiday file. It is set on every accepted
    // dialog, even when nothing differs.
    m_state.holidays.changed = true;
    showHolidays();
    SelectRow(m_holidayView, at);
}

void SettingsDialog::editHoliday()
{
    const int selected = SelectedRow(m_holidayView);
    if (!m_holidayDialog || selected < 0)
        return;
    HolidayRow& row = m_state.holidays.rows[selected];
    // Texts that are not numbers (only a damaged file has them) start the
    // lists at their first entry.
    m_holidayDialog->prepare(row.name, row.dayText().toInt() - 1, row.monthText().toInt() - 1);
    if (m_holidayDialog->exec() != QDialog::Accepted)
        return;
    // What the dialog leaves as it was keeps the file's bytes: a month text
    // "01" stays "01" while January stays chosen.
    row.setName(m_holidayDialog->name());
    // setNumber rewrites a column when its text either does not parse or parses to another number.
    // "01" against 1 is kept, "x" against 1 becomes "1", and "3" against 4 becomes "4".
    const auto setNumber = [&row](int column, int number) {
        bool ok = false;
        if (row.columns.value(column).toInt(&ok) != number || !ok)
            row.setColumn(column, QString::number(number));
    };
    setNumber(0, m_holidayDialog->monthIndex() + 1);
    setNumber(1, m_holidayDialog->dayIndex() + 1);
    m_state.holidays.changed = true;
    showHolidays();
}

void SettingsDialog::deleteHoliday()
{
    // With no rows at all, no question is asked.
    if (m_state.holidays.rows.isEmpty())
        return;
    if (!m_platform.confirm(this, QStringLiteral(" "), m_state.texts.messageDelete, m_state.texts.buttonOK, m_state.texts.buttonCancel))
        return;
    // The selection is read after the question, so when nothing is selected the confirmation has
    // no effect.
    const int selected = SelectedRow(m_holidayView);
    if (selected < 0)
        return;
    m_state.holidays.rows.removeAt(selected);
    m_state.holidays.changed = true;
    showHolidays();
}

void SettingsDialog::showMovingTexts()
{
    const Texts& t = m_state.texts;
    const Texts::Moving& m = t.moving;
    m_movingBox->setTitle(m.box);
    m_movingView->setHeaderLabels({m.columnName, m.columnRule});
    m_movingAdd->setText(t.buttonAdd);
    m_movingEdit->setText(t.buttonEdit);
    m_movingDelete->setText(t.buttonDelete);
    m_presetLabel->setText(m.presets);
    // clear() resets the combo's index, so the chosen country is remembered and put back. std::max
    // turns the -1 of the first, empty filling into the first country.
    const int preset = m_presetList->currentIndex();
    m_presetList->clear();
    m_presetList->addItems({m.russia, m.germany, m.austria, m.switzerland, m.unitedKingdom, m.unitedStates});
    m_presetList->setCurrentIndex(std::max(preset, 0));
    m_presetAdd->setText(m.presetAdd);
    // A count left from an earlier preset is dropped along with its old wording.
    m_presetResult->clear();
    // The rules are worded in the language too.
    showMovingHolidays();
}

void SettingsDialog::showMovingHolidays()
{
    const int selected = SelectedRow(m_movingView);
    m_movingView->clear();
    // std::as_const keeps the range loop over the Qt container from detaching it.
    for (const MovingRule& rule : std::as_const(m_state.holidays.moving.rules))
        new QTreeWidgetItem(m_movingView, {rule.name, MovingRuleText(rule, m_state.texts)});
    SelectRow(m_movingView, selected);
}

void SettingsDialog::addMovingHoliday()
{
    m_movingDialog->prepare(MovingRule());
    if (m_movingDialog->exec() != QDialog::Accepted)
        return;
    MovingList& list = m_state.holidays.moving;
    MovingRule rule = m_movingDialog->rule();
    // Holidays that move are always appended, unlike the fixed ones, which go before the
    // selection. The new last row is then selected.
    list.rules << rule;
    list.changed = true;
    showMovingHolidays();
    SelectRow(m_movingView, int(list.rules.size()) - 1);
}

void SettingsDialog::editMovingHoliday()
{
    const int selected = SelectedRow(m_movingView);
    if (selected < 0)
        return;
    MovingList& list = m_state.holidays.moving;
    m_movingDialog->prepare(list.rules[selected]);
    if (m_movingDialog->exec() != QDialog::Accepted)
        return;
    // The edited rule replaces the old one whole, at the same row.
    list.rules[selected] = m_movingDialog->rule();
    list.changed = true;
    showMovingHolidays();
}

void SettingsDialog::deleteMovingHoliday()
{
    const int selected = SelectedRow(m_movingView);
    if (selected < 0)
        return;
    if (!m_platform.confirm(this, QStringLiteral(" "), m_state.texts.messageDelete, m_state.texts.buttonOK, m_state.texts.buttonCancel))
        return;
    m_state.holidays.moving.removeAt(selected);
    showMovingHolidays();
}

void SettingsDialog::addPreset(int preset)
{
    // An index out of range is ignored, such as the -1 of an empty preset list.
    if (preset < 0 || preset >= HolidayPresetCount)
        return;
    // addMissing returns how many rules it added, which is 0 when the preset is already present.
    const int added = m_state.holidays.moving.addMissing(PresetRules(HolidayPreset(preset)));
    // A preset added twice adds nothing, and says so.
    m_presetResult->setText(m_state.texts.moving.presetAdded.arg(added));
    showMovingHolidays();
}

} // namespace almarin
