#pragma once

#include "Main.h"

#include <QList>

// Records every pause the engine asks for and waits only a hundredth of it, so that tests can
// check the pauses' lengths without spending them. Production keeps the full lengths.
class ShortPauses
{
public:
    ShortPauses()
    {
        Clock::setPauseHook([this](double seconds) {
            asked.append(seconds);
            return seconds / 100;
        });
    }
    ~ShortPauses() { Clock::setPauseHook({}); }
    ShortPauses(const ShortPauses&) = delete;
    ShortPauses& operator=(const ShortPauses&) = delete;

    QList<double> asked;
};
