/*
 * Applies one undoable person change by swapping record sets in the person list and putting back
 * the matching photograph set through the history's keeper, then reports which person to show
 * through the history's `changed` callback, if it is set. Undo and redo both go through `swap`,
 * with the removed and added lists in opposite roles. Both photograph sets are released from the
 * keeper only when the step is destroyed.
 */
#include "personstep.h"

#include <QStringList>

#include <algorithm>

namespace almarin {

PersonStep::PersonStep(PersonHistory& history, const QString& text, QList<StoredRecord> removed,
                       QList<StoredRecord> added, QList<PhotoShot> before, QList<PhotoShot> after, StoredRecord focus)
    : QUndoCommand(text), m_history(history), m_removed(std::move(removed)), m_added(std::move(added)),
      m_before(std::move(before)), m_after(std::move(after)), m_focus(std::move(focus))
{
}

PersonStep::~PersonStep()
{
    m_history.keeper().release(m_before);
    m_history.keeper().release(m_after);
}

PersonPlace PersonStep::swap(const QList<StoredRecord>& out, const QList<StoredRecord>& in)
{
    PersonList& persons = m_history.persons();
    PersonPlace place;
    QList<int> gone;
    gone.reserve(out.size());
    for (const StoredRecord& r : out)
        if (const int index = persons.indexOf(r.line, r.kept); index >= 0)
            gone.append(index);
    // `left` becomes the lowest index taken out; records not found in the list are skipped.
    if (!gone.isEmpty())
        place.left = *std::min_element(gone.cbegin(), gone.cend());
    if (gone.size() == 1)
        persons.removeAt(gone.first());
    else
        persons.removeMany(gone);

    if (in.size() == 1) {
        place.person = persons.appendAndResort(in.first().line, in.first().kept);
        // The new person sorted at or before `left` pushes that neighbour one place down: left 5,
        // person put at 3, left becomes 6.
        if (place.left >= 0 && place.person <= place.left)
            ++place.left;
    } else if (!in.isEmpty()) {
        // A whole import: merged in one pass. Its records are plain text,
        // and none of them is in the list now.
        QStringList lines;
        lines.reserve(in.size());
        for (const StoredRecord& r : in)
            lines.append(r.line);
        persons.insertSortedMany(lines);
        place.person = persons.indexOf(in.first().line, in.first().kept);
    }
    // A step that neither removes nor adds shows its focus record instead.
    if (out.isEmpty() && in.isEmpty() && !m_focus.line.isNull())
        place.person = persons.indexOf(m_focus.line, m_focus.kept);
    return place;
}

void PersonStep::undo()
{
    const PersonPlace place = swap(m_added, m_removed);
    m_history.keeper().put(m_before);
    if (m_history.changed)
        m_history.changed(place);
}

void PersonStep::redo()
{
    // The change already stands when the step is pushed, so the push's redo only clears the flag.
    if (m_made) {
        m_made = false;
        return;
    }
    const PersonPlace place = swap(m_removed, m_added);
    m_history.keeper().put(m_after);
    if (m_history.changed)
        m_history.changed(place);
}

} // namespace almarin
