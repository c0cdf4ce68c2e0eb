// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Pacing.h"

#include <QList>

// Records every pause asked of a batch's pacing and waits only a hundredth of it, so that tests
// can check the pauses' lengths without spending them. Production keeps the full lengths.
class ShortPauses
{
public:
    void attach(Pacing& pacing)
    {
        asked.clear();
        pacing.setPauseHook([this](double seconds) {
            asked.append(seconds);
            return seconds / 100;
        });
    }

    QList<double> asked;
};
