/*
 * Turns a photograph reference written in an imported file into the canonical path of a file that
 * may be read. ResolvePhotoReference first rejects empty names, names holding a null character,
 * addresses that are not local files, and drive-letter paths. It resolves a relative path against
 * the folder. It then requires the resolved path to lie below that folder or the allowed one, to
 * be a regular file, and to be no larger than 64 MB. Errors come back as translated text, and the
 * file is set only on success.
 */
#include "photoreference.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace almarin {

namespace {

constexpr qint64 LargestPicture = 64ll * 1024 * 1024;

QString Tr(const char* text)
{
    return QCoreApplication::translate("PhotoReference", text);
}

// "http:" and the like; a single letter before the colon is a drive.
bool HasScheme(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // No colon (-1), a leading colon (0), or one character before it such as "C:" are not a
    // scheme.
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = text[i];
        // The first character must be a letter; later ones may be letters, digits, "+", "-" or
        // ".". All must be ASCII. So "http" passes and "1a" fails.
        const bool ok = c.isLetter() || (i > 0 && (c.isDigit() || c == u'+' || c == u'-' || c == u'.'));
        if (!ok || c.unicode() > 127)
            return false;
    }
    return true;
}

// Whether the canonical path lies below the folder (not merely beside it
// with a name that begins the same).
bool Inside(const QString& real, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString base = QFileInfo(folder).canonicalFilePath();
    // The added slash keeps "/data/photos2/x" from matching "/data/photos". A folder that does not
    // exist has an empty canonical path and contains nothing.
    return !base.isEmpty() && real.startsWith(base == QLatin1String("/") ? base : base + QLatin1Char('/'));
}

} // namespace

PhotoReference ResolvePhotoReference(const QString& folder, const QString& reference, const QString& allowed)
{
    PhotoReference result;
    QString path = reference.trimmed();
    if (path.isEmpty()) {
        result.error = Tr("no file is named");
        return result;
    }
    if (path.contains(QChar(0))) {
        result.error = Tr("the file name holds a null character");
        return result;
    }
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(path);
        // Only an empty host or "localhost" counts as this computer.
        if (!url.isValid() || (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))) {
            result.error = Tr("not a file on this computer: %1").arg(reference);
            return result;
        }
        path = url.path();
    } else if (HasScheme(path)) {
        result.error = Tr("not a file on this computer: %1").arg(reference);
        return result;
    } else {
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter()) {
        result.error = Tr("a path on another system: %1").arg(reference);
        return result;
    }

    // An absolute path is kept as it is, and cleanPath folds "..". For example, folder
    // "/home/u/exp" with "pics\a.jpg" gives "/home/u/exp/pics/a.jpg".
    const QFileInfo info(QDir::cleanPath(QDir(folder).absoluteFilePath(path)));
    if (!info.exists()) {
        result.error = Tr("the file does not exist: %1").arg(info.filePath());
        return result;
    }
    const QString real = info.canonicalFilePath();
    // The canonical path follows symbolic links, so a link inside the folder that points elsewhere
    // fails this check.
    if (!Inside(real, folder) && !Inside(real, allowed)) {
        result.error = Tr("it lies outside the folder of the imported file: %1").arg(info.filePath());
        return result;
    }
    const QFileInfo target(real);
    if (!target.isFile()) {
        result.error = Tr("it is not a file: %1").arg(info.filePath());
        return result;
    }
    if (target.size() > LargestPicture) {
        result.error = Tr("the picture is larger than 64 MB: %1").arg(info.filePath());
        return result;
    }
    result.file = real;
    return result;
}

} // namespace almarin
