// SPDX-License-Identifier: MIT
#pragma once

// What every operation that asks the provider has in common: it holds the program's one batch
// of requests while its named steps run (taken when it starts, given back after its last step),
// makes its requests through one provider request whose outcome wakes the waiting step, and
// stops where it is when the program ends.

#include "engine/RequestOutcome.h"

#include <QObject>
#include <QString>

class AccountSource;
class ProviderRequest;
class RequestBatch;
class StepSequence;

class BatchOperation : public QObject
{
    Q_OBJECT

public:
    // Starts and returns at once; false, doing nothing, when another batch of requests is under way.
    bool start();
    const StepSequence& steps() const { return *m_steps; }

Q_SIGNALS:
    // After the last step, the batch given back.
    void finished();

protected:
    // location: the steps' name in the error report, "<module>.<procedure>".
    BatchOperation(RequestBatch& batch, const AccountSource& account, const QString& location, QObject* parent);

    // Says why the operation ended before its first step, in a box of its window.
    virtual void tellNothingSent(const QString& text) = 0;

    RequestBatch& m_batch;
    const AccountSource& m_account;
    StepSequence* m_steps;
    ProviderRequest* m_request;
    RequestOutcome m_outcome; // the provider request's last outcome
};
