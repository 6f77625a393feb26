#pragma once
// One undoable person change: the records it removed and added, and its
// photographs as they were before and after. The change is made before the
// step is pushed, so the push's first redo does nothing.

#include "personhistory.h"

#include <QUndoCommand>

namespace almarin {

class PersonStep : public QUndoCommand {
public:
    PersonStep(PersonHistory& history, const QString& text, QList<StoredRecord> removed, QList<StoredRecord> added,
               QList<PhotoShot> before, QList<PhotoShot> after, StoredRecord focus);
    ~PersonStep() override;

    void undo() override;
    void redo() override;

private:
    // Takes `out` from the list and puts `in` into it; returns the person to show.
    PersonPlace swap(const QList<StoredRecord>& out, const QList<StoredRecord>& in);

    PersonHistory& m_history;
    QList<StoredRecord> m_removed;
    QList<StoredRecord> m_added;
    QList<PhotoShot> m_before;
    QList<PhotoShot> m_after;
    StoredRecord m_focus;
    bool m_made = true;  // the change stands as made: the first redo is the change itself
};

} // namespace almarin
