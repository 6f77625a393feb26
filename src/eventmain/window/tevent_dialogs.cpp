// The main window's commands that open the other windows.

#include "eventmain/window/tevent.h"

#include "flang/tlang.h"
#include "tune/ttuneform.h"
#include "eventmain/window/windows.h"

namespace almarin {

void TEvent::ActionTune1Execute()
{
    if (!m_windows || !m_windows->tune)
        return;
    if (m_windows->tune->exec() == QDialog::Accepted)
        RedrawCurrentPage();
}

void TEvent::ActionLang1Execute()
{
    if (m_windows && m_windows->lang)
        m_windows->lang->exec();
}

} // namespace almarin
