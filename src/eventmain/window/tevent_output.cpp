// Page output: save, preview, printer set-up and print.

#include "eventmain/window/tevent.h"

namespace almarin {

void TEvent::ActionSave1Execute()
{
}

void TEvent::ActionPreview1Execute()
{
}

void TEvent::ActionPrintS1Execute()
{
}

void TEvent::ActionPrint1Execute()
{
}

} // namespace almarin
