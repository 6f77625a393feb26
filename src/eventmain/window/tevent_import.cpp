// Importing persons from other programs.

#include "eventmain/window/tevent.h"

namespace almarin {

void TEvent::ActionImport1Execute()
{
}

} // namespace almarin
