#pragma once
// The main function of every test program: a pinned locale, a fresh temporary
// HOME, and the application object the tests need.

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace almarin::test {

// Pins the locale and points HOME at a new temporary folder for this run.
inline void PrepareEnvironment(QTemporaryDir& home)
{
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qputenv("TZ", "UTC");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qputenv("HOME", home.path().toUtf8());
}

} // namespace almarin::test

#define ALMARIN_TEST_MAIN(TestObject, AppClass)                 \
    int main(int argc, char** argv)                             \
    {                                                           \
        QTemporaryDir home;                                     \
        almarin::test::PrepareEnvironment(home);                \
        AppClass app(argc, argv);                               \
        TestObject test;                                        \
        return QTest::qExec(&test, argc, argv);                 \
    }
