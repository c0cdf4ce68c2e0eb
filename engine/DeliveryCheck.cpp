// SPDX-License-Identifier: MIT
#include "engine/DeliveryCheck.h"

#include "engine/ProviderRequest.h"
#include "engine/ReportLocations.h"
#include "engine/RequestBatch.h"
#include "engine/StepSequence.h"

namespace {

// A busy provider (429) or a failing one (5xx) is asked again, after growing waits: a lookup
// changes nothing, so repeating it is safe.
constexpr int RetryLimit = 3;
constexpr int FirstRetrySeconds = 2;

bool WorthAskingAgain(const RequestOutcome& outcome)
{
    return outcome.kind() == RequestOutcome::Kind::Answered
        && (outcome.httpStatus() == 429 || outcome.httpStatus() >= 500);
}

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
{
    StepSequence& steps = *m_steps;
    steps.step(Step::PrepareFolder, 100, [this] { m_batch.prepareWorkingFolder(); });
    steps.waitingStep(Step::AskAboutMessage, 102, [this] {
        m_asked = m_row < m_messages.size() && IsMessageSid(m_messages.at(m_row).second);
        if (m_asked)
            m_request->startCheck(m_messages.at(m_row).second);
        else
            m_steps->resume();
    });
    steps.waitingStep(Step::PauseBeforeAsking, 104, [this] {
        m_askAgain = m_asked && WorthAskingAgain(m_outcome) && m_retries < RetryLimit;
        if (m_askAgain)
            m_steps->pauseSeconds(FirstRetrySeconds << m_retries++);
        else
            m_steps->resume();
    });
    steps.step(Step::ReadAnswer, 106, [this] {
        if (m_row >= m_messages.size())
            return;
        if (m_askAgain) {
            m_steps->jumpTo(Step::AskAboutMessage);
            return;
        }
        m_retries = 0;
        if (!m_asked) {
            // The provider accepted it without a SID to ask about: accepted is all that is known.
            MessageState state;
            state.status = QStringLiteral("accepted");
            state.notChecked = tr("the provider gave no message SID");
            Q_EMIT checked(m_row, state);
        } else if (TestCredentialsRefused(m_outcome)) {
            // A test account's answer is the same for every message: said once, and the rest not asked.
            Q_EMIT liveCredentialsNeeded();
            return;
        } else {
            Q_EMIT checked(m_row, ReadMessageState(m_outcome));
        }
        ++m_row;
        m_steps->jumpTo(Step::AskAboutMessage);
    });
    steps.step(Step::RemoveFolder, 108, [this] { m_batch.removeWorkingFolder(); });
}
