// SPDX-License-Identifier: MIT
#include "engine/ProviderRequest.h"

#include "engine/AccountSource.h"
#include "engine/CurlProcess.h"
#include "engine/ErrorTrap.h"
#include "engine/Files.h"
#include "engine/ProviderReplies.h"
#include "engine/Reasons.h"
#include "engine/ReportLocations.h"
#include "engine/RequestBatch.h"
#include "engine/SenderIds.h"
#include "engine/StepSequence.h"
#include "engine/Texts.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr int RunLimit = 6;

// A value inside double quotes in curl's config syntax.
QString CurlConfigQuoted(const QString& value)
{
    QString quoted;
    quoted.reserve(value.size() + 2);
    quoted.append(u'"');
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            quoted.append(QStringLiteral("\\\\"));
            break;
        case u'"':
            quoted.append(QStringLiteral("\\\""));
            break;
        case u'\t':
            quoted.append(QStringLiteral("\\t"));
            break;
        case u'\n':
            quoted.append(QStringLiteral("\\n"));
            break;
        case u'\r':
            quoted.append(QStringLiteral("\\r"));
            break;
        case u'\v':
            quoted.append(QStringLiteral("\\v"));
            break;
        case u'\0': // curl would end the value here and send the rest of the text nowhere
            throw RuntimeError(QStringLiteral("A NUL character cannot be sent"));
        default:
            quoted.append(c);
        }
    }
    quoted.append(u'"');
    return quoted;
}

// Options in curl's config syntax, one a line, each value quoted.
QByteArray CurlConfigLines(const QList<QPair<QString, QString>>& options)
{
    QString lines;
    for (const auto& [name, value] : options)
        lines += name + QStringLiteral(" = ") + CurlConfigQuoted(value) + u'\n';
    return lines.toUtf8();
}

// This machine itself: localhost, 127.0.0.0/8 or ::1.
bool IsLoopbackHost(const QString& host)
{
    static const QRegularExpression ipv4Loopback(QStringLiteral("^127(\\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])){3}$"));
    return host == QStringLiteral("localhost") || host == QStringLiteral("::1") || ipv4Loopback.match(host).hasMatch();
}

// The provider's REST API base address: QUORVANE_API_BASE (a regional endpoint, a test
// server), or the provider's own. Only the provider is asked: over TLS, or in the clear to this
// machine alone (a test server). Raises RuntimeError for any other address.
QString ApiBase()
{
    const QString base = qEnvironmentVariable("QUORVANE_API_BASE", QStringLiteral("https://api.twilio.com"));
    const QUrl url(base, QUrl::StrictMode);
    const bool loopback = IsLoopbackHost(url.host());
    if (!url.isValid() || url.host().isEmpty()
        || !(url.scheme() == QStringLiteral("https") || (url.scheme() == QStringLiteral("http") && loopback)))
        throw RuntimeError(QStringLiteral("The provider's address must begin with https://: ") + base);
    return base;
}

// What curl reports of a run on its standard output: the bytes of the request it sent, and the
// HTTP status of the reply.
constexpr auto RunReport = "%{size_request} %{http_code}";

struct RunReportValues
{
    bool known = false;
    qint64 requestBytes = 0;
    int httpStatus = 0;
};

RunReportValues ReadRunReport(const QByteArray& report)
{
    RunReportValues values;
    const QList<QByteArray> fields = report.trimmed().split(' ');
    values.requestBytes = fields.value(0).toLongLong(&values.known);
    values.httpStatus = fields.value(1).toInt();
    return values;
}

// Whether a run that brought no usable reply may have delivered the request: only a run that
// could not start, or that wrote no byte of the request (no connection, no name, a failed TLS
// handshake or certificate), certainly did not.
bool MayHaveLeft(int exitCode, const RunReportValues& report)
{
    if (exitCode == RunStartFailure)
        return false;
    return !report.known || report.requestBytes > 0;
}

} // namespace

ProviderRequest::ProviderRequest(RequestBatch& batch, const AccountSource& account, QObject* parent)
    : QObject(parent)
    , m_batch(batch)
    , m_account(account)
    , m_steps(new StepSequence(ReportLocation::ProviderRequest, batch.pacing(), this))
    , m_curl(new CurlProcess(batch, this))
{
    // One byte past the longest reply tells a reply that is too long from one that just fits.
    m_curl->setMaxFileBytes(MaxReplyBytes + 1);
    StepSequence& steps = *m_steps;
    steps.step(Step::RemoveOldReply, 100, [this] { DeleteFileSilently(m_replyPath); });
    steps.step(Step::FormAddress, 102, [this] {
        // The SID stays in the path as typed, "." and ".." included (curl is told not to fold them).
        const QString sid = TrimSpaces(m_account.accountSid());
        const QString messages = ApiBase() + QStringLiteral("/2010-04-01/Accounts/")
            + QString::fromLatin1(QUrl::toPercentEncoding(sid)) + QStringLiteral("/Messages");
        if (m_purpose == Purpose::Send)
            m_address = messages + QStringLiteral(".json");
        else if (IsMessageSid(m_messageSid)) // a check never asks for anything else, let alone creates a message
            m_address = messages + u'/' + m_messageSid + QStringLiteral(".json");
    });
    steps.step(Step::FormArguments, 104, [this] {
        if (m_address.isEmpty())
            return; // no address to ask: nothing is sent
        const QString user = TrimSpaces(m_account.accountSid()) + u':' + TrimSpaces(m_account.authToken());
        // Everything the user typed (address, credentials, sender, recipient, message) travels on
        // curl's standard input, never in its argument list, which every local user can read.
        QList<QPair<QString, QString>> config { { QStringLiteral("url"), m_address },
            { QStringLiteral("user"), user } };
        if (m_purpose == Purpose::Send) {
            config += { { QStringLiteral("data-urlencode"), SenderField(m_account.sendingNumber()) },
                { QStringLiteral("data-urlencode"), QStringLiteral("To=") + m_recipient },
                { QStringLiteral("data-urlencode"), QStringLiteral("Body=") + m_message } };
        }
        m_standardInput = CurlConfigLines(config);
        // "-q" first: a user's ~/.curlrc (say "fail" or "insecure") must not change what is
        // sent, how the server is trusted, or whether the provider's reply is kept.
        const Pacing& pacing = m_batch.pacing();
        // "--globoff": brackets and braces in the address are the SID's own, never a list of
        // addresses to ask one after the other.
        m_arguments = { QStringLiteral("-q"), QStringLiteral("--silent"), QStringLiteral("-X"),
            m_purpose == Purpose::Send ? QStringLiteral("POST") : QStringLiteral("GET"), QStringLiteral("--globoff"),
            QStringLiteral("--path-as-is"), QStringLiteral("--connect-timeout"),
            QString::number(pacing.connectTimeoutSeconds()), QStringLiteral("--max-time"),
            QString::number(pacing.requestTimeoutSeconds()), QStringLiteral("--max-filesize"),
            QString::number(MaxReplyBytes), QStringLiteral("--write-out"), QString::fromLatin1(RunReport),
            QStringLiteral("--config"), QStringLiteral("-"), QStringLiteral("--output"), m_replyPath };
        m_argumentsFormed = true;
    });
    // A request whose arguments could not be formed (no address to ask, a value that could not
    // be written for curl) is not sent at all: it ends as "Could not connect".
    steps.waitingStep(Step::RunCurl, 110, [this] {
        if (m_argumentsFormed)
            m_curl->start(m_curlPath, m_arguments, m_standardInput);
        else
            m_steps->resume();
    });
    // A run is repeated only when its request certainly never left this machine: a message is
    // never sent twice, and one that may have gone is never called unsent.
    steps.step(Step::ReadRunReport, 112, [this] {
        const RunReportValues report = ReadRunReport(m_curl->standardOutput());
        m_replied = m_argumentsFormed && m_exitCode == 0;
        m_mayHaveLeft = m_argumentsFormed && !m_replied && MayHaveLeft(m_exitCode, report);
        m_httpStatus = report.httpStatus;
    });
    steps.waitingStep(Step::PauseBeforeRetry, 114,
        [this] { m_steps->pauseSeconds(m_replied || m_mayHaveLeft || !m_argumentsFormed ? 0 : 1); });
    steps.step(Step::CountRun, 116, [this] {
        if (!m_replied)
            ++m_runs;
    });
    steps.step(Step::RunAgain, 118, [this] {
        if (m_argumentsFormed && !m_replied && !m_mayHaveLeft && m_runs < RunLimit)
            m_steps->jumpTo(Step::RunCurl);
    });
    steps.step(Step::ReadReply, 122, [this] {
        if (!m_replied)
            return;
        const QFileInfo reply(m_replyPath);
        if (reply.size() > MaxReplyBytes) // no reply of the provider's is that long
            m_mayHaveLeft = true;
        else if (reply.size() > 0) // no file at all is a complete transfer of nothing
            m_reply = ReadWholeFile(reply.filePath());
    });
    steps.step(Step::DecideOutcome, 124, [this] {
        if (m_mayHaveLeft)
            m_outcome = RequestOutcome::mayHaveBeenSent();
        else if (m_replied)
            m_outcome = RequestOutcome::answered(m_httpStatus, m_reply);
        else
            m_outcome = RequestOutcome::notSent(CouldNotConnect);
    });
    steps.step(Step::RemoveReply, 128, [this] { DeleteFileSilently(m_replyPath); });
    connect(m_curl, &CurlProcess::finished, this, [this](int exitCode) {
        m_exitCode = exitCode;
        m_steps->resume();
    });
    connect(m_steps, &StepSequence::finished, this, [this] { Q_EMIT finished(m_outcome); });
    connect(&batch, &RequestBatch::shuttingDown, m_steps, &StepSequence::stop);
}

QString ProviderRequest::replyPathIn(const QString& workingFolder)
{
    return workingFolder + QStringLiteral("/message.txt");
}

void ProviderRequest::start(const QString& recipient, const QString& message)
{
    begin(Purpose::Send, recipient, message, QString());
}

void ProviderRequest::startCheck(const QString& messageSid)
{
    begin(Purpose::Check, QString(), QString(), messageSid);
}

void ProviderRequest::begin(
    Purpose purpose, const QString& recipient, const QString& message, const QString& messageSid)
{
    m_purpose = purpose;
    m_messageSid = messageSid;
    m_recipient = recipient;
    m_message = message;
    m_address.clear();
    // Without the batch's working folder there is nowhere to keep the reply: curl is not run.
    const QString folder = m_batch.workingFolder();
    if (folder != m_folder) { // curl is found once for each batch, as the batch's folder is made
        m_folder = folder;
        m_curlPath = folder.isEmpty() ? QString() : FindCurl();
    }
    m_replyPath = folder.isEmpty() ? QString() : replyPathIn(folder);
    m_arguments.clear();
    m_argumentsFormed = false;
    m_replied = false;
    m_mayHaveLeft = false;
    m_httpStatus = 0;
    m_exitCode = RunStartFailure;
    m_runs = 0;
    m_reply.clear();
    m_outcome = RequestOutcome::notSent(CouldNotConnect);
    m_steps->start();
}
