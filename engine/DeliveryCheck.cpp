// SPDX-License-Identifier: MIT
#include "engine/DeliveryCheck.h"

#include "engine/ProviderReplies.h"
#include "engine/ReportLocations.h"
#include "engine/RequestBatch.h"
#include "engine/RequestPool.h"
#include "engine/StepSequence.h"

namespace {

// The answer of an account whose test credentials may only create messages.
bool TestCredentialsRefused(const RequestOutcome& outcome)
{
    return outcome.kind() == RequestOutcome::Kind::Answered && outcome.httpStatus() == 403
        && outcome.answer().shape != ProviderAnswer::Shape::MessageResource;
}

} // namespace

DeliveryCheck::DeliveryCheck(
    RequestBatch& batch, const AccountSource& account, const QList<QPair<QString, QString>>& messages, QObject* parent)
    : BatchOperation(batch, account, ReportLocation::CheckDelivery, parent)
    , m_messages(messages)
    , m_pool(new RequestPool(batch, account, RequestPool::Purpose::Check, this))
{
    StepSequence& steps = *m_steps;
    steps.step(Step::PrepareFolder, 100, [this] { m_batch.prepareWorkingFolder(); });
    steps.step(Step::BeginPool, 100, [this] {
        m_refused = false;
        m_pool->begin();
    });
    steps.waitingStep(Step::AskAboutMessages, 102, [this] {
        for (int row = 0; row < m_messages.size(); ++row) {
            if (IsMessageSid(m_messages.at(row).second)) {
                m_pool->add(row, m_messages.at(row).second);
                continue;
            }
            // The provider accepted it without a SID to ask about: accepted is all that is known.
            MessageState state;
            state.status = QStringLiteral("accepted");
            state.notChecked = tr("the provider gave no message SID");
            Q_EMIT checked(row, state);
        }
        m_waiting = true;
        m_pool->closeIntake();
    });
    steps.step(Step::RemoveFolder, 108, [this] { m_batch.removeWorkingFolder(); });
    connect(m_pool, &RequestPool::ended, this, &DeliveryCheck::readAnswer);
    connect(m_pool, &RequestPool::drained, this, [this] {
        if (std::exchange(m_waiting, false))
            m_steps->resume();
    });
}

void DeliveryCheck::readAnswer(int row, const RequestOutcome& outcome)
{
    if (m_refused)
        return;
    if (TestCredentialsRefused(outcome)) {
        // A test account's answer is the same for every message: said once, and the rest not asked.
        m_refused = true;
        m_pool->stopLaunching();
        Q_EMIT liveCredentialsNeeded();
        return;
    }
    Q_EMIT checked(row, ReadMessageState(outcome));
}
