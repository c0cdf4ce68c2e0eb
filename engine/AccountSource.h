// SPDX-License-Identifier: MIT
#pragma once

// What a provider request reads of the account: the values as the user typed them, untrimmed.
// The account values model provides them; the engine knows nothing of where they are kept, only
// that the Auth Token may take a moment to arrive.

#include <QString>

#include <functional>

class QObject;

class AccountSource
{
public:
    virtual ~AccountSource() = default;
    // Runs then once every value can be read, or the token is known to be out of reach
    // (tokenFailure): at once, or when a slow store has answered; never when context has gone first.
    virtual void whenReadable(QObject* context, std::function<void()> then) const = 0;
    // Why the Auth Token could not be read (a keyring that refused it); empty when it could.
    virtual QString tokenFailure() const = 0;
    virtual QString accountSid() const = 0;
    virtual QString authToken() const = 0;
    virtual QString sendingNumber() const = 0;
};
