// SPDX-License-Identifier: MIT
#pragma once

// Whether the keyring holds an entry behind a lock that no one opened. The keyring library reads
// such an entry as no entry at all (the Secret Service leaves locked items out of a lookup when
// its unlock prompt is dismissed), which would make a locked keyring's token read as empty; the
// Secret Service still lists the item among its locked ones. A keyring without locks (the
// Credential Manager) never has one.

#include <QString>

#include <functional>

class QObject;

// Answers later, on the event loop; never once context has gone.
void FindLockedEntry(
    const QString& service, const QString& key, QObject* context, std::function<void(bool locked)> answer);
