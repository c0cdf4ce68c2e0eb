#include "Pacing.h"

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
    const double wait = m_pauseHook ? m_pauseHook(seconds) : seconds;
    return static_cast<int>(std::ceil(wait * 1000.0));
}

double Pacing::uniform()
{
    if (m_randomSource)
        return m_randomSource();
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_generator);
}
