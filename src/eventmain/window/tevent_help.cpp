// The user guide, the home page, the feedback letter and the about window.

#include "eventmain/window/tevent.h"

#include "eventmain/window/windows.h"
#include "info/helplinks.h"
#include "info/tinfostart.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace almarin {

// Opens help/guide.htm of the program's folder; without it nothing happens.
void TEvent::ActionHelp1Execute()
{
    const QString guide = GuideFilePath(m_state.locations.programFolder);
    if (QFileInfo(guide).isFile())
        m_platform.openUrl(QUrl::fromLocalFile(guide));
}

void TEvent::ActionHome1Execute()
{
    m_platform.openUrl(HomePageUrl());
}

void TEvent::ActionLetter1Execute()
{
    m_platform.openUrl(FeedbackLetterUrl());
}

void TEvent::ActionAbout1Execute()
{
    if (m_windows && m_windows->info)
        m_windows->info->exec();
}

} // namespace almarin
