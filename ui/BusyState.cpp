// SPDX-License-Identifier: MIT
#include "ui/BusyState.h"

void BusyState::setBusy(Work work, bool busy)
{
    // The changed signal fires only when the combined state flips, not on each flag change.
    const bool before = isBusy();
    (work == Work::Sending ? m_sending : m_importing) = busy;
    if (isBusy() != before)
        Q_EMIT changed(isBusy());
}
