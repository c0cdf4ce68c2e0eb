// SPDX-License-Identifier: MIT
#include "StepSequence.h"

#include "Pacing.h"

#include <QPointer>

StepSequence::StepSequence(const QString& location, const Pacing& pacing, QObject* parent)
    : StepSequence(location, parent)
{
    m_pacing = &pacing;
}

StepSequence::StepSequence(const QString& location, QObject* parent)
    : QObject(parent)
    , m_trap(location)
{
    setObjectName(location);
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer); // QTimer measures on a monotonic clock
    connect(&m_pause, &QTimer::timeout, this, &StepSequence::resume);
}

int StepSequence::step(int line, Action action)
{
    m_steps.append(Step { line, std::move(action), false });
    return here() - 1;
}

int StepSequence::waitingStep(int line, Action action)
{
    m_steps.append(Step { line, std::move(action), true });
    return here() - 1;
}

int StepSequence::yieldStep(int line)
{
    return waitingStep(line, [this] { QTimer::singleShot(0, this, &StepSequence::resume); });
}

void StepSequence::pauseSeconds(double seconds)
{
    const int milliseconds = m_pacing ? m_pacing->pauseMilliseconds(seconds) : Pacing::fullMilliseconds(seconds);
    if (milliseconds <= 0)
        resume();
    else
        m_pause.start(milliseconds);
}

void StepSequence::start()
{
    // The first step runs from the event loop too: whoever starts an operation has returned
    // (and has connected to it) before anything of it happens.
    m_next = 0;
    m_waiting = true;
    QTimer::singleShot(0, this, &StepSequence::resume);
}

void StepSequence::resume()
{
    if (!m_waiting || m_stopped)
        return;
    m_waiting = false;
    if (!m_running) // a step that resumed before it returned goes on in the loop below
        run();
}

void StepSequence::stop()
{
    m_stopped = true;
    m_pause.stop();
}

void StepSequence::run()
{
    // A step may show an error report or a box; while it is open, events run and may stop or
    // even delete this sequence.
    const QPointer<StepSequence> alive(this);
    const auto over = [&] { return !alive || m_stopped; };
    m_running = true;
    while (!m_waiting && m_next < here()) {
        const Step& current = m_steps.at(m_next++);
        Q_EMIT stepStarting(current.line);
        if (over())
            break;
        m_waiting = current.waits;
        bool failed = true;
        m_trap.step(current.line, [&] {
            current.action();
            failed = false;
        });
        if (over())
            break;
        if (failed)
            m_waiting = false; // nothing was started, so nothing will resume it
    }
    if (!alive)
        return;
    m_running = false;
    if (!m_stopped && !m_waiting && m_next >= here())
        Q_EMIT finished();
}
