// SPDX-License-Identifier: MIT
#pragma once

// What the provider said of a message it accepted earlier, as a delivery check reads it.

#include "engine/RequestOutcome.h"

#include <QString>

struct MessageState
{
    QString status; // queued, sent, delivered, undelivered, failed, ...; empty when not known
    QString errorCode;
    QString errorMessage;
    // Why the provider could not be asked or gave no usable answer; empty when it answered.
    QString notChecked;

    enum class Stage { OnTheWay, Delivered, NotDelivered, NotChecked };
    Stage stage() const;
};

// What a lookup's outcome says of the message: the message resource's values, or why it says
// nothing (no connection, no usable reply, the provider's error reply).
MessageState ReadMessageState(const RequestOutcome& outcome);
