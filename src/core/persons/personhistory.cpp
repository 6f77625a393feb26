/*
 * Keeps the undo stack of person changes, capped at a fixed number of steps, together with the
 * keeper of photograph copies. A change's photographs are taken by name before it is made
 * (photosBefore); record then takes the same names again and pushes one step holding both sets of
 * shots. Setting a new photo folder drops every step.
 */
#include "personhistory.h"

#include "personstep.h"

namespace almarin {

namespace {

// Steps kept for undo; the oldest beyond go with their photograph copies.
constexpr int KeptSteps = 100;

QStringList NamesOf(const QList<PhotoShot>& shots)
{
    QStringList names;
    names.reserve(shots.size());
    for (const PhotoShot& shot : shots)
        names.append(shot.name);
    return names;
}

} // namespace

PersonHistory::PersonHistory(PersonList& persons) : m_persons(persons)
{
    m_stack.setUndoLimit(KeptSteps);
}

PersonHistory::~PersonHistory()
{
    clear();
}

void PersonHistory::setPhotoFolder(const QString& photoFolder)
{
    m_stack.clear();
    m_keeper.setPhotoFolder(photoFolder);
}

void PersonHistory::record(const QString& text, const QList<PhotoShot>& before, const QList<StoredRecord>& removed,
                           const QList<StoredRecord>& added, const StoredRecord& focus)
{
    // The after shots are taken by the names of the before shots, so a step's two sets cover the
    // same photographs.
    QList<PhotoShot> after = m_keeper.take(NamesOf(before));
    m_stack.push(new PersonStep(*this, text, removed, added, before, std::move(after), focus));
}

void PersonHistory::clear()
{
    m_stack.clear();
    m_keeper.clear();
}

} // namespace almarin
