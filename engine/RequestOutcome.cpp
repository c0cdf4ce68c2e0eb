// SPDX-License-Identifier: MIT
#include "engine/RequestOutcome.h"

#include "engine/ProviderReplies.h"
#include "engine/Reasons.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace {

// A message resource as the provider judged it: empty while it is queued, sent or delivered;
// for a failed or undelivered one its error code and message, or its status when it gives none
// (a failed message never reads as accepted).
QString ResourceFailure(const ProviderAnswer& answer)
{
    if (!answer.status.contains(QStringLiteral("undelivered"), Qt::CaseInsensitive)
        && !answer.status.contains(QStringLiteral("failed"), Qt::CaseInsensitive))
        return QString();
    QString reason;
    if (!answer.errorCode.isEmpty())
        reason += QCoreApplication::translate("Reasons", "Error %1").arg(answer.errorCode);
    if (!answer.errorMessage.isEmpty())
        reason += QStringLiteral(": ") + answer.errorMessage;
    // A reason is one line of the report, whatever line breaks the values held.
    return FlattenReply(reason.isEmpty() ? answer.status : reason);
}

} // namespace

RequestOutcome RequestOutcome::notSent(const QString& why)
{
    RequestOutcome outcome;
    outcome.m_failureReason = TranslatedReason(why == CouldNotConnect ? UnknownError : why);
    return outcome;
}

RequestOutcome RequestOutcome::mayHaveBeenSent()
{
    RequestOutcome outcome;
    outcome.m_kind = Kind::MayHaveBeenSent;
    outcome.m_failureReason = TranslatedReason(NoReplyMayHaveBeenSent);
    return outcome;
}

RequestOutcome RequestOutcome::answered(int httpStatus, const QString& body)
{
    RequestOutcome outcome;
    outcome.m_kind = Kind::Answered;
    outcome.m_httpStatus = httpStatus;
    outcome.m_reply = FlattenReply(body);
    outcome.m_answer = ParseProviderAnswer(outcome.m_reply);
    // Error replies, and whatever is not JSON (nothing at all included), are read by their keys
    // as the provider's texts have always been read.
    if (outcome.m_answer.shape == ProviderAnswer::Shape::MessageResource)
        outcome.m_failureReason = ResourceFailure(outcome.m_answer);
    else
        outcome.m_failureReason = Undelivered(outcome.m_reply);
    return outcome;
}

bool RequestOutcome::mayHaveReached() const
{
    switch (m_kind) {
    case Kind::NotSent:
        return false;
    case Kind::MayHaveBeenSent:
        return true;
    case Kind::Answered:
        break;
    }
    const bool plainRefusal = m_httpStatus >= 400 && m_httpStatus < 500
        && m_answer.shape == ProviderAnswer::Shape::ErrorReply && !m_answer.code.isEmpty();
    return !plainRefusal;
}
