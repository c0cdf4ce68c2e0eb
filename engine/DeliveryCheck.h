// SPDX-License-Identifier: MIT
#pragma once

// Asks the provider how each message it accepted has fared since, sending nothing: several
// lookups at a time, at the provider's pace (RequestPool). The answers arrive as they come.

#include "engine/BatchOperation.h"
#include "engine/MessageState.h"

#include <QList>
#include <QPair>
#include <QString>

class AccountSource;
class RequestBatch;
class RequestPool;

class DeliveryCheck : public BatchOperation
{
    Q_OBJECT

public:
    enum class Step { PrepareFolder, BeginPool, AskAboutMessages, RemoveFolder };

    // messages: number and message SID, as the provider accepted them. A message without a valid
    // message SID is never asked for.
    DeliveryCheck(RequestBatch& batch, const AccountSource& account, const QList<QPair<QString, QString>>& messages,
        QObject* parent = nullptr);

Q_SIGNALS:
    void checked(int row, const MessageState& state);
    // The account's test credentials may create messages only: nothing can be asked.
    void liveCredentialsNeeded();
    // Nothing was asked, and why.
    void notStarted(const QString& text);

private:
    void tellNothingSent(const QString& text) override { Q_EMIT notStarted(text); }
    void readAnswer(int row, const RequestOutcome& outcome);

    QList<QPair<QString, QString>> m_messages;
    RequestPool* m_pool;
    bool m_waiting = false;
    bool m_refused = false; // the test credentials' answer came: nothing more is read
};
