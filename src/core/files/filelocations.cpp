/*
 * Works out the program's folders and file paths from the executable's folder and HOME. Creates
 * the data folder, the person file and the photo folder where they are missing, collecting each
 * failure with the system's reason. Also cleans file names proposed from texts.
 */
#include "filelocations.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace almarin {

FileLocations FileLocations::Resolve(const QString& programFolder, const QString& home)
{
    FileLocations l;
    l.programFolder = programFolder;
    // The data folder ends in "/" either way, because the paths below are joined to it without a
    // separator.
    l.dataFolder = home.trimmed().isEmpty() ? programFolder
                                            : home + QLatin1Char('/') + QLatin1String("Almarin") + QLatin1Char('/');
    l.personFilePath = l.dataFolder + l.personFileName;
    l.holidayFilePath = l.dataFolder + l.holidayFileName;
    l.photoFolderPath = l.dataFolder + l.photoFolderName;
    return l;
}

namespace {

// Makes one folder level; empty result on success or when it is already there.
QString MakeFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return {};
    // Only the last level is made, so a missing parent fails here with the system's reason.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QList<CreationProblem> CreateDataFiles(const FileLocations& l)
{
    QList<CreationProblem> problems;
    if (const QString reason = MakeFolder(l.dataFolder); !reason.isEmpty()) {
        problems.append({l.dataFolder, reason});
        return problems;
    }
    if (!QFileInfo::exists(l.personFilePath)) {
        QFile file(l.personFilePath);
        // NewOnly fails rather than truncating a file that appeared after the check. The empty
        // file is closed when `file` goes out of scope.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            problems.append({l.personFilePath, file.errorString()});
    }
    if (const QString reason = MakeFolder(l.photoFolderPath); !reason.isEmpty())
        problems.append({l.photoFolderPath, reason});
    return problems;
}

QString PlainFileName(QString text, const QString& fallback)
{
    text.removeIf([](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
    });
    text = text.trimmed();
    // "../x" becomes "..x" once the separators are gone, then "x" here.
    while (text.startsWith(QLatin1Char('.')))
        text.remove(0, 1);
    return text.isEmpty() ? fallback : text;
}

} // namespace almarin
