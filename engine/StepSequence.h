// SPDX-License-Identifier: MIT
#pragma once

// A long operation as a list of numbered steps that runs on the event loop. A step either runs
// and goes straight on, or starts something (a child process, a pause, a dialog) and waits
// until resume() is called. Every step runs inside the operation's error trap: a failure is
// reported with the step's line number and the sequence goes on with the next step, as a
// failure never ends a procedure early. Nothing waits inside a step, so the handler that starts
// an operation returns at once and a window closed in the middle can never be used after it went.

#include "ErrorTrap.h"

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

    // Adds a step that runs and goes on at once; returns its index.
    int step(int line, Action action);
    // Adds a step that starts something and waits for resume(); a failing action waits for nothing.
    int waitingStep(int line, Action action);
    // Adds a step that lets pending window events run before the sequence goes on.
    int yieldStep(int line);
    // The index the next added step will get: a place to jump back to.
    int here() const { return int(m_steps.size()); }

    // From inside a step: the step to run next (a loop or a branch); here() after the last step ends.
    void jumpTo(int index) { m_next = index; }
    // From inside a step: no further step runs; the sequence has finished.
    void skipToEnd() { m_next = here(); }
    // From inside a waiting step: goes on after the pause, on a monotonic clock; 0 or less: at once.
    void pauseSeconds(double seconds);

    // Runs the first step as soon as the event loop is back.
    void start();
    // Goes on after a waiting step.
    void resume();
    // No further step runs and finished is never emitted.
    void stop();

Q_SIGNALS:
    // Before each step runs, with its line number: where tests step in to close a window.
    void stepStarting(int line);
    // After the last step.
    void finished();

private:
    struct Step
    {
        int line;
        Action action;
        bool waits;
    };
    void run();

    ErrorTrap m_trap;
    const Pacing* m_pacing = nullptr;
    QList<Step> m_steps;
    QTimer m_pause;
    int m_next = 0;
    bool m_waiting = false;
    bool m_running = false;
    bool m_stopped = false;
};
