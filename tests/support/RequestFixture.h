// SPDX-License-Identifier: MIT
#pragma once

#include "account/AccountValues.h"
#include "engine/ProviderRequest.h"
#include "engine/RequestBatch.h"
#include "tests/support/EnvironmentFixture.h"
#include "tests/support/ShortPauses.h"

#include <QStringList>

#include <memory>

// The environment fixture with what a provider request runs in, as the program makes it: a
// batch, its pauses shortened, and the account values. What the requests showed (progress
// captions, error reports, pauses) is recorded for the test, and the latest request kept.
class RequestFixture : public EnvironmentFixture
{
protected:
    void startFixture(Parts parts = {});
    void endFixture(Checks checks = {});

    void storeAccount(const QString& sid, const QString& token, const QString& from);
    // One request, waited for here in the test.
    RequestOutcome requestAndWait(const QString& recipient, const QString& message);
    // One request in a working folder of its own, made before it and removed after it.
    RequestOutcome sendOne(const QString& recipient, const QString& message);
    void prepareWorkingFolder() { m_batch->prepareWorkingFolder(); }
    void removeWorkingFolder() { m_batch->removeWorkingFolder(); }
    QString workingFolder() const { return m_batch->workingFolder(); }
    QString replyPath() const { return ProviderRequest::replyPathIn(workingFolder()); }
    QStringList curlArguments() const { return m_request->arguments(); }
    int curlRuns() const { return int(m_captions.count(QStringLiteral("Please wait.. 1"))); }

    std::unique_ptr<RequestBatch> m_batch;
    std::unique_ptr<AccountValues> m_values;
    std::unique_ptr<ProviderRequest> m_request; // the latest
    QStringList m_captions;
    QStringList m_reports;
    ShortPauses m_pauses;
};
