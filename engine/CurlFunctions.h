// SPDX-License-Identifier: MIT
#pragma once

// The provider request runner: one request through curl, framed by the batch's working files
// (RequestBatch::WriteWorkingFiles and DeleteWorkingFiles).

#include <QObject>
#include <QString>

class AccountSource;

// The reply of a request that may have reached the provider but brought no usable reply back
// (the connection dropped after sending, the reply was cut or could not be kept, the time ran
// out after sending): it is not sent again, and this is the reason the report gives, in the
// user's language (TranslatedReason); the runner's reply carries it in English.
inline const QString NoReplyMayHaveBeenSent
    = QStringLiteral(QT_TRANSLATE_NOOP("Reasons", "No reply from the provider: the message may have been sent."));

// No reply of the provider's is longer; a longer one is not read.
constexpr qint64 MaxReplyBytes = 1 << 20;

class RequestBatch;
class RunAndWait;
class StepSequence;

// Sends one message to one (already normalised) recipient. finished() carries the provider's
// reply on one line, "empty file" for an empty reply, NoReplyMayHaveBeenSent, or "Could not
// connect" after six curl runs that certainly sent nothing.
class ReadCurl : public QObject
{
    Q_OBJECT

public:
    ReadCurl(RequestBatch& batch, const AccountSource& account, QObject* parent = nullptr);

    void start(const QString& recipient, const QString& message);
    // Asks for a message the provider accepted earlier, as it stands now; sends nothing.
    void startCheck(const QString& messageSid);

Q_SIGNALS:
    void finished(const QString& reply);

private:
    void begin(const QString& recipient, const QString& message, const QString& messageSid);

    RequestBatch& m_batch;
    const AccountSource& m_account;
    StepSequence* m_steps;
    RunAndWait* m_curl;
    QString m_recipient;
    QString m_message;
    QString m_messageSid; // set when the request asks for a message rather than sending one
    QString m_address;
    QByteArray m_standardInput;
    bool m_argumentsFormed = false;
    int m_exitCode = 0;
    bool m_replied = false;
    bool m_mayHaveLeft = false;
    int m_runs = 0;
    QString m_reply;
    QString m_result;
};

// Tabs removed; CR LF, then lone CR, then lone LF each become one space.
QString FlattenReply(const QString& reply);
