// SPDX-License-Identifier: MIT
#pragma once

// The program's entry in the private keyring of tests/with-keyring, reached the way any other
// client reaches it: through secret-tool. Only for a bus where OnPrivateKeyringBus() holds.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Runs a tool to its end, with the input on its standard input; true when it succeeded.
bool RunQuietly(const QString& program, const QStringList& arguments, const QByteArray& input = {});

// What the keyring holds for the program; nothing when it holds no token.
std::optional<QString> KeyringToken();
void ClearKeyring();
// The very entry the program makes, so that it replaces it rather than standing beside it.
void PutInKeyring(const QString& token);
