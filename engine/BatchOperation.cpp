// SPDX-License-Identifier: MIT
#include "engine/BatchOperation.h"

#include "engine/AccountSource.h"
#include "engine/ProviderRequest.h"
#include "engine/RequestBatch.h"
#include "engine/StepSequence.h"

BatchOperation::BatchOperation(
    RequestBatch& batch, const AccountSource& account, const QString& location, QObject* parent)
    : QObject(parent)
    , m_batch(batch)
    , m_account(account)
    , m_steps(new StepSequence(location, batch.pacing(), this))
    , m_request(new ProviderRequest(batch, account, this))
{
    connect(m_request, &ProviderRequest::finished, this, [this](const RequestOutcome& outcome) {
        m_outcome = outcome;
        m_steps->resume();
    });
    connect(m_steps, &StepSequence::finished, this, [this] {
        m_batch.end();
        Q_EMIT finished();
    });
    connect(&batch, &RequestBatch::shuttingDown, m_steps, &StepSequence::stop);
}

bool BatchOperation::start()
{
    if (!m_batch.begin())
        return false;
    // A send pressed the moment the program came up waits for the keyring's answer, not for
    // requests made without the token; a token the keyring refused sends nothing at all, rather
    // than a request to every number that the provider refuses one by one.
    m_account.whenReadable(m_steps, [this] {
        const QString failure = m_account.tokenFailure();
        if (failure.isEmpty()) {
            m_steps->start();
            return;
        }
        m_batch.end();
        tellNothingSent(tr("Nothing was sent: the Auth Token could not be read from the keyring (%1).").arg(failure));
        Q_EMIT finished();
    });
    return true;
}
