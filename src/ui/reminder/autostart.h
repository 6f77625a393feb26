#pragma once
// The reminder at login: the desktop's autostart entry that starts the
// program with --remind, written or removed from the settings.

#include "core/files/fileresult.h"

#include <QByteArray>
#include <QString>

namespace almarin {

// The argument that starts the reminder instead of the program.
inline constexpr char RemindArgument[] = "--remind";

// $XDG_CONFIG_HOME/autostart/almarin.desktop ($HOME/.config without it).
QString AutostartEntryPath();
bool AutostartEntryExists();

// The entry: the program's installed desktop entry (`installedEntry`, empty
// when none is found) started as `program --remind`; a plain one without it.
QByteArray AutostartEntryText(const QByteArray& installedEntry, const QString& program);

// Writes the entry atomically (making the folder), for this executable.
FileResult WriteAutostartEntry();
// Removes it; nothing to remove is no failure.
FileResult RemoveAutostartEntry();
// Writes or removes the entry as `wanted` says, when that changes anything.
FileResult SetRemindAtLogin(bool wanted);

} // namespace almarin
