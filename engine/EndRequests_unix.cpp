// SPDX-License-Identifier: MIT
#include "engine/EndRequests.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> EndSignals { SIGTERM, SIGHUP, SIGINT };

// A signal handler may do almost nothing: it writes one byte to a socket that the event loop
// watches, and the loop does the rest. This is the write end, the one thing the handler reaches.
int signalWriteEnd = -1;

extern "C" void NoteEndSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full socket already holds a request that the loop has yet to read: nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

struct EndRequests::Watch
{
    std::array<int, 2> ends { -1, -1 }; // [0] the handler writes, [1] the loop reads
    std::array<struct sigaction, EndSignals.size()> previous {};
    std::array<bool, EndSignals.size()> handled {};
    std::unique_ptr<QSocketNotifier> notifier;
};

EndRequests::EndRequests(QObject* parent)
    : QObject(parent)
    , m_watch(std::make_unique<Watch>())
{
    Watch& watch = *m_watch;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, watch.ends.data()) != 0) {
        qWarning("The program cannot watch for the signals that end it: %s", qPrintable(qt_error_string(errno)));
        return;
    }
    signalWriteEnd = watch.ends[0];
    watch.notifier = std::make_unique<QSocketNotifier>(watch.ends[1], QSocketNotifier::Read);
    connect(watch.notifier.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(m_watch->ends[1], bytes, sizeof bytes) > 0) { }
        Q_EMIT endRequested();
    });
    struct sigaction action
    {
    };
    action.sa_handler = NoteEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < EndSignals.size(); ++i) {
        struct sigaction current
        {
        };
        if (::sigaction(EndSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        watch.handled[i] = ::sigaction(EndSignals[i], &action, &watch.previous[i]) == 0;
    }
}

EndRequests::~EndRequests()
{
    Watch& watch = *m_watch;
    for (size_t i = 0; i < EndSignals.size(); ++i) {
        if (watch.handled[i])
            ::sigaction(EndSignals[i], &watch.previous[i], nullptr);
    }
    watch.notifier.reset();
    if (signalWriteEnd == watch.ends[0])
        signalWriteEnd = -1;
    for (const int end : watch.ends) {
        if (end >= 0)
            ::close(end);
    }
}
