// SPDX-License-Identifier: MIT
#pragma once

// Number and reply texts.

#include <QString>

// "+" followed by the decimal digits of the space-trimmed text, each as its ASCII digit whatever
// its script; a blank text gives "". Raises RuntimeError("Overflow") for more than 254
// characters after trimming.
QString NormalizeNumber(const QString& number);

// A number with a letter in it ("ext. 89") is no number to send to: its digits would make
// another one.
bool ContainsLetter(const QString& number);
// The reason of a failure that no reply explains.
inline const QString UnknownError = QStringLiteral(QT_TRANSLATE_NOOP("Reasons", "Unknown error."));
inline const QString LettersNotSent
    = QStringLiteral(QT_TRANSLATE_NOOP("Reasons", "Not sent: a phone number cannot contain letters."));

// What the sending-number field holds: a phone number as always, a messaging service
// ("MG" and 32 hexadecimal digits), a sender name (1 to 11 letters, digits, spaces or - + _ &,
// at least one letter), or something with letters that is neither.
enum class SenderKind { PhoneNumber, MessagingService, SenderName, Invalid };
SenderKind ClassifySender(const QString& trimmed);
inline const QString InvalidSender = QStringLiteral(QT_TRANSLATE_NOOP("Reasons",
    "The sending number is neither a phone number, a sender name (1 to 11 letters, digits or spaces, at least one "
    "of them a letter) nor a messaging service (MG and 32 hexadecimal digits), so nothing was sent."));
// The form field and value a request sends its sender as.
QString SenderField(const QString& sendingNumber);

// The value of a key of a reply, found as the verdict finds them: up to the first comma or
// closing brace after it, quotes removed, spaces trimmed; empty when the key is not there or
// its value is null.
QString ReplyValue(const QString& reply, const QString& key);

// The provider's verdict on a flattened reply read by its keys as text: "" when the message was
// accepted, otherwise a one-line reason ("Error <code>: <message> <detail>" or "Unknown error."),
// in the user's language where the program writes it: the provider's own words stay as they
// came. A reply that is a JSON message resource is judged by its values instead (RequestOutcome).
QString Undelivered(const QString& reply);

// One of the program's own reasons (LettersNotSent, InvalidSender, NoReplyMayHaveBeenSent) as
// the user reads it: in the language of the translation in use. The constants themselves stay
// English, as outcomes and the journal carry them.
QString TranslatedReason(const QString& reason);

// The number without the country code where it begins with it, otherwise unchanged.
QString RemoveCountryCode(const QString& number, const QString& code);
