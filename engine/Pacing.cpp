// SPDX-License-Identifier: MIT
#include "engine/Pacing.h"

#include <QDateTime>

#include <cmath>

Pacing::Pacing()
    : m_generator(static_cast<std::mt19937_64::result_type>(QDateTime::currentMSecsSinceEpoch()))
{
}

int Pacing::pauseMilliseconds(double seconds) const
{
    if (seconds <= 0)
        return 0;
    // The hook sees only positive requests. Its answer is rounded up, so 1.2345 s waits 1235 ms,
    // and an answer of 0 or less waits nothing.
    return fullMilliseconds(m_pauseHook ? m_pauseHook(seconds) : seconds);
}

int Pacing::fullMilliseconds(double seconds)
{
    return seconds <= 0 ? 0 : static_cast<int>(std::ceil(seconds * 1000.0));
}

double Pacing::uniform()
{
    if (m_randomSource)
        return m_randomSource();
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_generator);
}

int RandomPauseSeconds(Pacing& pacing)
{
    // A draw of 0.6 gives int(2.4) + 3 = 5.
    return static_cast<int>(pacing.uniform() * 4) + 3;
}
