// SPDX-License-Identifier: MIT
#pragma once

// Phone numbers as the list holds them and as they are sent.

#include <QString>

// "+" followed by the decimal digits of the space-trimmed text, each as its ASCII digit whatever
// its script; a blank text gives "". Raises RuntimeError("Overflow") for more than 254
// characters after trimming.
QString NormalizeNumber(const QString& number);

// A number with a letter in it ("ext. 89") is no number to send to: its digits would make
// another one.
bool ContainsLetter(const QString& number);

// The number without the country code where it begins with it, otherwise unchanged.
QString RemoveCountryCode(const QString& number, const QString& code);
