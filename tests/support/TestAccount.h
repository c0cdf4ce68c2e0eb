// SPDX-License-Identifier: MIT
#pragma once

#include "engine/SettingsStore.h"

#include <QString>

// The account the loopback provider accepts, shaped like real credentials.
inline const QString TestSid = QStringLiteral("AC0a1b2c3d4e5f60718293a4b5c6d7e8f9");
inline const QString TestToken = QStringLiteral("a0b1c2d3e4f5061728394a5b6c7d8e9f");

// Stores the account values a request reads, the test credentials' sending number by default.
inline void StoreTestAccount(const QString& token = TestToken, const QString& from = QStringLiteral("+15005550006"))
{
    SettingsStore::write(SettingsKeys::Sid, TestSid);
    SettingsStore::write(SettingsKeys::Token, token);
    SettingsStore::write(SettingsKeys::SendingNumber, from);
}
