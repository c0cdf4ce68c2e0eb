// SPDX-License-Identifier: MIT
#include "PhoneText.h"

#include "ErrorTrap.h"
#include "Main.h"
#include "ReportLocations.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>

namespace {

constexpr int MaxNumberLength = 254;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The value of a JSON key found by plain text search: from after `"key":` up to the first of the
// end marks, with every double quote removed and the surrounding spaces trimmed. No value when
// the key or the end mark is missing. Searches ignore letter case.
std::optional<QString> CutValue(const QString& reply, const QString& key, const QStringList& endMarks)
{
    const QString searchText = u'"' + key + QStringLiteral("\":");
    const qsizetype keyAt = reply.indexOf(searchText, 0, Qt::CaseInsensitive);
    if (keyAt < 0)
        return std::nullopt;
    const qsizetype valueStart = keyAt + searchText.size();
    qsizetype valueEnd = -1;
    for (const QString& endMark : endMarks) {
        const qsizetype at = reply.indexOf(endMark, valueStart, Qt::CaseInsensitive);
        if (at >= 0 && (valueEnd < 0 || at < valueEnd))
            valueEnd = at;
    }
    if (valueEnd < 0)
        return std::nullopt;
    QString value = reply.mid(valueStart, valueEnd - valueStart);
    value.remove(u'"');
    return TrimSpaces(value);
}

bool IsIgnored(const std::optional<QString>& value)
{
    return !value || value->isEmpty() || *value == QStringLiteral("null");
}

const QStringList Comma { QStringLiteral(",") };
const QStringList QuoteComma { QStringLiteral("\",") };
// A message resource's value may be the last of its object.
const QStringList CommaOrBrace { QStringLiteral(","), QStringLiteral("}") };

} // namespace

QString NormalizeNumber(const QString& number)
{
    const QString trimmed = TrimSpaces(number);
    if (trimmed.isEmpty())
        return QString();
    if (trimmed.size() > MaxNumberLength)
        throw RuntimeError(QStringLiteral("Overflow"));
    // Every decimal digit counts, in whatever script it was written: an Arabic-Indic or
    // full-width 5 is a 5, so no digit of the number is lost.
    QString normalized(u'+');
    for (const char32_t c : trimmed.toUcs4()) {
        if (QChar::isDigit(c))
            normalized.append(QChar(u'0' + QChar::digitValue(c)));
    }
    return normalized;
}

bool ContainsLetter(const QString& number)
{
    for (const char32_t c : number.toUcs4()) {
        if (QChar::isLetter(c))
            return true;
    }
    return false;
}

QString ReplyValue(const QString& reply, const QString& key)
{
    const std::optional<QString> value = CutValue(reply, key, CommaOrBrace);
    return IsIgnored(value) ? QString() : *value;
}

SenderKind ClassifySender(const QString& trimmed)
{
    static const QRegularExpression service(QStringLiteral("^MG[0-9a-fA-F]{32}$"));
    static const QRegularExpression name(QStringLiteral("^(?=.*[A-Za-z])[A-Za-z0-9 +\\-_&]{1,11}$"));
    if (service.match(trimmed).hasMatch())
        return SenderKind::MessagingService;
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
    case SenderKind::Invalid:
        break;
    }
    return QStringLiteral("From=") + NormalizeNumber(trimmed);
}

QString TranslatedReason(const QString& reason)
{
    return QCoreApplication::translate("Reasons", reason.toUtf8().constData());
}

QString Undelivered(const QString& reply)
{
    ErrorTrap trap(ReportLocation::ReadReply);
    QString result;
    bool messageResource = false;
    trap.step(102, [&] { messageResource = reply.contains(QStringLiteral("\"body\":"), Qt::CaseInsensitive); });

    if (!messageResource) {
        trap.step(104, [&] {
            if (const auto code = CutValue(reply, QStringLiteral("code"), Comma))
                result += QCoreApplication::translate("Reasons", "Error %1").arg(*code);
        });
        trap.step(116, [&] {
            if (const auto message = CutValue(reply, QStringLiteral("message"), QuoteComma))
                result += QStringLiteral(": ") + *message;
        });
        trap.step(128, [&] {
            if (const auto detail = CutValue(reply, QStringLiteral("detail"), QuoteComma))
                result += u' ' + *detail;
        });
        if (result.isEmpty())
            result = TranslatedReason(UnknownError);
        return result;
    }

    std::optional<QString> status;
    trap.step(144, [&] { status = CutValue(reply, QStringLiteral("status"), CommaOrBrace); });
    if (!status)
        return result;
    if (!status->contains(QStringLiteral("undelivered"), Qt::CaseInsensitive)
        && !status->contains(QStringLiteral("failed"), Qt::CaseInsensitive))
        return result;
    trap.step(156, [&] {
        const auto errorCode = CutValue(reply, QStringLiteral("error_code"), CommaOrBrace);
        if (!IsIgnored(errorCode))
            result += QCoreApplication::translate("Reasons", "Error %1").arg(*errorCode);
    });
    trap.step(170, [&] {
        const auto errorMessage = CutValue(reply, QStringLiteral("error_message"), CommaOrBrace);
        if (!IsIgnored(errorMessage))
            result += QStringLiteral(": ") + *errorMessage;
    });
    // A failed message must never read as accepted, even when the provider gave no reason.
    if (result.isEmpty())
        result = *status;
    return result;
}

QString RemoveCountryCode(const QString& number, const QString& code)
{
    QString result = number;
    ErrorTrap trap(ReportLocation::RemoveCountryCode);
    trap.step(100, [&] {
        qsizetype leading = 0;
        while (leading < number.size() && number.at(leading) == u' ')
            ++leading;
        const QString lead = number.mid(leading); // L: without leading spaces
        const QString trimmed = TrimSpaces(lead); // T: L without trailing spaces
        if (trimmed.isEmpty()) {
            result.clear();
            return;
        }
        const bool plus = code.startsWith(u'+');
        // Positions below are 0-based indexes into T (and L, which only differs at its end).
        qsizetype start = 0;
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            if (IsDigit(trimmed.at(i))) {
                start = i;
                break;
            }
            if (i == 0 && plus && trimmed.at(i) == u'+')
                break;
        }
        qsizetype cut = start + code.size();
        for (qsizetype i = cut; i < trimmed.size(); ++i) {
            if (IsDigit(trimmed.at(i))) {
                cut = i;
                break;
            }
        }
        if (lead.mid(start, code.size()) == code)
            result = lead.mid(cut);
    });
    return result;
}
