#pragma once
// Undo and redo of person changes: each Add, Edit, Delete and import is one
// step on a QUndoStack, holding the records it removed and added and the
// photographs it touched, as they were before and after.

#include "personlist.h"
#include "photokeeper.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUndoStack>

#include <functional>

namespace almarin {

// A record as the list holds it: its text and, for a line kept as its bytes,
// those bytes.
struct StoredRecord {
    QString line;
    QByteArray kept;
};

// Which person a change leaves current: `person` (a list index, -1: none),
// else the one that now stands where a person was taken away (`left`), else
// the one before it.
struct PersonPlace {
    int person = -1;
    int left = -1;
};

class PersonHistory {
public:
    explicit PersonHistory(PersonList& persons);
    ~PersonHistory();

    void setPhotoFolder(const QString& photoFolder);
    QUndoStack& stack() { return m_stack; }
    PersonList& persons() { return m_persons; }
    PhotoKeeper& keeper() { return m_keeper; }

    // Called after each undo and redo with the person to show.
    std::function<void(PersonPlace)> changed;

    // The photographs of `names` before a change: taken before it is made.
    QList<PhotoShot> photosBefore(const QStringList& names) { return m_keeper.take(names); }
    // The change is made: it becomes one step. Its photographs are taken
    // again as they are now; `focus` is the person a step that changes no
    // record shows.
    void record(const QString& text, const QList<PhotoShot>& before, const QList<StoredRecord>& removed,
                const QList<StoredRecord>& added, const StoredRecord& focus = {});

    // Every step and every kept photograph go (at close).
    void clear();

private:
    PersonList& m_persons;
    PhotoKeeper m_keeper;  // outlives the steps, which let their copies go
    QUndoStack m_stack;
};

} // namespace almarin
