/*
 * Builds the Help menu's targets from the program folder and the build's addresses.
 */
#include "helplinks.h"

#include "core/program/buildinfo.h"

namespace almarin {

QString GuideFilePath(const QString& programFolder)
{
    // No separator is added, so the folder must end in "/".
    return programFolder + QStringLiteral("help/guide.htm");
}

QUrl HomePageUrl()
{
    return QUrl(QString::fromUtf8(HomePageAddress));
}

QString HomePageText()
{
    QString text = HomePageUrl().toDisplayString(QUrl::RemoveScheme);
    // Removing only the scheme leaves "//" before the host, which is cut off here.
    if (text.startsWith(QLatin1String("//")))
        text.remove(0, 2);
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QUrl FeedbackLetterUrl()
{
    return QUrl(QStringLiteral("mailto:") + QString::fromUtf8(FeedbackAddress) + QStringLiteral("?subject=")
                + QLatin1String(FeedbackSubject));
}

} // namespace almarin
