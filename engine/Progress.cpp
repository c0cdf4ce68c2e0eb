// SPDX-License-Identifier: MIT
#include "engine/Progress.h"

QString Progress::idleCaption()
{
    // tr() looks this caption up in the Progress translation context.
    return tr("Progress Bar");
}
