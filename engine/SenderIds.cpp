// SPDX-License-Identifier: MIT
#include "engine/SenderIds.h"

#include "engine/PhoneNumbers.h"
#include "engine/Texts.h"

#include <QRegularExpression>

SenderKind ClassifySender(const QString& trimmed)
{
    static const QRegularExpression service(QStringLiteral("^MG[0-9a-fA-F]{32}$"));
    static const QRegularExpression name(QStringLiteral("^(?=.*[A-Za-z])[A-Za-z0-9 +\\-_&]{1,11}$"));
    // The service test comes first: "MG" plus 32 hex digits has letters and 34 characters, so the
    // name test would call it Invalid.
    if (service.match(trimmed).hasMatch())
        return SenderKind::MessagingService;
    // When ContainsLetter finds no letter, the text counts as a phone number, even an empty one;
    // the name pattern then only decides between name and Invalid.
    if (!ContainsLetter(trimmed))
        return SenderKind::PhoneNumber;
    return name.match(trimmed).hasMatch() ? SenderKind::SenderName : SenderKind::Invalid;
}

QString SenderField(const QString& sendingNumber)
{
    const QString trimmed = TrimSpaces(sendingNumber);
    switch (ClassifySender(trimmed)) {
    case SenderKind::MessagingService:
        return QStringLiteral("MessagingServiceSid=") + trimmed;
    case SenderKind::SenderName:
        return QStringLiteral("From=") + trimmed; // exactly as written
    case SenderKind::PhoneNumber:
    // Both kinds fall through to the normalized number below.
    case SenderKind::Invalid:
        break;
    }
    return QStringLiteral("From=") + NormalizeNumber(trimmed);
}
