// Person commands: add, edit and delete, and undo and redo of them. Each
// opens the person dialog or asks through the platform, then shows the
// changed persons with the changed person current.

#include "mainwindow.h"

#include "core/persons/personedit.h"
#include "core/persons/personrecord.h"
#include "editactions.h"
#include "ui/dialogs/persondialog.h"
#include "ui/platform/platform.h"
#include "windows.h"

#include <QScrollArea>
#include <QScrollBar>

namespace almarin {

// Needs the person dialog and no running import. After the dialog closes, the window state shows
// whether a person was stored. If only a photograph was written, a plain redraw is enough.
void MainWindow::addPerson()
{
    if (m_windowState.importRunning || !m_windows || !m_windows->personDialog)
        return;
    PersonDialog& dialog = *m_windows->personDialog;
    dialog.prepareForAdd(m_state.view.pickerDate);
    m_windowState.personDialog.addMode = true;
    dialog.exec();
    if (m_windowState.personDialog.personStored) {
        showChangedPersons(dialog.storedPlace());
    } else if (dialog.photoWritten()) {
        redrawPage();  // a photograph alone changed
    }
}

void MainWindow::editPerson()
{
    // Editing needs a current person, whose record line fills the dialog. The photo-chosen flag is
    // cleared before the dialog opens.
    if (m_windowState.importRunning || !m_state.view.hasCurrentPerson() || !m_windows || !m_windows->personDialog)
        return;
    PersonDialog& dialog = *m_windows->personDialog;
    dialog.prepareForEdit(m_state.persons.at(m_state.view.selectedPerson));
    m_windowState.personDialog.photoChosen = false;
    m_windowState.personDialog.addMode = false;
    dialog.exec();
    if (m_windowState.personDialog.personStored) {
        showChangedPersons(dialog.storedPlace());
    } else if (dialog.photoWritten()) {
        drawDayPage();  // a photograph alone changed
    }
}

// Asks before deleting, with the person's name and date filled into the question. A note is added
// when the person's photo would be deleted too. Only OK goes on to the deletion.
void MainWindow::deletePerson()
{
    if (m_windowState.importRunning || !m_state.view.hasCurrentPerson())
        return;
    const int index = m_state.view.selectedPerson;
    const QString line = m_state.persons.at(index);
    const Texts& texts = m_state.texts;
    QString question = QString(texts.persons.deletePerson)
                           .replace(QLatin1String("%1"), PersonName(line))
                           .replace(QLatin1String("%2"), PersonDateText(line, texts.dateFormat));
    if (PhotoGoesWithPerson(m_state.persons, m_state.locations.photoFolderPath, index))
        question += QLatin1String("\n\n") + texts.persons.deletePhoto;
    if (!m_platform.confirm(this, texts.messageDelete, question, texts.buttonOK, texts.buttonCancel))
        return;
    deleteCurrentPerson();
}

// Keeps the old record line and its kept value, and the photos before the change, so the deletion
// can be undone. If the removal fails, those photo shots are released, the error is shown and
// nothing is recorded. On success, the undo step holds the old record and no new one.
bool MainWindow::deleteCurrentPerson()
{
    if (m_windowState.importRunning || !m_state.view.hasCurrentPerson())
        return false;
    const int index = m_state.view.selectedPerson;
    const StoredRecord old{m_state.persons.at(index), m_state.persons.keptAt(index)};
    const QList<PhotoShot> before = m_history.photosBefore({PersonName(old.line)});
    const PersonRemoval removal = RemovePerson(m_state.persons, m_state.locations.photoFolderPath, index);
    if (!removal.ok) {
        m_history.keeper().release(before);
        m_platform.showError(this, windowTitle(),
                             m_state.texts.program.photoNotDeleted.arg(removal.file, removal.reason));
        return false;
    }
    m_history.record(QString(), before, {old}, {});
    // No changed person, with the left place at the deleted index. For index 5, the selection
    // falls on the person now at 5, else on 4.
    showChangedPersons({-1, index});
    return true;
}

// Undo and redo are blocked while an import runs, just as the edit actions' enabled check below
// reports them.
void MainWindow::undoPersonChange()
{
    if (!m_windowState.importRunning)
        m_history.stack().undo();
}

void MainWindow::redoPersonChange()
{
    if (!m_windowState.importRunning)
        m_history.stack().redo();
}

// Undo and redo call back through history.changed to show their persons. The edit actions ask
// whether undo or redo is possible, and are refreshed whenever the stack index moves.
void MainWindow::connectHistory()
{
    m_history.changed = [this](PersonPlace place) { showChangedPersons(place); };
    m_editActions->setHistory({[this](bool undo) {
                                   const QUndoStack& stack = m_history.stack();
                                   return !m_windowState.importRunning && (undo ? stack.canUndo() : stack.canRedo());
                               },
                               [this](bool undo) { undo ? undoPersonChange() : redoPersonChange(); }});
    connect(&m_history.stack(), &QUndoStack::indexChanged, m_editActions, &EditActions::refresh);
}

// The visible range is recomputed first, because the candidate rows are checked against it. Only
// the Day page moves the selection, to the first candidate with a row, and sets both selection
// fields so the redraw highlights that row.
void MainWindow::showChangedPersons(PersonPlace place)
{
    computeVisibleRange();
    ViewState& v = m_state.view;
    if (v.viewMode == DayView) {
        // The changed person; else the one now standing where a person was
        // taken away, else the one before it.
        for (const int person : {place.person, place.left, place.left - 1}) {
            if (person >= 0 && RowOfPerson(v, person) >= 0) {
                v.selectedPerson = person;
                v.selectedPerson2 = person;
                break;
            }
        }
    }
    redrawPage();
    scrollToCurrentPerson();
}

// Does nothing without a current person or when its row rectangle is empty, for example when it
// has no row on the page. Keeping the horizontal scroll value and using the row height as margin
// brings the whole row into view vertically.
void MainWindow::scrollToCurrentPerson()
{
    const ViewState& v = m_state.view;
    if (!v.hasCurrentPerson())
        return;
    const QRect row = DayRowRect(m_state.geometry, v, v.selectedPerson);
    if (row.isEmpty())
        return;
    // Only up or down: the page stays where it is across.
    m_scrollBox->ensureVisible(m_scrollBox->horizontalScrollBar()->value(), row.center().y(), 0, row.height());
}

} // namespace almarin
