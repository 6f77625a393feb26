#pragma once
// A widget given its object name as it is made: the texts of a language and
// the tests find the windows' controls by these names.

#include <QLatin1String>
#include <QString>

namespace almarin {

template <typename T>
T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

template <typename T>
T* Named(T* widget, const char* name)
{
    return Named(widget, QString(QLatin1String(name)));
}

} // namespace almarin
