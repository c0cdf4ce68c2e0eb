// SPDX-License-Identifier: MIT
#include "tests/support/FakeProvider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// 15 × 60 × 1000 ms, i.e. 15 minutes; when the worker's timer runs out it closes the server, and
// on Windows also aborts the front connection.
constexpr int SelfStopMs = 15 * 60 * 1000;

// Encodes the text as a one-element compact JSON array and strips the brackets, leaving a quoted,
// escaped JSON string; e.g. a"b becomes ["a\"b"] and then "a\"b".
QString JsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Form decoding turns "+" into a space before percent decoding, so a plus sent as %2B survives;
// e.g. "%2B1+555" becomes "+1 555".
QString FormDecode(QByteArray value)
{
    value.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
}

// Used only for the status line; any status not listed gets the generic phrase "Status".
QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Each digit is drawn on its own from the global generator, so the result differs on every call.
QString RandomHex(int digits)
{
    QString hex;
    for (int i = 0; i < digits; ++i)
        hex.append(QLatin1Char("0123456789abcdef"[QRandomGenerator::global()->bounded(16)]));
    return hex;
}

// Parses one complete request from the front of the buffer, or returns false while more bytes are
// due; consumed: the request's bytes.
bool ParseRequest(const QByteArray& buffer, ReceivedRequest& request, bool& wantsContinue, qsizetype& consumed)
{
    // Nothing is parsed until the blank line that ends the headers has arrived.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    // Lines are split at LF only; trimmed() then removes each line's trailing CR.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A line with no colon, or one that starts with a colon, is skipped; header names are
        // lowercased, so lookups below use lowercase names.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing or non-numeric Content-Length counts as 0, i.e. no body.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // Set before the body-length check, so the caller can answer 100 Continue while the body is
    // still missing.
    wantsContinue = request.headers.value("expect").toLower() == "100-continue";
    // E.g. with headerEnd 100 and length 20, 124 bytes must be buffered: the headers, the four
    // bytes of the blank line and the body.
    if (buffer.size() < headerEnd + 4 + length)
        return false;
    request.body = buffer.mid(headerEnd + 4, length);
    consumed = headerEnd + 4 + length;
    const QByteArray authorization = request.headers.value("authorization");
    // The user is everything before the first colon; without a colon the whole string is the user
    // and the password is empty.
    if (authorization.startsWith("Basic ")) {
        const QString credentials = QString::fromUtf8(QByteArray::fromBase64(authorization.mid(6)));
        const qsizetype colon = credentials.indexOf(u':');
        request.user = credentials.left(colon);
        request.password = colon < 0 ? QString() : credentials.mid(colon + 1);
    }
    // The body is read as form fields in order, duplicates kept; empty pieces are skipped, and a
    // piece without "=" becomes a field with an empty value.
    for (const QByteArray& pair : request.body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        request.form.append(
            { FormDecode(pair.left(equals)), equals < 0 ? QString() : FormDecode(pair.mid(equals + 1)) });
    }
    return true;
}

} // namespace

// Lives on the provider's own thread: it accepts connections, parses each request, asks the facade
// for a reply, and sends that reply after its delay or holds it.
class ProviderWorker : public QObject
{
    Q_OBJECT

public:
    explicit ProviderWorker(FakeProvider& facade)
        : m_facade(facade)
        , m_server(this)
#ifdef Q_OS_WIN
        , m_front(this)
#endif
        , m_selfStop(this)
    {
    }

#ifdef Q_OS_WIN
    // Qt's Schannel cannot serve TLS under Wine: the front on the Linux side does
    // (tests/windows/tls-front), relaying every connection to this server in the clear. The
    // front's TLS port is this server's port; it closes with the control connection.
    quint16 listen(const TestCa& ca)
    {
        // Serves plain TCP; the front is told the test CA's folder name and this server's port,
        // and it answers with one line giving the port that clients reach.
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &ProviderWorker::acceptConnections);
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            throw std::runtime_error("test server cannot listen");
        m_front.connectToHost(QHostAddress::LocalHost, quint16(qEnvironmentVariableIntValue("QUORVANE_TLS_FRONT")));
        if (!m_front.waitForConnected(10000))
            throw std::runtime_error("no TLS front: run the tests under Wine with scripts/windows test");
        m_front.write(
            QFileInfo(ca.caFile()).dir().dirName().toLatin1() + ' ' + QByteArray::number(m_server.serverPort()) + '\n');
        while (!m_front.canReadLine()) {
            if (!m_front.waitForReadyRead(10000))
                throw std::runtime_error("the TLS front did not answer");
        }
        m_selfStop.setSingleShot(true);
        connect(&m_selfStop, &QTimer::timeout, &m_server, &QTcpServer::close);
        connect(&m_selfStop, &QTimer::timeout, &m_front, &QTcpSocket::abort);
        m_selfStop.start(SelfStopMs);
        return quint16(m_front.readLine().trimmed().toUInt());
    }
#else
    quint16 listen(const TestCa& ca)
    {
        // The server certificate and an EC private key are read as PEM; a failure throws, and the
        // constructor passes it on to the test.
        QFile certificateFile(ca.serverCertificateFile());
        QFile keyFile(ca.serverKeyFile());
        if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
            throw std::runtime_error("test certificate missing");
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(&certificateFile, QSsl::Pem));
        configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Ec, QSsl::Pem));
        // Clients are never asked for a certificate of their own.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(configuration);
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &ProviderWorker::acceptConnections);
        // A connection counted down by dropNextConnections is aborted as its TLS handshake starts,
        // so the client sees a failed connection.
        connect(&m_server, &QSslServer::startedEncryptionHandshake, this, [this](QSslSocket* socket) {
            if (m_facade.takeDroppedConnection())
                socket->abort();
        });
        // Port 0 lets the system choose a free port, which serverPort() then reports.
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            throw std::runtime_error("test server cannot listen");
        m_selfStop.setSingleShot(true);
        connect(&m_selfStop, &QTimer::timeout, &m_server, &QTcpServer::close);
        m_selfStop.start(SelfStopMs);
        return m_server.serverPort();
    }
#endif

private:
    void acceptConnections()
    {
        // Takes every pending connection, since one signal can stand for several.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
#ifdef Q_OS_WIN
            // The front starts the handshake only on this "+": a dropped connection never has one.
            if (m_facade.takeDroppedConnection()) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            socket->write("+");
#endif
            // Without this, small replies wait out the client's delayed acknowledgement.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            // The socket deletes itself on disconnect; the delayed delivery below holds it through
            // a QPointer, so a reply for a vanished socket is skipped.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Counted once here, whether or not a request ever arrives on the connection.
            m_facade.countConnection();
            // The buffer and the "continue sent" flag belong to this one connection and live as
            // long as its readyRead handler.
            auto buffer = std::make_shared<QByteArray>();
            auto continued = std::make_shared<bool>(false);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, continued] {
                buffer->append(socket->readAll());
                ReceivedRequest request;
                bool wantsContinue = false;
                qsizetype consumed = 0;
                if (!ParseRequest(*buffer, request, wantsContinue, consumed)) {
                    // 100 Continue goes out at most once per request; the flag is reset once a
                    // request is complete.
                    if (wantsContinue && !*continued) {
                        *continued = true;
                        socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                    }
                    return;
                }
                // Only the bytes of the parsed request are removed; anything after them stays
                // buffered for the next request on this connection.
                buffer->remove(0, consumed);
                *continued = false;
                // Paired with the decrease in deliver(), so a request counts as under way from
                // parsing until its reply is sent, held time included.
                m_facade.countRequest(+1);
                const ProviderReply reply = m_facade.respond(request);
                const QPointer<QTcpSocket> target(socket);
                // Whether to hold is decided when the delay runs out, not when the request
                // arrives.
                QTimer::singleShot(reply.delayMs, this, [this, target, reply] {
                    if (m_holding)
                        m_held.append({ target, reply });
                    else
                        deliver(target, reply);
                });
            });
        }
    }

public:
    void hold(bool holding)
    {
        m_holding = holding;
        if (holding)
            return;
        // m_held is emptied before delivery starts; the held replies go out in the order they were
        // held.
        for (const auto& [socket, reply] : std::exchange(m_held, {}))
            deliver(socket, reply);
    }

private:
    void deliver(const QPointer<QTcpSocket>& target, const ProviderReply& reply)
    {
        // Counted down even when the socket has already gone.
        m_facade.countRequest(-1);
        if (target)
            Deliver(target, reply);
    }

    static void Deliver(QTcpSocket* socket, const ProviderReply& reply)
    {
        // CloseWithoutReply aborts the connection, while Never leaves it open and sends nothing.
        if (reply.delivery == ProviderReply::Delivery::CloseWithoutReply) {
            socket->abort();
            return;
        }
        if (reply.delivery == ProviderReply::Delivery::Never)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + ReasonPhrase(reply.status) + "\r\n";
        head += "Content-Type: " + reply.contentType + "\r\n";
        for (const auto& [name, value] : reply.headers)
            head += name + ": " + value + "\r\n";
        // A chunked reply goes in 64 KiB pieces, each preceded by its size in hex, and ends with
        // the connection; e.g. 70000 bytes are sent as a 10000 chunk, then a 1170 chunk (4464
        // bytes), then the closing 0 chunk.
        if (reply.delivery == ProviderReply::Delivery::Chunked) {
            socket->write(head + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
            constexpr qsizetype Chunk = 1 << 16;
            for (qsizetype at = 0; at < reply.body.size(); at += Chunk) {
                const QByteArray piece = reply.body.mid(at, Chunk);
                socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            }
            socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        // A whole reply keeps the connection for the client's next request.
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
        // CutMidBody announces the full Content-Length but writes only half of the body (e.g. 50
        // of 100 bytes), flushes, and aborts 50 ms later.
        const bool cut = reply.delivery == ProviderReply::Delivery::CutMidBody;
        socket->write(head + (cut ? reply.body.left(reply.body.size() / 2) : reply.body));
        if (cut) {
            socket->flush();
            QTimer::singleShot(50, socket, [socket] { socket->abort(); });
        }
    }

    FakeProvider& m_facade;
#ifdef Q_OS_WIN
    QTcpServer m_server;
    QTcpSocket m_front;
#else
    QSslServer m_server;
#endif
    QTimer m_selfStop;
    bool m_holding = false;
    // Replies whose delay ran out while holding was on, each with the socket it belongs to.
    QList<QPair<QPointer<QTcpSocket>, ProviderReply>> m_held;
};

// Gives the first field with that name, or a null string when there is none; since absent and
// empty look alike here, fieldNames() is what tells whether a field was sent.
QString ReceivedRequest::field(const QString& name) const
{
    for (const auto& pair : form) {
        if (pair.first == name)
            return pair.second;
    }
    return QString();
}

QStringList ReceivedRequest::fieldNames() const
{
    QStringList names;
    for (const auto& pair : form)
        names.append(pair.first);
    return names;
}

FakeProvider::FakeProvider(const TestCa& ca)
{
    // The worker has no parent, so it can be moved to the provider's thread; it is deleted in the
    // destructor.
    m_worker = new ProviderWorker(*this);
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    std::string failure;
    // Runs listen() on the worker's thread and blocks until it is done, so m_port and failure are
    // set, and the captured ca is still alive, before the constructor goes on.
    QMetaObject::invokeMethod(
        m_worker,
        [this, &ca, &failure] {
            try {
                m_port = m_worker->listen(ca);
            } catch (const std::exception& error) {
                failure = error.what();
            }
        },
        Qt::BlockingQueuedConnection);
    // An error thrown on the worker thread is thrown again here, on the test's thread.
    if (!failure.empty())
        throw std::runtime_error(failure);
}

FakeProvider::~FakeProvider()
{
    ProviderWorker* worker = m_worker;
    // The worker, with its server and sockets, is deleted on its own thread before that thread is
    // stopped.
    QMetaObject::invokeMethod(
        worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QString FakeProvider::baseUrl() const
{
#ifdef Q_OS_WIN
    // curl's Schannel matches a host name against the certificate, never an address.
    return QStringLiteral("https://localhost:") + QString::number(m_port);
#else
    // Clients here reach the server by its loopback address.
    return QStringLiteral("https://127.0.0.1:") + QString::number(m_port);
#endif
}

void FakeProvider::useAsApiBase() const
{
    // The environment variable is set for the whole process, and curl is told to trust the test CA
    // that signed the server certificate.
    qputenv("QUORVANE_API_BASE", baseUrl().toUtf8());
    TestCa::instance().trustInCurl();
}

void FakeProvider::setAccount(const QString& sid, const QString& token)
{
    // Guarded because the worker thread reads these values while it answers requests.
    QMutexLocker lock(&m_mutex);
    m_sid = sid;
    m_token = token;
}

void FakeProvider::setResponder(std::function<ProviderReply(const ReceivedRequest&)> responder)
{
    QMutexLocker lock(&m_mutex);
    m_responder = std::move(responder);
}

void FakeProvider::setReplyDelay(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_replyDelayMs = ms;
}

void FakeProvider::dropNextConnections(int count)
{
    QMutexLocker lock(&m_mutex);
    // Replaces any earlier count rather than adding to it.
    m_dropRemaining = count;
}

void FakeProvider::refuseEveryNthAsBusy(int n, int retryAfterSeconds)
{
    QMutexLocker lock(&m_mutex);
    // n of 0 or less turns this off; with n = 3 the 3rd, 6th, 9th… authenticated create is refused
    // with 429.
    m_busyEvery = n;
    m_busyRetryAfter = retryAfterSeconds;
}

void FakeProvider::holdReplies(bool hold)
{
    ProviderWorker* worker = m_worker;
    // Blocks until the worker has taken the new setting, so it applies to every reply whose delay
    // ends after this returns.
    QMetaObject::invokeMethod(
        worker, [worker, hold] { worker->hold(hold); }, Qt::BlockingQueuedConnection);
}

int FakeProvider::connectionCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_connections;
}

int FakeProvider::mostRequestsAtOnce() const
{
    QMutexLocker lock(&m_mutex);
    return m_mostUnderWay;
}

void FakeProvider::countConnection()
{
    QMutexLocker lock(&m_mutex);
    ++m_connections;
}

void FakeProvider::countRequest(int change)
{
    QMutexLocker lock(&m_mutex);
    m_underWay += change;
    // Keeps the highest number of requests under way at once, as reported by mostRequestsAtOnce().
    m_mostUnderWay = std::max(m_mostUnderWay, m_underWay);
}

QList<ReceivedRequest> FakeProvider::requests() const
{
    QMutexLocker lock(&m_mutex);
    // Returns a copy, so the test can read it while the worker goes on recording.
    return m_requests;
}

bool FakeProvider::takeDroppedConnection()
{
    QMutexLocker lock(&m_mutex);
    if (m_dropRemaining <= 0)
        return false;
    --m_dropRemaining;
    return true;
}

// Every parsed request is recorded, failing ones included; the responder and the delay are copied
// under the lock and used outside it.
ProviderReply FakeProvider::respond(const ReceivedRequest& request)
{
    std::function<ProviderReply(const ReceivedRequest&)> responder;
    int delayMs = 0;
    {
        QMutexLocker lock(&m_mutex);
        m_requests.append(request);
        responder = m_responder;
        delayMs = m_replyDelayMs;
    }
    // A custom responder's reply goes out with its own delay; the delay set by setReplyDelay
    // applies only to the built-in replies.
    if (responder)
        return responder(request);
    ProviderReply reply = providerReply(request);
    reply.delayMs = delayMs;
    return reply;
}

ProviderReply FakeProvider::providerReply(const ReceivedRequest& request) const
{
    QString sid;
    QString token;
    bool testCredentials = false;
    {
        QMutexLocker lock(&m_mutex);
        sid = m_sid;
        token = m_token;
        testCredentials = m_testCredentials;
    }
    // A GET for one message is checked first; anything else must be a POST to the Messages.json
    // path of a non-empty, percent-decoded account.
    static const QRegularExpression messagesPath(QStringLiteral("^/2010-04-01/Accounts/([^/]*)/Messages\\.json$"));
    static const QRegularExpression messagePath(
        QStringLiteral("^/2010-04-01/Accounts/([^/]*)/Messages/([^/]*)\\.json$"));
    const auto one = messagePath.match(QString::fromUtf8(request.path));
    if (request.method == "GET" && one.hasMatch()) {
        if (request.user != sid || request.password != token)
            return errorReply(401, 20003, QStringLiteral("Authenticate"));
        // With test credentials, fetching a message is refused with 403 even when the account and
        // token match.
        if (testCredentials)
            return errorReply(403, 20008, QStringLiteral("Resource not accessible with Test Account Credentials"));
        return messageAsItStands(one.captured(2));
    }
    const auto match = messagesPath.match(QString::fromUtf8(request.path));
    const QString account = QString::fromUtf8(QByteArray::fromPercentEncoding(match.captured(1).toUtf8()));
    if (request.method != "POST" || !match.hasMatch() || account.isEmpty())
        return errorReply(404, 20404,
            QStringLiteral("The requested resource ") + QString::fromUtf8(request.path)
                + QStringLiteral(" was not found"));
    // The user and the password must match the stored account and token, and the account in the
    // path must be the same sid.
    if (request.user != sid || request.password != token || account != sid) {
        ProviderReply reply;
        reply.status = 401;
        reply.body = "{\"code\": 20003, \"detail\": \"Your AccountSid or AuthToken was incorrect.\", \"message\": "
                     "\"Authenticate\", \"more_info\": \"https://www.twilio.com/docs/errors/20003\", \"status\": 401}";
        return reply;
    }
    {
        QMutexLocker lock(&m_mutex);
        // Only authenticated creates are counted, and the counter moves only while refusing is on,
        // because && stops before the increment.
        if (m_busyEvery > 0 && ++m_creates % m_busyEvery == 0) {
            ProviderReply busy = errorReply(429, 20429, QStringLiteral("Too Many Requests"));
            if (m_busyRetryAfter >= 0)
                busy.headers.append({ "Retry-After", QByteArray::number(m_busyRetryAfter) });
            return busy;
        }
    }
    const QString from = request.field(QStringLiteral("From"));
    const QString to = request.field(QStringLiteral("To"));
    // Checked by name, so an empty Body is accepted and only a missing one is refused.
    if (!request.fieldNames().contains(QStringLiteral("Body")))
        return errorReply(400, 21602, QStringLiteral("Message body is required."));
    if (to.isEmpty())
        return errorReply(400, 21604, QStringLiteral("A 'To' phone number is required."));
    static const QRegularExpression e164(QStringLiteral("^\\+[1-9][0-9]{6,14}$"));
    // A messaging service picks the sender itself; a sender name goes as written.
    static const QRegularExpression service(QStringLiteral("^MG[0-9a-fA-F]{32}$"));
    // A letter is required, and up to 11 letters, digits, spaces and + - _ & are allowed.
    static const QRegularExpression senderName(QStringLiteral("^(?=.*[A-Za-z])[A-Za-z0-9 +\\-_&]{1,11}$"));
    // With a messaging service, its sid and an E.164 To are all that is checked, and the message
    // starts as "accepted".
    if (request.fieldNames().contains(QStringLiteral("MessagingServiceSid"))) {
        const QString sid = request.field(QStringLiteral("MessagingServiceSid"));
        if (!service.match(sid).hasMatch())
            return errorReply(
                400, 21701, QStringLiteral("The Messaging Service Sid ") + sid + QStringLiteral(" is invalid."));
        if (!e164.match(to).hasMatch())
            return errorReply(
                400, 21211, QStringLiteral("The 'To' number ") + to + QStringLiteral(" is not a valid phone number."));
        return created(messageResource(request, QStringLiteral("accepted")), to);
    }
    // A sender-name message is not recorded through created(), so a later GET for it gets 404.
    if (senderName.match(from).hasMatch())
        return messageResource(request);
    if (from == QStringLiteral("+15005550001"))
        return errorReply(400, 21212,
            QStringLiteral(
                "The 'From' number +15005550001 is not a valid phone number, shortcode, or alphanumeric sender ID."));
    if (from == QStringLiteral("+15005550008"))
        return errorReply(
            400, 21611, QStringLiteral("This 'From' number has exceeded the maximum number of queued messages"));
    // Any From other than this one accepted number is refused.
    if (from != QStringLiteral("+15005550006"))
        return errorReply(400, 21606,
            QStringLiteral("The From phone number ") + from
                + QStringLiteral(" is not a valid, SMS-capable inbound phone number or short code for your account."));
    static const QMap<QString, QPair<int, QString>> magicTo {
        { QStringLiteral("+15005550001"),
            { 21211, QStringLiteral("The 'To' number +15005550001 is not a valid phone number.") } },
        { QStringLiteral("+15005550002"),
            { 21612,
                QStringLiteral("The 'To' phone number: +15005550002, is not currently reachable using the 'From' phone "
                               "number: +15005550006 via SMS.") } },
        { QStringLiteral("+15005550003"),
            { 21408,
                QStringLiteral("Permission to send an SMS has not been enabled for the region indicated by the 'To' "
                               "number: +15005550003.") } },
        { QStringLiteral("+15005550004"), { 21610, QStringLiteral("Attempt to send to unsubscribed recipient") } },
        { QStringLiteral("+15005550009"), { 21614, QStringLiteral("'To' number is not a valid mobile number") } },
    };
    // These To numbers give fixed errors and are checked before the general number pattern.
    if (magicTo.contains(to))
        return errorReply(400, magicTo[to].first, magicTo[to].second);
    // E.164 here means "+", a digit from 1 to 9, then 6 to 14 more digits, i.e. 8 to 16
    // characters; e.g. "+1 555 0100" fails because of its spaces.
    if (!e164.match(to).hasMatch())
        return errorReply(
            400, 21211, QStringLiteral("The 'To' number ") + to + QStringLiteral(" is not a valid phone number."));
    return created(messageResource(request), to);
}

ProviderReply FakeProvider::created(const ProviderReply& reply, const QString& to) const
{
    static const QRegularExpression sidInReply(QStringLiteral("\"sid\": \"(SM[0-9a-f]{32})\""));
    QMutexLocker lock(&m_mutex);
    // The SM sid is read back out of the reply body, and To is recorded, so that a later GET can
    // find the message; the reply itself goes out unchanged.
    m_created.insert(sidInReply.match(QString::fromUtf8(reply.body)).captured(1), Created { to });
    return reply;
}

ProviderReply FakeProvider::messageAsItStands(const QString& sid) const
{
    QMutexLocker lock(&m_mutex);
    if (!m_created.contains(sid))
        return errorReply(404, 20404,
            QStringLiteral("The requested resource /2010-04-01/Accounts/AC/Messages/") + sid
                + QStringLiteral(".json was not found"));
    // A message moves on as it is asked for: sent, then delivered, or undelivered for one
    // number that no handset answers.
    Created& created = m_created[sid];
    // The count is kept per message; e.g. the first GET gives "sent", the second gives
    // "delivered", or "undelivered" with error 30003 when To ends in 0666.
    const int asked = ++created.asked;
    const bool unreachable = created.to.endsWith(QStringLiteral("0666"));
    const QString status = asked < 2 ? QStringLiteral("sent")
        : unreachable                ? QStringLiteral("undelivered")
                                     : QStringLiteral("delivered");
    const bool failed = status == QStringLiteral("undelivered");
    return messageResourceWith(
        { { QStringLiteral("body"), QStringLiteral("\"Hello\"") }, { QStringLiteral("sid"), JsonString(sid) },
            { QStringLiteral("to"), JsonString(created.to) }, { QStringLiteral("status"), JsonString(status) },
            { QStringLiteral("error_code"), failed ? QStringLiteral("30003") : QStringLiteral("null") },
            { QStringLiteral("error_message"),
                failed ? QStringLiteral("\"Unreachable destination handset\"") : QStringLiteral("null") } });
}

void FakeProvider::useTestCredentials(bool test)
{
    QMutexLocker lock(&m_mutex);
    m_testCredentials = test;
}

ProviderReply FakeProvider::messageResource(const ReceivedRequest& request, const QString& status)
{
    const QString account = JsonString(request.user);
    // An SM prefix and 32 lowercase hex digits, the form created() searches for.
    const QString message = QStringLiteral("SM") + RandomHex(32);
    // The account goes into the uri as sent, while account_sid holds it as an escaped JSON string.
    const QString uri = QStringLiteral("/2010-04-01/Accounts/") + request.user + QStringLiteral("/Messages/") + message;
    const QString date = QStringLiteral("\"Sun, 05 Mar 2023 01:58:10 +0000\"");
    ProviderReply reply;
    reply.status = 201;
    reply.body = (QStringLiteral("{\"body\": ") + JsonString(request.field(QStringLiteral("Body")))
        + QStringLiteral(", \"num_segments\": \"1\", \"direction\": \"outbound-api\", \"from\": ")
        + JsonString(request.field(QStringLiteral("From"))) + QStringLiteral(", \"date_updated\": ") + date
        + QStringLiteral(", \"price\": null, \"error_message\": null, \"uri\": \"") + uri
        + QStringLiteral(".json\", \"account_sid\": ") + account + QStringLiteral(", \"num_media\": \"0\", \"to\": ")
        + JsonString(request.field(QStringLiteral("To"))) + QStringLiteral(", \"date_created\": ") + date
        + QStringLiteral(", \"status\": \"") + status + QStringLiteral("\", \"sid\": \"") + message
        + QStringLiteral(
            "\", \"date_sent\": null, \"messaging_service_sid\": null, \"error_code\": null, "
            "\"price_unit\": \"USD\", \"api_version\": \"2010-04-01\", \"subresource_uris\": {\"media\": \"")
        + uri + QStringLiteral("/Media.json\"}}"))
                     .toUtf8();
    return reply;
}

ProviderReply FakeProvider::errorReply(int httpStatus, int code, const QString& message)
{
    ProviderReply reply;
    reply.status = httpStatus;
    // The error body carries the code, the escaped message, a more_info link built from the code,
    // and the HTTP status.
    reply.body = (QStringLiteral("{\"code\": ") + QString::number(code) + QStringLiteral(", \"message\": ")
        + JsonString(message) + QStringLiteral(", \"more_info\": \"https://www.twilio.com/docs/errors/")
        + QString::number(code) + QStringLiteral("\", \"status\": ") + QString::number(httpStatus) + u'}')
                     .toUtf8();
    return reply;
}

// Values are inserted as raw JSON, so the caller passes quoted strings (as from JsonString) or
// literals such as null; pretty puts each member on its own line with a two-space indent.
ProviderReply FakeProvider::messageResourceWith(const QList<QPair<QString, QString>>& keys, bool pretty)
{
    QStringList members;
    for (const auto& [key, value] : keys)
        members.append(JsonString(key) + (pretty ? QStringLiteral(": ") : QStringLiteral(":")) + value);
    ProviderReply reply;
    reply.status = 201;
    const QString body = pretty
        ? QString(QStringLiteral("{\n  ") + members.join(QStringLiteral(",\n  ")) + QStringLiteral("\n}\n"))
        : QString(u'{' + members.join(u',') + u'}');
    reply.body = body.toUtf8();
    return reply;
}

quint16 UnusedLocalPort()
{
    QTcpServer probe;
    // Port 0 makes the system choose; the port is read while the probe still listens.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort(); // closed again when probe goes
}

#include "FakeProvider.moc"
