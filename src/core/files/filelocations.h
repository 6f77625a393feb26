#pragma once
// Where the program keeps its files: its own folder (language files, help) and
// the data folder (persons, photographs, holidays, settings).

#include <QString>
#include <QStringList>

namespace almarin {

struct FileLocations {
    QString programFolder;    // the executable's folder, ending in "/"
    QString dataFolder;       // HOME/Almarin/, or the program folder without HOME
    QString personFileName = QStringLiteral("almarin.csv");
    QString personFilePath;
    QString holidayFileName = QStringLiteral("holiday.ini");
    QString holidayFilePath;
    QString photoFolderName = QStringLiteral("foto");
    QString photoFolderPath;  // no trailing "/"
    QString settingsFileName = QStringLiteral("almarin.ini");
    QString languageFileName = QStringLiteral("almarin.lng");

    // `home` is the value of HOME; unset, empty or only blanks selects the
    // program folder as data folder.
    static FileLocations Resolve(const QString& programFolder, const QString& home);

    QString settingsFilePath() const { return dataFolder + QLatin1Char('/') + settingsFileName; }
    QString languageListPath() const { return programFolder + languageFileName; }
};

// One thing that could not be made at start: which path, and the system's reason.
struct CreationProblem {
    QString path;
    QString reason;
};

// Creates the data folder (one level), the empty person file and the photo
// folder where they are missing; never replaces anything. Returns what could
// not be created. When the data folder cannot be made, the steps inside it are
// not tried.
QList<CreationProblem> CreateDataFiles(const FileLocations& locations);

// A file name proposed from a text of the language files, which a user may
// edit: path separators, control characters and leading dots (a hidden file)
// are left out; `fallback` when nothing is left.
QString PlainFileName(QString text, const QString& fallback);

} // namespace almarin
