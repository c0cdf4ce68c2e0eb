// SPDX-License-Identifier: MIT
#include "engine/StepSequence.h"

#include "engine/Pacing.h"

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
    connect(&m_pause, &QTimer::timeout, this, [this] {
        // A timer may fire a little before its time (Windows' do, by up to a tick of its
        // clock): a pause is waited out in full.
        const qint64 left = m_pauseEnds.remainingTime();
        if (left > 0)
            m_pause.start(int(left));
        else
            resume();
    });
}

void StepSequence::add(int name, int line, Action action, bool waits)
{
    Q_ASSERT_X(indexOf(name) < 0, "StepSequence::add", "a step name is used once in a sequence");
    m_steps.append(Step { name, line, std::move(action), waits });
}

int StepSequence::indexOf(int name) const
{
    for (qsizetype index = 0; index < m_steps.size(); ++index) {
        if (m_steps.at(index).name == name)
            return int(index);
    }
    return -1;
}

QList<int> StepSequence::stepNames() const
{
    QList<int> names;
    for (const Step& step : m_steps)
        names.append(step.name);
    return names;
}

void StepSequence::pauseSeconds(double seconds)
{
    const int milliseconds = m_pacing ? m_pacing->pauseMilliseconds(seconds) : Pacing::fullMilliseconds(seconds);
    if (milliseconds <= 0)
        resume();
    else {
        m_pauseEnds = QDeadlineTimer(milliseconds, Qt::PreciseTimer);
        m_pause.start(milliseconds);
    }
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
    while (!m_waiting && m_next < m_steps.size()) {
        const Step& current = m_steps.at(m_next++);
        Q_EMIT stepStarting(current.name);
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
    if (!m_stopped && !m_waiting && m_next >= m_steps.size())
        Q_EMIT finished();
}
