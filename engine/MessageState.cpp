// SPDX-License-Identifier: MIT
#include "engine/MessageState.h"

#include <QCoreApplication>

// A non-empty notChecked reason outranks any status. "read" counts as delivered, and an empty
// status counts as not delivered. Any other status, such as queued, sent or accepted, is on the
// way. The comparisons are case-sensitive.
MessageState::Stage MessageState::stage() const
{
    if (!notChecked.isEmpty())
        return Stage::NotChecked;
    if (status == QStringLiteral("delivered") || status == QStringLiteral("read"))
        return Stage::Delivered;
    if (status == QStringLiteral("undelivered") || status == QStringLiteral("failed") || status.isEmpty())
        return Stage::NotDelivered;
    return Stage::OnTheWay;
}

MessageState ReadMessageState(const RequestOutcome& outcome)
{
    MessageState state;
    const ProviderAnswer& answer = outcome.answer();
    // Only an answered request goes on to read the answer. The other two kinds return with just a
    // notChecked reason, which stage() reports as NotChecked.
    switch (outcome.kind()) {
    case RequestOutcome::Kind::NotSent:
        state.notChecked = QCoreApplication::translate("DeliveryCheck", "the provider could not be reached");
        return state;
    case RequestOutcome::Kind::MayHaveBeenSent:
        state.notChecked = QCoreApplication::translate("DeliveryCheck", "no usable reply from the provider");
        return state;
    case RequestOutcome::Kind::Answered:
        break;
    }
    // A message resource copies the provider's values, and an error reply gives the outcome's
    // failure reason. Any other shape names the HTTP status, so a 500 reads "…HTTP status 500".
    if (answer.shape == ProviderAnswer::Shape::MessageResource) {
        state.status = answer.status;
        state.errorCode = answer.errorCode;
        state.errorMessage = FlattenReply(answer.errorMessage);
    } else if (answer.shape == ProviderAnswer::Shape::ErrorReply) {
        state.notChecked = outcome.failureReason().trimmed();
    } else {
        state.notChecked = QCoreApplication::translate("DeliveryCheck", "the provider answered with HTTP status %1")
                               .arg(QString::number(outcome.httpStatus()));
    }
    return state;
}
