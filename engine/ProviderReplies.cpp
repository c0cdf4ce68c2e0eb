// SPDX-License-Identifier: MIT
#include "engine/ProviderReplies.h"

#include "engine/ErrorTrap.h"
#include "engine/Reasons.h"
#include "engine/ReportLocations.h"
#include "engine/Texts.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVariant>

#include <optional>

namespace {

// The value of a JSON key found by plain text search: from after `"key":` up to the first of the
// end marks, with every double quote removed and the surrounding spaces trimmed. No value when
// the key or the end mark is missing. Searches ignore letter case.
std::optional<QString> CutValue(const QString& reply, const QString& key, const QStringList& endMarks)
{
    // The quote before the key keeps "code" from matching inside "error_code", and the search
    // ignores letter case; a reply with a space before the colon ("code" : 1) is not found.
    const QString searchText = u'"' + key + QStringLiteral("\":");
    const qsizetype keyAt = reply.indexOf(searchText, 0, Qt::CaseInsensitive);
    if (keyAt < 0)
        return std::nullopt;
    const qsizetype valueStart = keyAt + searchText.size();
    // The earliest end mark after the value's start wins: in "code": 21211, "message" the Comma
    // mark gives " 21211", trimmed to "21211".
    qsizetype valueEnd = -1;
    for (const QString& endMark : endMarks) {
        const qsizetype at = reply.indexOf(endMark, valueStart, Qt::CaseInsensitive);
        if (at >= 0 && (valueEnd < 0 || at < valueEnd))
            valueEnd = at;
    }
    if (valueEnd < 0)
        return std::nullopt;
    // With QuoteComma as the end mark, a quoted value keeps its inner commas: "message": "Bad
    // number, try again", gives Bad number, try again once the quotes go.
    QString value = reply.mid(valueStart, valueEnd - valueStart);
    value.remove(u'"');
    return TrimSpaces(value);
}

// CutValue leaves a JSON null as the text "null", so it counts as no value, like a missing or
// empty one.
bool IsIgnored(const std::optional<QString>& value)
{
    return !value || value->isEmpty() || *value == QStringLiteral("null");
}

const QStringList Comma { QStringLiteral(",") };
const QStringList QuoteComma { QStringLiteral("\",") };
// A message resource's value may be the last of its object.
const QStringList CommaOrBrace { QStringLiteral(","), QStringLiteral("}") };

// A top-level value as text: strings as they are, numbers as written (30008), null and
// anything nested as nothing.
QString ValueText(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    // toVariant() turns a whole number such as 30008 into "30008", and a boolean into "true" or
    // "false".
    case QJsonValue::Double:
    case QJsonValue::Bool:
        return value.toVariant().toString();
    default:
        return QString();
    }
}

} // namespace

ProviderAnswer ParseProviderAnswer(const QString& body)
{
    ProviderAnswer answer;
    // An empty body leaves the answer as it was default-built.
    if (body.isEmpty())
        return answer;
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    // An array, a bare value or text that is not JSON is told apart from an object the provider
    // sent.
    if (!document.isObject()) {
        answer.shape = ProviderAnswer::Shape::NotJson;
        return answer;
    }
    const QJsonObject object = document.object();
    // Only a message resource has a "body" key; any other object is read as an error reply by its
    // code and message.
    if (object.contains(QStringLiteral("body"))) {
        answer.shape = ProviderAnswer::Shape::MessageResource;
        answer.sid = ValueText(object, QStringLiteral("sid"));
        answer.status = ValueText(object, QStringLiteral("status"));
        answer.errorCode = ValueText(object, QStringLiteral("error_code"));
        answer.errorMessage = ValueText(object, QStringLiteral("error_message"));
    } else {
        answer.shape = ProviderAnswer::Shape::ErrorReply;
        answer.code = ValueText(object, QStringLiteral("code"));
        answer.message = ValueText(object, QStringLiteral("message"));
    }
    return answer;
}

QString FlattenReply(const QString& reply)
{
    QString flat = reply;
    flat.remove(u'\t');
    // "\r\n" is replaced first so a Windows line break becomes one space, not two.
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    flat.replace(u'\r', u' ');
    flat.replace(u'\n', u' ');
    return flat;
}

QString Undelivered(const QString& reply)
{
    ErrorTrap trap(ReportLocation::ReadReply);
    QString result;
    bool messageResource = false;
    // Judged by text alone: the reply need not be whole JSON.
    trap.step(102, [&] { messageResource = reply.contains(QStringLiteral("\"body\":"), Qt::CaseInsensitive); });

    if (!messageResource) {
        // {"code": 21211, "message": "Invalid 'To' Phone Number", ...} gives "Error 21211: Invalid
        // 'To' Phone Number", with detail added only when present.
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
    // No status, or one such as "queued" or "sent", leaves the result empty: the message counts as
    // accepted.
    trap.step(144, [&] { status = CutValue(reply, QStringLiteral("status"), CommaOrBrace); });
    if (!status)
        return result;
    if (!status->contains(QStringLiteral("undelivered"), Qt::CaseInsensitive)
        && !status->contains(QStringLiteral("failed"), Qt::CaseInsensitive))
        return result;
    trap.step(156, [&] {
        // A null error_code or error_message adds nothing, so a failure without them falls back to
        // the status itself.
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

bool IsMessageSid(const QString& sid)
{
    // The prefix is matched in capitals only; the 32 hexadecimal digits may be in either case.
    static const QRegularExpression messageSid(QStringLiteral("^(SM|MM)[0-9a-fA-F]{32}$"));
    return messageSid.match(sid).hasMatch();
}
