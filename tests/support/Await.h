// SPDX-License-Identifier: MIT
#pragma once

#include <QSignalSpy>

// Waits (in the test, never in the program) until the object emits the signal; the arguments of
// its first emission, or an empty list when it did not come within the time.
template <typename Object, typename Signal> QList<QVariant> Await(Object* object, Signal signal, int timeoutMs = 60000)
{
    QSignalSpy spy(object, signal);
    if (spy.isEmpty() && !spy.wait(timeoutMs))
        return {};
    return spy.first();
}
