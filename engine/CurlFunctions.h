#pragma once

// The provider request runner: one request through curl, framed by the batch's working files
// (RequestBatch::WriteWorkingFiles and DeleteWorkingFiles).

#include <QObject>
#include <QString>

class AccountSource;
class RequestBatch;
class RunAndWait;
class StepSequence;

// Sends one message to one (already normalised) recipient. finished() carries the provider's
// reply on one line, "empty file" for an empty reply, or "Could not connect" after six curl runs
// without a reply. One object makes one request.
class ReadCurl : public QObject
{
    Q_OBJECT

public:
    ReadCurl(RequestBatch& batch, const AccountSource& account, QObject* parent = nullptr);

    void start(const QString& recipient, const QString& message);

Q_SIGNALS:
    void finished(const QString& reply);

private:
    RequestBatch& m_batch;
    const AccountSource& m_account;
    StepSequence* m_steps;
    RunAndWait* m_curl;
    QString m_recipient;
    QString m_message;
    QString m_address;
    QByteArray m_credentials;
    bool m_argumentsFormed = false;
    bool m_replied = false;
    int m_runs = 0;
    QString m_reply;
    QString m_result;
};

// Tabs removed; CR LF, then lone CR, then lone LF each become one space.
QString FlattenReply(const QString& reply);
