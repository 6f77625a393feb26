// Person commands: add, edit and delete.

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

} // namespace almarin
