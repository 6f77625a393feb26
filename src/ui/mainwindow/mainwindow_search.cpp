// Finding a person on the Day page: the find dialog searches forward from the
// current person to the end of the page, and moves the highlight to the next
// person whose record line holds the text.

#include "mainwindow.h"

#include "core/pages/hittest.h"
#include "core/persons/search.h"
#include "finddialog.h"
#include "pageview.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>

namespace almarin {

void MainWindow::buildFindDialog()
{
    m_findDialog = new FindDialog(this);
    connect(m_findDialog, &FindDialog::findRequested, this, &MainWindow::findNext);
}

void MainWindow::showFindDialog()
{
    if (m_windowState.importRunning || m_state.view.viewMode != DayView)
        return;
    m_findDialog->setWindowTitle(m_actions.value(QStringLiteral("ActionFind1"))->text().remove(QLatin1Char('&')));
    m_findDialog->bringUp();
}

void MainWindow::findNext()
{
    ViewState& v = m_state.view;
    // The dialog may have stayed open while another page was brought up, or
    // while an import changes the list.
    if (m_windowState.importRunning || v.viewMode != DayView)
        return;
    int found = FindPerson(m_state.persons, m_findDialog->text(), v.selectedPerson + 1, v.visibleLast);
    // Persons the page leaves out between its runs are passed over.
    if (found >= 0 && RowOfPerson(v, found) < 0)
        found = FindPerson(m_state.persons, m_findDialog->text(), v.hiddenFirst + v.hiddenCount, v.visibleLast);
    if (found < 0) {
        m_findDialog->showNotFound(m_state.texts.pageTools.notFound);
        return;
    }
    v.selectedPerson = found;
    if (found == v.selectedPerson2)
        return;
    moveHighlight();
    // A person found outside the part shown is scrolled into the middle of it.
    const QRect row = m_pageView->toView(DayRowRect(m_state.geometry, v, found));
    QScrollBar* bar = m_scrollBox->verticalScrollBar();
    const int shown = m_scrollBox->viewport()->height();
    if (row.top() < bar->value() || row.bottom() >= bar->value() + shown)
        bar->setValue(row.center().y() - shown / 2);
    m_findDialog->hide();
}

} // namespace almarin
