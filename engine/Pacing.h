// SPDX-License-Identifier: MIT
#pragma once

// The engine's sense of time and chance: how long a pause really lasts and where random draws
// come from. Production waits the full lengths with one generator seeded from the clock; tests
// shorten the pauses and script the draws.

#include <functional>
#include <random>

class Pacing
{
public:
    Pacing();

    // The milliseconds actually waited for a pause of the given seconds.
    int pauseMilliseconds(double seconds) const;
    // A pause's full length in milliseconds; 0 for none.
    static int fullMilliseconds(double seconds);
    // The hook receives every requested pause and returns the seconds to wait; empty: full length.
    void setPauseHook(std::function<double(double requestedSeconds)> hook) { m_pauseHook = std::move(hook); }

    // How long a request may take to connect, and in all; after them it is given up.
    int connectTimeoutSeconds() const { return m_connectTimeout; }
    int requestTimeoutSeconds() const { return m_requestTimeout; }
    // Tests shorten them rather than wait minutes.
    void setRequestTimeouts(int connectSeconds, int requestSeconds)
    {
        m_connectTimeout = connectSeconds;
        m_requestTimeout = requestSeconds;
    }

    // A uniform draw from [0, 1).
    double uniform();
    // Replaces the source of draws; an empty function brings the generator back.
    void setRandomSource(std::function<double()> source) { m_randomSource = std::move(source); }

private:
    std::function<double(double)> m_pauseHook;
    std::function<double()> m_randomSource;
    std::mt19937_64 m_generator;
    int m_connectTimeout = 30;
    int m_requestTimeout = 120;
};

// 3, 4, 5 or 6, each with probability one quarter.
int RandomPauseSeconds(Pacing& pacing);
