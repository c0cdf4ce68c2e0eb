// SPDX-License-Identifier: MIT
#pragma once

// The per-user settings store: application "Veldmark", section "Quorvane". Values are text,
// written whole; a missing key reads as the default the reader gives. Where the platform keeps
// settings in files, the number list has a file of its own, so that a keystroke in the account
// window never rewrites a list of 100,000 numbers.

#include <QMetaType>
#include <QString>

#include <optional>

namespace SettingsKeys {
inline const QString PhoneNumbers = QStringLiteral("Phone Numbers");
inline const QString Sid = QStringLiteral("SID");
inline const QString Token = QStringLiteral("Token");
inline const QString SendingNumber = QStringLiteral("PNumber");
inline const QString VerifiedNumber = QStringLiteral("ONumber");
} // namespace SettingsKeys

// Whether a write reached the disk, and if not, why.
struct StoreResult
{
    QString failure; // the reason as the system gives it, with the path; empty when written
    explicit operator bool() const { return failure.isEmpty(); }
};
Q_DECLARE_METATYPE(StoreResult)

namespace SettingsStore {
QString read(const QString& key, const QString& defaultValue = QString());
// Writes the value and flushes it to disk at once.
StoreResult write(const QString& key, const QString& value);
// The value when the key is there at all, even empty; nothing when it is not.
std::optional<QString> find(const QString& key);
// Takes the key out and flushes the store to disk at once.
StoreResult remove(const QString& key);
// Where the key is kept, as the user's system names the place.
QString location(const QString& key);
// A list kept where earlier versions kept it, beside the account values, moves to its own place.
void moveNumberList();
} // namespace SettingsStore
