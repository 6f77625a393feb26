#pragma once
// The windows' own state, apart from the program's data: the person dialog's
// flags and whether an import runs. The main window holds it and hands the
// person dialog its flags by reference.

namespace almarin {

// The person dialog's flags, set by the commands that open it and by the
// dialog, and read by those commands once it has closed.
struct PersonDialogFlags {
    bool addMode = false;       // opened to add (true) or to edit
    bool photoChosen = false;   // a picture was loaded with the photo button
    bool personStored = false;  // OK stored a record; the opener redraws
    bool dateChosen = false;    // a birth date was picked in the calendar
};

struct WindowState {
    PersonDialogFlags personDialog;
    // Set while an import runs: the person list belongs to it, and every
    // command that could change the list (or open a dialog that could) does
    // nothing until it has ended.
    bool importRunning = false;
};

} // namespace almarin
