// SPDX-License-Identifier: MIT
#pragma once

// The program's own reasons, for what no reply of the provider's explains. Each stays English in
// outcomes and the journal, which carry it; the user reads it translated.

#include <QString>

// Why a request that never left was not sent: curl could not connect after every attempt (or
// could not be run at all).
inline const QString CouldNotConnect = QStringLiteral("Could not connect");

// The reason of a request that may have reached the provider but brought no usable reply back
// (the connection dropped after sending, the reply was cut or could not be kept, the time ran
// out after sending): it is not sent again, and the report says so.
inline const QString NoReplyMayHaveBeenSent
    = QStringLiteral(QT_TRANSLATE_NOOP("Reasons", "No reply from the provider: the message may have been sent."));

// The reason of a failure that no reply explains.
inline const QString UnknownError = QStringLiteral(QT_TRANSLATE_NOOP("Reasons", "Unknown error."));
inline const QString LettersNotSent
    = QStringLiteral(QT_TRANSLATE_NOOP("Reasons", "Not sent: a phone number cannot contain letters."));

// Held back before any request: the sending number is nothing the provider could send from.
inline const QString InvalidSender = QStringLiteral(QT_TRANSLATE_NOOP("Reasons",
    "The sending number is neither a phone number, a sender name (1 to 11 letters, digits or spaces, at least one "
    "of them a letter) nor a messaging service (MG and 32 hexadecimal digits), so nothing was sent."));

// One of the program's own reasons (LettersNotSent, InvalidSender, NoReplyMayHaveBeenSent) as
// the user reads it: in the language of the translation in use. The constants themselves stay
// English, as outcomes and the journal carry them.
QString TranslatedReason(const QString& reason);
