/*
 * Turns SIGTERM, SIGINT and SIGHUP into a callback on the event loop through a socket pair. The
 * handler writes a byte to one end; a notifier on the other end drains it and calls the callback.
 * The pair and the handlers are process-wide: the constructor sets them up and the destructor
 * undoes them.
 */
#include "sessionsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace almarin {

namespace {

int g_pipe[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: wake the event loop.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
}

} // namespace

SessionSignals::SessionSignals(QObject* parent, std::function<void()> onSignal)
    : QObject(parent), m_onSignal(std::move(onSignal))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    // Non-blocking ends mean the handler's write never stalls on a full buffer, and the drain loop
    // stops once the socket is empty.
    for (int fd : g_pipe)
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Every pending byte is read, so several signals that arrive together give one callback.
        while (::read(g_pipe[1], buffer, sizeof buffer) > 0) {
        }
        m_onSignal();
    });

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

SessionSignals::~SessionSignals()
{
    // The default handlers come back before the sockets close, so a late signal cannot write to a
    // closed descriptor.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::signal(signal, SIG_DFL);
    for (int& fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace almarin
