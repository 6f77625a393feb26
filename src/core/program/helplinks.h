#pragma once
// What the Help menu hands to the desktop: the user guide beside the program,
// the home page and a new letter to the feedback address.

#include <QString>
#include <QUrl>

namespace almarin {

inline constexpr char FeedbackSubject[] = "Revuveri";

// help/guide.htm in the program's folder (which ends in "/").
QString GuideFilePath(const QString& programFolder);

QUrl HomePageUrl();
// The home page as the about window writes it: without the scheme and the
// closing "/".
QString HomePageText();

// "mailto:" + the feedback address + "?subject=Revuveri".
QUrl FeedbackLetterUrl();

} // namespace almarin
