#pragma once

// Number and reply texts.

#include <QString>

// "+" followed by the digits 0-9 of the space-trimmed text; a blank text gives "".
// Raises RuntimeError("Overflow") for more than 254 characters after trimming.
QString NormalizeNumber(const QString& number);

// The provider's verdict on a flattened reply: "" when the message was accepted, otherwise a
// one-line reason ("Error <code>: <message> <detail>", or "Unknown error.").
QString Undelivered(const QString& reply);

// The number without the country code where it begins with it, otherwise unchanged.
QString RemoveCountryCode(const QString& number, const QString& code);
