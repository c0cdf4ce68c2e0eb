// SPDX-License-Identifier: MIT
#include "DeliveryCheck.h"

#include "CurlFunctions.h"
#include "PhoneText.h"
#include "RequestBatch.h"
#include "StepSequence.h"

MessageState::Stage MessageState::stage() const
{
    if (status == QStringLiteral("delivered") || status == QStringLiteral("read"))
        return Stage::Delivered;
    if (status == QStringLiteral("undelivered") || status == QStringLiteral("failed") || status.isEmpty())
        return Stage::NotDelivered;
    return Stage::OnTheWay;
}

MessageState ReadMessageState(const QString& reply)
{
    MessageState state;
    if (reply.contains(QStringLiteral("\"body\":"), Qt::CaseInsensitive)) {
        state.status = ReplyValue(reply, QStringLiteral("status"));
        state.errorCode = ReplyValue(reply, QStringLiteral("error_code"));
        state.errorMessage = ReplyValue(reply, QStringLiteral("error_message"));
    } else {
        state.errorMessage = Undelivered(reply);
    }
    return state;
}

DeliveryCheck::DeliveryCheck(
    RequestBatch& batch, const AccountSource& account, const QList<QPair<QString, QString>>& messages, QObject* parent)
    : BatchOperation(batch, account, QStringLiteral("Form1.CheckDelivery"), parent)
    , m_messages(messages)
{
    StepSequence& steps = *m_steps;
    steps.step(100, [this] { m_batch.WriteWorkingFiles(); });
    const int nextMessage = steps.waitingStep(102, [this] {
        if (m_row >= m_messages.size())
            m_steps->resume();
        else
            m_request->startCheck(m_messages.at(m_row).second);
    });
    steps.step(104, [this, nextMessage] {
        if (m_row >= m_messages.size())
            return;
        // A test account's answer is the same for every message: said once, and the rest not asked.
        if (!m_reply.contains(QStringLiteral("\"body\":"), Qt::CaseInsensitive)
            && ReplyValue(m_reply, QStringLiteral("status")) == QStringLiteral("403")) {
            Q_EMIT liveCredentialsNeeded();
            return;
        }
        Q_EMIT checked(m_row, ReadMessageState(m_reply));
        ++m_row;
        m_steps->jumpTo(nextMessage);
    });
    steps.step(106, [this] { m_batch.DeleteWorkingFiles(); });
}
