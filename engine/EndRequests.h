// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <memory>

// The system's requests that the program end, as a signal of the event loop: on Linux and other
// Unix systems SIGTERM (a shutdown, a service manager), SIGHUP (the terminal went away) and
// SIGINT (Ctrl+C); on Windows the end of the user's session. A signal that was ignored when the
// program started (nohup) stays ignored. The signals' handlers belong to the whole process, so
// one object at a time watches them; its end gives them back.
class EndRequests : public QObject
{
    Q_OBJECT

public:
    explicit EndRequests(QObject* parent = nullptr);
    ~EndRequests() override;

Q_SIGNALS:
    // The program is to end now, asking nobody. On Windows emitted from inside the session's
    // last message: the system ends the process as soon as the receivers return.
    void endRequested();

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};
