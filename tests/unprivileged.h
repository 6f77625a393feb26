#pragma once
// Cases that need a file the user cannot read or a folder the user cannot
// write. Root reads and writes everything, so when the tests run as root such
// a case runs once more in a child of the test program as an unprivileged
// user (made by tests/tools/unprivileged-user.sh), and the child's result is
// the case's: it never passes by being skipped.

#include <QProcess>
#include <QString>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace almarin::test {

inline constexpr char UnprivilegedUser[] = "almarin-test";

// Runs the current test function (and data row) as the unprivileged user;
// true when it passed. `output` gets what the child printed.
inline bool RunCaseUnprivileged(QString& output)
{
    const passwd* user = ::getpwnam(UnprivilegedUser);
    if (!user) {
        output = QStringLiteral("there is no user %1 to run this case as: run tests/tools/unprivileged-user.sh as root")
                     .arg(QLatin1String(UnprivilegedUser));
        return false;
    }
    QString testCase = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        testCase += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));  // root's
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setWorkingDirectory(QStringLiteral("/tmp"));
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(user->pw_uid), QStringLiteral("--regid=%1").arg(user->pw_gid),
                 QStringLiteral("--clear-groups"), QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                 testCase});
    const bool finished = child.waitForFinished(100'000);
    output = QStringLiteral("as %1: ").arg(QLatin1String(UnprivilegedUser))
        + (finished ? QString() : QStringLiteral("did not finish; ")) + child.errorString() + QLatin1Char('\n')
        + QString::fromLocal8Bit(child.readAll());
    if (!finished)
        child.kill();
    // The case ran and passed: no failure, and no skip.
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && output.contains(QLatin1String(" passed, 0 failed, 0 skipped"));
}

} // namespace almarin::test

// At the head of a case that needs the permissions of an ordinary user: as
// root it runs in the child and ends with the child's result.
#define ALMARIN_RUN_UNPRIVILEGED_WHEN_ROOT()                                     \
    do {                                                                         \
        if (::geteuid() == 0) {                                                  \
            QString childOutput;                                                 \
            const bool childPassed = almarin::test::RunCaseUnprivileged(childOutput); \
            QVERIFY2(childPassed, qPrintable(childOutput));                      \
            return;                                                              \
        }                                                                        \
    } while (false)
