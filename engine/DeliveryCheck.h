// SPDX-License-Identifier: MIT
#pragma once

// Asks the provider how each message it accepted has fared since, one request at a time,
// sending nothing. The answers arrive one by one.

#include "engine/BatchOperation.h"
#include "engine/MessageState.h"

#include <QList>
#include <QPair>
#include <QString>

class AccountSource;
class RequestBatch;

class DeliveryCheck : public BatchOperation
{
    Q_OBJECT

public:
    enum class Step { PrepareFolder, AskAboutMessage, PauseBeforeAsking, ReadAnswer, RemoveFolder };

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

    QList<QPair<QString, QString>> m_messages;
    int m_row = 0;
    int m_retries = 0; // of the current message's lookup
    bool m_asked = false; // the current message has a SID to ask about
    bool m_askAgain = false;
};
