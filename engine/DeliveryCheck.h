// SPDX-License-Identifier: MIT
#pragma once

// Asks the provider how each message it accepted has fared since, one request at a time through
// the request runner, sending nothing. The answers arrive one by one.

#include "BatchOperation.h"

#include <QList>
#include <QPair>
#include <QString>

class AccountSource;
class RequestBatch;

struct MessageState
{
    QString status; // queued, sent, delivered, undelivered, failed, ...; empty when not known
    QString errorCode;
    QString errorMessage;

    enum class Stage { OnTheWay, Delivered, NotDelivered };
    Stage stage() const;
};

// What a reply to a message request says: the message resource's fields, or the error reply's
// reason as the error message.
MessageState ReadMessageState(const QString& reply);

class DeliveryCheck : public BatchOperation
{
    Q_OBJECT

public:
    // messages: number and message SID, as the provider accepted them.
    DeliveryCheck(RequestBatch& batch, const AccountSource& account, const QList<QPair<QString, QString>>& messages,
        QObject* parent = nullptr);

Q_SIGNALS:
    void checked(int row, const MessageState& state);
    // The account's test credentials may create messages only: nothing can be asked.
    void liveCredentialsNeeded();

private:
    QList<QPair<QString, QString>> m_messages;
    int m_row = 0;
};
