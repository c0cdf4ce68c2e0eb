// SPDX-License-Identifier: MIT
#include "Progress.h"

QString Progress::idleCaption()
{
    return tr("Progress Bar");
}
