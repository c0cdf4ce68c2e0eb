// SPDX-License-Identifier: MIT
#pragma once

// A long operation as a list of named steps that runs on the event loop. Each step has a name of
// the operation's own (a value of its step enum, unique within it) and the line number its error
// report gives (two steps may report the same line). A step either runs and goes straight on,
// or starts something (a child process, a pause, a dialog) and waits until resume() is called.
// Every step runs inside the operation's error trap: a failure is reported with the step's line
// number and the sequence goes on with the next step, as a failure never ends a procedure early. Nothing waits inside a
// step, so the handler that starts an operation returns at once and a window closed in the middle can never be used
// after it went.

#include "engine/ErrorTrap.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class Pacing;

class StepSequence : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void()>;

    // location: "<module>.<procedure>" as the error report names it; also the object's name.
    // Pauses last as the pacing says (a batch's); without one, their full lengths.
    StepSequence(const QString& location, const Pacing& pacing, QObject* parent = nullptr);
    StepSequence(const QString& location, QObject* parent = nullptr);

    // Adds a step that runs and goes on at once.
    template <typename Name> void step(Name name, int line, Action action)
    {
        add(int(name), line, std::move(action), false);
    }
    // Adds a step that starts something and waits for resume(); a failing action waits for nothing.
    template <typename Name> void waitingStep(Name name, int line, Action action)
    {
        add(int(name), line, std::move(action), true);
    }
    // Adds a step that lets pending window events run before the sequence goes on.
    template <typename Name> void yieldStep(Name name, int line)
    {
        add(
            int(name), line, [this] { QTimer::singleShot(0, this, &StepSequence::resume); }, true);
    }
    // The names of the steps, in their order.
    QList<int> stepNames() const;

    // From inside a step: the step to run next (a loop or a branch).
    template <typename Name> void jumpTo(Name name)
    {
        m_next = indexOf(int(name));
        Q_ASSERT_X(m_next >= 0, "StepSequence::jumpTo", "a jump goes to a step of this sequence");
    }
    // From inside a step: no further step runs; the sequence has finished.
    void skipToEnd() { m_next = int(m_steps.size()); }
    // From inside a waiting step: goes on after the pause, on a monotonic clock; 0 or less: at once.
    void pauseSeconds(double seconds);

    // Runs the first step as soon as the event loop is back.
    void start();
    // Goes on after a waiting step.
    void resume();
    // No further step runs and finished is never emitted.
    void stop();

Q_SIGNALS:
    // Before each step runs, with its name: where tests step in to close a window.
    void stepStarting(int name);
    // After the last step.
    void finished();

private:
    struct Step
    {
        int name;
        int line;
        Action action;
        bool waits;
    };
    void add(int name, int line, Action action, bool waits);
    int indexOf(int name) const;
    void run();

    ErrorTrap m_trap;
    const Pacing* m_pacing = nullptr;
    QList<Step> m_steps;
    QTimer m_pause;
    QDeadlineTimer m_pauseEnds;
    int m_next = 0;
    bool m_waiting = false;
    bool m_running = false;
    bool m_stopped = false;
};
