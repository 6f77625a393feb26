// The user guide, the home page, the feedback letter and the about window.

#include "eventmain/window/tevent.h"

namespace almarin {

void TEvent::ActionHelp1Execute()
{
}

void TEvent::ActionHome1Execute()
{
}

void TEvent::ActionLetter1Execute()
{
}

void TEvent::ActionAbout1Execute()
{
}

} // namespace almarin
