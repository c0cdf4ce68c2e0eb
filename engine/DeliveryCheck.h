// SPDX-License-Identifier: MIT
#pragma once

// Asks the provider how each message it accepted has fared since, one request at a time through
// the request runner, sending nothing. The answers arrive one by one.

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class AccountSource;
class ReadCurl;
class RequestBatch;
class StepSequence;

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

class DeliveryCheck : public QObject
{
    Q_OBJECT

public:
    // messages: number and message SID, as the provider accepted them.
    DeliveryCheck(RequestBatch& batch, const AccountSource& account, const QList<QPair<QString, QString>>& messages,
        QObject* parent = nullptr);

    // Starts and returns at once; false when another batch of requests is under way.
    bool start();

Q_SIGNALS:
    void checked(int row, const MessageState& state);
    // The account's test credentials may create messages only: nothing can be asked.
    void liveCredentialsNeeded();
    void finished();

private:
    RequestBatch& m_batch;
    QList<QPair<QString, QString>> m_messages;
    StepSequence* m_steps;
    ReadCurl* m_request;
    int m_row = 0;
    QString m_reply;
};
