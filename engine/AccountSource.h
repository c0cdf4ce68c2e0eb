// SPDX-License-Identifier: MIT
#pragma once

// What a provider request reads of the account: the values as the user typed them, untrimmed.
// The account values model provides them; the engine knows nothing of where they are kept.

#include <QString>

class AccountSource
{
public:
    virtual ~AccountSource() = default;
    virtual QString accountSid() const = 0;
    virtual QString authToken() const = 0;
    virtual QString sendingNumber() const = 0;
};
