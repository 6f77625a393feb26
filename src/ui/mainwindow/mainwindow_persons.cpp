// Person commands: add, edit and delete. Each opens the person dialog or asks
// through the platform, then shows the changed persons.

#include "mainwindow.h"

#include "ui/dialogs/persondialog.h"
#include "core/persons/personedit.h"
#include "core/persons/personrecord.h"
#include "windows.h"
#include "ui/platform/platform.h"

namespace almarin {

void MainWindow::addPerson()
{
    if (m_windowState.importRunning || !m_windows || !m_windows->personDialog)
        return;
    PersonDialog& dialog = *m_windows->personDialog;
    dialog.prepareForAdd(m_state.view.pickerDate);
    m_windowState.personDialog.addMode = true;
    dialog.exec();
    if (m_windowState.personDialog.personStored) {
        computeVisibleRange();
        redrawPage();
    } else if (dialog.photoWritten()) {
        redrawPage();  // a photograph alone changed
    }
}

void MainWindow::editPerson()
{
    if (m_windowState.importRunning || !m_state.view.hasCurrentPerson() || !m_windows || !m_windows->personDialog)
        return;
    PersonDialog& dialog = *m_windows->personDialog;
    dialog.prepareForEdit(m_state.persons.at(m_state.view.selectedPerson));
    m_windowState.personDialog.photoChosen = false;
    m_windowState.personDialog.addMode = false;
    dialog.exec();
    if (m_windowState.personDialog.personStored) {
        computeVisibleRange();
        drawDayPage();
    } else if (dialog.photoWritten()) {
        drawDayPage();  // a photograph alone changed
    }
}

void MainWindow::deletePerson()
{
    if (m_windowState.importRunning || !m_state.view.hasCurrentPerson())
        return;
    const QString name = PersonName(m_state.persons.at(m_state.view.selectedPerson));
    if (!m_platform.confirm(this, m_state.texts.messageDelete, name, m_state.texts.buttonOK, m_state.texts.buttonCancel))
        return;
    deleteCurrentPerson();
}

bool MainWindow::deleteCurrentPerson()
{
    if (m_windowState.importRunning || !m_state.view.hasCurrentPerson())
        return false;
    const PersonRemoval removal =
        RemovePerson(m_state.persons, m_state.locations.photoFolderPath, m_state.view.selectedPerson);
    if (!removal.ok) {
        m_platform.showError(this, windowTitle(),
                             m_state.texts.program.photoNotDeleted.arg(removal.file, removal.reason));
        return false;
    }
    computeVisibleRange();
    drawDayPage();
    return true;
}

} // namespace almarin
