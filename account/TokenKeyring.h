// SPDX-License-Identifier: MIT
#pragma once

// The Auth Token's one entry in the system keyring (the Secret Service on Linux, the Credential
// Manager on Windows). Every call answers later through its signal: the keyring may be slow, may
// ask the user to unlock it, or may not be there at all, and typing must never wait for it.

#include <QObject>
#include <QString>

class TokenKeyring : public QObject
{
    Q_OBJECT

public:
    explicit TokenKeyring(QObject* parent = nullptr);

    void read();
    void write(const QString& token);

Q_SIGNALS:
    // reachable: false when there is no keyring; the token is empty when it holds none.
    void readFinished(bool reachable, const QString& token);
    // There is a keyring, but it would not give the token (locked and not opened, access denied).
    void readRefused(const QString& reason);
    void writeFinished(bool stored);
};
