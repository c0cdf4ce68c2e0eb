// SPDX-License-Identifier: MIT
#pragma once

// Several provider requests carried by one curl run, one after the other over one kept-alive
// connection: one process and one TLS handshake for all of them, each transfer still with its
// own reply file, its own report line and its own outcome, known the moment it ends.

#include "engine/ProviderCalls.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class AccountSource;
class CurlProcess;
class RequestBatch;

class RequestGroup : public QObject
{
    Q_OBJECT

public:
    struct Transfer
    {
        int tag = 0; // the caller's name for it, unique among the transfers under way
        QString address;
        bool post = false;
        CurlOptions form; // the form fields of a POST
    };

    // How a transfer ended.
    struct Result
    {
        RequestOutcome outcome;
        bool neverLeft = false; // certainly no byte of it left this machine: it may be made again
        double retryAfterSeconds = -1; // the reply's advice, -1 for none
    };

    RequestGroup(RequestBatch& batch, QObject* parent = nullptr);

    // Starts curl with the transfers, their replies kept in the batch's working folder.
    // transferEnded follows once for each, then finished; when the program ends, every transfer
    // still under way ends at once, and finished never comes. When a value cannot be given to
    // curl whole, curl is not started and every transfer ends as never sent.
    void start(const QString& curlPath, const AccountSource& account, const QList<Transfer>& transfers);

Q_SIGNALS:
    void transferEnded(int tag, const RequestGroup::Result& result);
    void finished();

private:
    void readReport(const QByteArray& line);
    void ended(int exitCode);
    void endUnreported(bool curlStarted);
    QString replyPath(int tag) const;

    RequestBatch& m_batch;
    CurlProcess* m_curl;
    QString m_folder;
    QList<int> m_order; // the transfers in the order curl makes them
    QSet<int> m_open; // the transfers without a report yet
};
