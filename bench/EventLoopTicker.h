// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>

// Ticks every 10 ms on the event loop and keeps the longest gap between two ticks: how long the
// window could not have answered the user.
class EventLoopTicker
{
public:
    explicit EventLoopTicker(std::function<void()> onTick = {})
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, onTick] {
            longestGapNs = std::max(longestGapNs, m_sinceTick.nsecsElapsed());
            m_sinceTick.restart();
            ++ticks;
            if (onTick)
                onTick();
        });
    }

    void start()
    {
        m_sinceTick.start();
        m_timer.start(10);
    }
    // The gap still open when the ticker stops counts too: a stall at the very end.
    void stop()
    {
        m_timer.stop();
        longestGapNs = std::max(longestGapNs, m_sinceTick.nsecsElapsed());
    }

    qint64 longestGapNs = 0;
    int ticks = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
};
