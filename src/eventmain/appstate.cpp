/*
 * Captures what start-up needs from the running process: the executable's folder with a trailing
 * slash, HOME and today's date.
 */
#include "appstate.h"

#include <QCoreApplication>

namespace almarin {

StartEnvironment StartEnvironment::FromProcess()
{
    StartEnvironment e;
    e.programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    e.home = qEnvironmentVariable("HOME");
    e.today = QDate::currentDate();
    return e;
}

} // namespace almarin
