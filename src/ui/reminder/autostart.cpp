/*
 * Writes or removes the desktop autostart entry that starts the program with the reminder
 * argument. The entry text is built from the installed desktop entry when one is found: the main
 * group's start lines are replaced, and everything else is kept. SetRemindAtLogin writes or
 * removes the file only when its presence differs from what is wanted.
 */
#include "autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace almarin {

namespace {

// The Exec value of a program path by the desktop entry rules: quoted when
// it holds a blank or a reserved character.
QString ExecProgram(const QString& program)
{
    // Any one of these characters makes the whole path quoted.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (const QChar c : program)
        quote = quote || reserved.contains(c);
    if (!quote)
        return program;
    QString escaped;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    return u'"' + escaped + u'"';
}

} // namespace

QString AutostartEntryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an empty one, and the home folder's .config is
    // used.
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/almarin.desktop");
}

bool AutostartEntryExists()
{
    return QFileInfo::exists(AutostartEntryPath());
}

QByteArray AutostartEntryText(const QByteArray& installedEntry, const QString& program)
{
    const QByteArray exec = "Exec=" + ExecProgram(program).toUtf8() + ' ' + RemindArgument;
    QList<QByteArray> lines;
    bool inMain = false;
    if (!installedEntry.isEmpty()) {
        for (const QByteArray& line : installedEntry.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            // Tracks whether the current group is [Desktop Entry]. Exec lines in other groups,
            // such as desktop actions, are kept.
            if (trimmed.startsWith('['))
                inMain = trimmed == "[Desktop Entry]";
            // The reminder starts quietly: no busy pointer, no file argument.
            if (inMain && (trimmed.startsWith("Exec=") || trimmed.startsWith("TryExec=")
                           || trimmed.startsWith("StartupNotify=")))
                continue;
            lines << line;
            // The reminder's own Exec and StartupNotify lines go right after the group header. For
            // example, "[Desktop Entry]\nName=X\nExec=almarin %F\n" becomes "[Desktop
            // Entry]\nExec=<program> --remind\nStartupNotify=false\nName=X\n".
            if (trimmed == "[Desktop Entry]")
                lines << exec << "StartupNotify=false";
        }
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
    }
    // The Exec line is missing when the input was empty or had no [Desktop Entry] group. The
    // minimal entry then replaces everything read.
    if (!lines.contains(exec))
        lines = {"[Desktop Entry]", "Type=Application", "Name=Almarin", "Icon=almarin", exec, "StartupNotify=false",
                 "Terminal=false"};
    return lines.join('\n') + '\n';
}

FileResult WriteAutostartEntry()
{
    const QString path = AutostartEntryPath();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return FileResult::Failure(QStringLiteral("the folder %1 could not be made").arg(QFileInfo(path).path()));
    QByteArray installed;
    const QString packaged =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QStringLiteral("almarin.desktop"));
    // A packaged file of 64 KiB (1 << 16 bytes) or more, or one that cannot be opened, leaves the
    // input empty, so the minimal entry is written.
    if (QFile file(packaged); !packaged.isEmpty() && file.size() < (1 << 16) && file.open(QIODevice::ReadOnly))
        installed = file.readAll();
    return WriteFileAtomically(path, AutostartEntryText(installed, QCoreApplication::applicationFilePath()));
}

FileResult RemoveAutostartEntry()
{
    QFile file(AutostartEntryPath());
    if (!file.exists() || file.remove())
        return {};
    return FileResult::Failure(file.errorString());
}

FileResult SetRemindAtLogin(bool wanted)
{
    // An entry that already exists is left unchanged when wanted is true; it is not rewritten.
    if (wanted == AutostartEntryExists())
        return {};
    return wanted ? WriteAutostartEntry() : RemoveAutostartEntry();
}

} // namespace almarin
