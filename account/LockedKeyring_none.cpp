// SPDX-License-Identifier: MIT
#include "account/LockedKeyring.h"

#include <QMetaObject>
#include <QObject>

void FindLockedEntry(const QString&, const QString&, QObject* context, std::function<void(bool locked)> answer)
{
    // Without a lockable keyring the answer is always false, yet it is still queued on context's
    // event loop.
    QMetaObject::invokeMethod(
        context, [answer = std::move(answer)] { answer(false); }, Qt::QueuedConnection);
}
