// SPDX-License-Identifier: MIT
#pragma once

// An HTTPS server on 127.0.0.1 that answers like the provider's Messages resource, in a thread
// of its own so it keeps answering while the code under test waits in local event loops.
// It stops when the object goes, and on its own after a while if a test forgets it.

#include "tests/support/TestCa.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QThread>

#include <functional>

struct ReceivedRequest
{
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    QString user; // from Basic authentication
    QString password; // from Basic authentication
    QList<QPair<QString, QString>> form; // the decoded form fields in order

    QString field(const QString& name) const;
    QStringList fieldNames() const;
};

struct ProviderReply
{
    enum class Delivery {
        Whole, // status line, headers and the whole body
        CloseWithoutReply, // the connection closes before any byte of a reply
        CutMidBody, // headers promise the whole body; half of it comes, then the connection closes
        Never, // the request is read and never answered; the connection stays open
        Chunked, // the whole body, in chunks, with no length announced beforehand
    };
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json; charset=utf-8";
    int delayMs = 0;
    Delivery delivery = Delivery::Whole;
};

class ProviderWorker;

class FakeProvider
{
public:
    explicit FakeProvider(const TestCa& ca = TestCa::instance());
    ~FakeProvider();
    FakeProvider(const FakeProvider&) = delete;
    FakeProvider& operator=(const FakeProvider&) = delete;

    quint16 port() const { return m_port; }
    QString baseUrl() const;
    // Makes the program under test send its requests here (QUORVANE_API_BASE) and trust the server.
    void useAsApiBase() const;

    // The account whose credentials the server accepts.
    void setAccount(const QString& sid, const QString& token);
    // Replaces the provider-like behaviour; the responder runs on the server's thread.
    void setResponder(std::function<ProviderReply(const ReceivedRequest&)> responder);
    // The provider-like replies come this much later, so that a test can act while curl waits.
    void setReplyDelay(int ms);
    // The provider-like behaviour: authentication, the test credentials' magic numbers, validation.
    ProviderReply providerReply(const ReceivedRequest& request) const;
    // The account's test credentials: messages are created, nothing else may be asked (403).
    void useTestCredentials(bool test);
    // The next N connections are closed as their TLS handshake starts: no byte of a request can
    // have been sent on them.
    void dropNextConnections(int count);

    QList<ReceivedRequest> requests() const;

    static ProviderReply messageResource(
        const ReceivedRequest& request, const QString& status = QStringLiteral("queued"));
    static ProviderReply errorReply(int httpStatus, int code, const QString& message);
    // A message resource as the provider may write it: the given keys (values as JSON text) in
    // the given order, compact or pretty-printed over several lines.
    static ProviderReply messageResourceWith(const QList<QPair<QString, QString>>& keys, bool pretty = false);

private:
    friend class ProviderWorker;
    ProviderReply respond(const ReceivedRequest& request);
    bool takeDroppedConnection();

    mutable QMutex m_mutex;
    QString m_sid;
    QString m_token;
    std::function<ProviderReply(const ReceivedRequest&)> m_responder;
    int m_replyDelayMs = 0;
    QList<ReceivedRequest> m_requests;
    bool m_testCredentials = false;
    // The messages created, by SID: their recipient and how often they were asked for since.
    struct Created
    {
        QString to;
        int asked = 0;
    };
    mutable QMap<QString, Created> m_created;
    ProviderReply messageAsItStands(const QString& sid) const;
    int m_dropRemaining = 0;

    QThread m_thread;
    ProviderWorker* m_worker = nullptr;
    quint16 m_port = 0;
};

// A port on 127.0.0.1 where nothing listens.
quint16 UnusedLocalPort();
