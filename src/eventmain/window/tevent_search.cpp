// Finding a person on the Day page.

#include "eventmain/window/tevent.h"

namespace almarin {

void TEvent::ActionFind1Execute()
{
}

} // namespace almarin
