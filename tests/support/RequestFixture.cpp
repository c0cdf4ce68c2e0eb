// SPDX-License-Identifier: MIT
#include "tests/support/RequestFixture.h"

#include "engine/ErrorTrap.h"
#include "engine/Progress.h"

#include <QSignalSpy>
#include <QTest>

void RequestFixture::startFixture(Parts parts)
{
    EnvironmentFixture::startFixture(parts);
    // Cleared so that each test sees only what its own requests recorded.
    m_captions.clear();
    m_reports.clear();
    ErrorReport::setSink([this](const QString& text) { m_reports.append(text); });
    m_batch = std::make_unique<RequestBatch>();
    // The batch is the connection's context, so the recording stops when the batch is destroyed.
    QObject::connect(&m_batch->progress(), &Progress::captionChanged, m_batch.get(),
        [this](const QString& caption) { m_captions.append(caption); });
    m_pauses.attach(m_batch->pacing());
    m_values = std::make_unique<AccountValues>();
}

void RequestFixture::endFixture(Checks checks)
{
    // The request was built on the batch and the values, so it goes before them.
    m_request.reset();
    m_values.reset();
    m_batch.reset();
    // The sink captures this fixture, so it is removed before the fixture ends.
    ErrorReport::setSink({});
    EnvironmentFixture::endFixture(checks);
}

void RequestFixture::storeAccount(const QString& sid, const QString& token, const QString& from)
{
    m_values->setValue(AccountField::Sid, sid);
    m_values->setValue(AccountField::Token, token);
    m_values->setValue(AccountField::SendingNumber, from);
}

RequestOutcome RequestFixture::requestAndWait(const QString& recipient, const QString& message)
{
    // A new request replaces the previous one, which is destroyed here.
    m_request = std::make_unique<ProviderRequest>(*m_batch, *m_values);
    // The spy exists before start, so a finish signalled during start itself is still caught.
    QSignalSpy finished(m_request.get(), &ProviderRequest::finished);
    m_request->start(recipient, message);
    if (finished.isEmpty())
        [&] { QVERIFY(finished.wait(60000)); }();
    // The outcome is the first argument of the first finished signal.
    return finished.value(0).value(0).value<RequestOutcome>();
}

RequestOutcome RequestFixture::sendOne(const QString& recipient, const QString& message)
{
    prepareWorkingFolder();
    const RequestOutcome reply = requestAndWait(recipient, message);
    // The folder is removed after the wait returns, whatever the outcome.
    removeWorkingFolder();
    return reply;
}
