// SPDX-License-Identifier: MIT
#pragma once

// A request to the provider: one message sent, or one message asked about, through curl. It owns
// what makes it (its curl, its arguments, its reply file in the batch's working folder) and what
// came of it (its outcome); the batch's working folder must exist while it runs.

#include "engine/RequestOutcome.h"

#include <QObject>
#include <QString>
#include <QStringList>

class AccountSource;

// No reply of the provider's is longer; a longer one is not read, and curl may not write more.
constexpr qint64 MaxReplyBytes = 1 << 20;

class RequestBatch;
class CurlProcess;
class StepSequence;

// Makes one request and ends with its outcome: curl is run again only while its request
// certainly never left this machine (six runs at most, one second apart).
class ProviderRequest : public QObject
{
    Q_OBJECT

public:
    enum class Step {
        RemoveOldReply,
        FormAddress,
        FormArguments,
        RunCurl,
        ReadRunReport,
        PauseBeforeRetry,
        CountRun,
        RunAgain,
        ReadReply,
        DecideOutcome,
        RemoveReply,
    };

    ProviderRequest(RequestBatch& batch, const AccountSource& account, QObject* parent = nullptr);

    // Sends the message to one (already normalised) recipient.
    void start(const QString& recipient, const QString& message);
    // Asks for a message the provider accepted earlier, as it stands now; sends nothing. The SID
    // must be a message SID (IsMessageSid): no other request is ever made for a check.
    void startCheck(const QString& messageSid);

    const StepSequence& steps() const { return *m_steps; }
    // The arguments curl was given for the latest request.
    QStringList arguments() const { return m_arguments; }
    // Where a request keeps its reply while it runs: one file in the batch's working folder.
    static QString replyPathIn(const QString& workingFolder);

Q_SIGNALS:
    void finished(const RequestOutcome& outcome);

private:
    enum class Purpose { Send, Check };
    void begin(Purpose purpose, const QString& recipient, const QString& message, const QString& messageSid);

    RequestBatch& m_batch;
    const AccountSource& m_account;
    StepSequence* m_steps;
    CurlProcess* m_curl;
    Purpose m_purpose = Purpose::Send;
    QString m_recipient;
    QString m_message;
    QString m_messageSid;
    QString m_address;
    QString m_folder; // the batch's working folder the curl path was found for
    QString m_curlPath;
    QString m_replyPath;
    QStringList m_arguments;
    QByteArray m_standardInput;
    bool m_argumentsFormed = false;
    int m_exitCode = 0;
    bool m_replied = false;
    bool m_mayHaveLeft = false;
    int m_httpStatus = 0;
    int m_runs = 0;
    QString m_reply;
    RequestOutcome m_outcome;
};
