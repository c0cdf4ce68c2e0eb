// SPDX-License-Identifier: MIT
#pragma once

// What the sending-number field holds: a phone number as always, a messaging service
// ("MG" and 32 hexadecimal digits), a sender name (1 to 11 letters, digits, spaces or - + _ &,
// at least one letter), or something with letters that is neither.

#include <QString>

enum class SenderKind { PhoneNumber, MessagingService, SenderName, Invalid };
SenderKind ClassifySender(const QString& trimmed);

// The form field and value a request sends its sender as.
QString SenderField(const QString& sendingNumber);
