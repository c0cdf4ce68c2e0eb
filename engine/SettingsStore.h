#pragma once

// The per-user settings store: application "Veldmark", section "Quorvane". Values are text,
// written whole; a missing key reads as the default the reader gives.

#include <QString>

namespace SettingsKeys {
inline const QString PhoneNumbers = QStringLiteral("Phone Numbers");
inline const QString Sid = QStringLiteral("SID");
inline const QString Token = QStringLiteral("Token");
inline const QString SendingNumber = QStringLiteral("PNumber");
inline const QString VerifiedNumber = QStringLiteral("ONumber");
} // namespace SettingsKeys

namespace SettingsStore {
QString read(const QString& key, const QString& defaultValue = QString());
// Writes the value and flushes it to disk at once; false when the store could not be written.
bool write(const QString& key, const QString& value);
} // namespace SettingsStore
