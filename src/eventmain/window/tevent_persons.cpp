// Person commands: add, edit, delete and find.

#include "eventmain/window/tevent.h"

namespace almarin {

void TEvent::ActionAdd1Execute()
{
}

void TEvent::ActionEdit1Execute()
{
}

void TEvent::ActionDel1Execute()
{
}

void TEvent::ActionFind1Execute()
{
}

} // namespace almarin
