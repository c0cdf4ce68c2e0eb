#pragma once

// The four provider account values. Every reader goes through read(): it returns the working
// copy's current, untrimmed text. Until the account window takes over as the working copy,
// the settings store is the working copy.

#include <QString>

#include <functional>

enum class AccountField { Sid, Token, SendingNumber, VerifiedNumber };

namespace AccountValues {
QString settingsKey(AccountField field);

QString read(AccountField field);

// The value in the settings store, whatever the working copy holds.
QString stored(AccountField field);

// Writes one value, untrimmed, to its key; false when the store could not be written.
bool store(AccountField field, const QString& text);

// The account window installs itself here; the reader may load it hidden on first use.
using WorkingCopy = std::function<QString(AccountField field)>;
void setWorkingCopy(WorkingCopy workingCopy);
} // namespace AccountValues
