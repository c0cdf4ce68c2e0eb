// SPDX-License-Identifier: MIT
#include "engine/RequestGroup.h"

#include "engine/CurlProcess.h"
#include "engine/Files.h"
#include "engine/Reasons.h"
#include "engine/RequestBatch.h"
#include "engine/RuntimeError.h"

RequestGroup::RequestGroup(RequestBatch& batch, QObject* parent)
    : QObject(parent)
    , m_batch(batch)
    , m_curl(new CurlProcess(batch, this))
{
    // One byte past the longest reply tells a reply that is too long from one that just fits.
    m_curl->setMaxFileBytes(MaxReplyBytes + 1);
    m_curl->reportLines();
    connect(m_curl, &CurlProcess::lineWritten, this, &RequestGroup::readReport);
    connect(m_curl, &CurlProcess::finished, this, &RequestGroup::ended);
    connect(m_curl, &CurlProcess::stopped, this, [this] { endUnreported(true); });
}

QString RequestGroup::replyPath(int tag) const
{
    return m_folder + QStringLiteral("/reply-") + QString::number(tag) + QStringLiteral(".txt");
}

void RequestGroup::start(const QString& curlPath, const AccountSource& account, const QList<Transfer>& transfers)
{
    m_folder = m_batch.workingFolder();
    const Pacing& pacing = m_batch.pacing();
    // Everything the user typed travels on curl's standard input, never in its argument list.
    // "next" ends a transfer's options; the connection stays for the next one.
    QByteArray config;
    bool written = true;
    for (const Transfer& transfer : transfers) {
        CurlOptions options { { QStringLiteral("url"), transfer.address },
            { QStringLiteral("request"), transfer.post ? QStringLiteral("POST") : QStringLiteral("GET") },
            { QStringLiteral("connect-timeout"), QString::number(pacing.connectTimeoutSeconds()) },
            { QStringLiteral("max-time"), QString::number(pacing.requestTimeoutSeconds()) },
            { QStringLiteral("max-filesize"), QString::number(MaxReplyBytes) },
            { QStringLiteral("write-out"), TaggedTransferReportFormat(transfer.tag) },
            { QStringLiteral("output"), replyPath(transfer.tag) } };
        options += CredentialOptions(account);
        options += transfer.form;
        // The address's brackets and braces are the SID's own, and its dots stay as typed.
        try {
            config += CurlConfigLines(options) + "globoff\npath-as-is\nnext\n";
        } catch (const RuntimeError&) {
            written = false; // a value curl cannot be given whole: nothing is sent
        }
    }
    m_order.clear();
    for (const Transfer& transfer : transfers) {
        DeleteFileSilently(replyPath(transfer.tag));
        m_order.append(transfer.tag);
        m_open.insert(transfer.tag);
    }
    // "-q" first: a user's ~/.curlrc must not change what is sent or how the server is trusted.
    m_curl->start(written ? curlPath : QString(),
        { QStringLiteral("-q"), QStringLiteral("--silent"), QStringLiteral("--config"), QStringLiteral("-") }, config);
}

void RequestGroup::readReport(const QByteArray& line)
{
    const TransferReport report = ReadTaggedTransferReport(line);
    bool tagRead = false;
    const int tag = report.tag.toInt(&tagRead);
    if (!report.known || !tagRead || !m_open.remove(tag))
        return; // not a whole line of curl's report: its transfer counts as unreported
    Result result;
    result.retryAfterSeconds = report.retryAfterSeconds;
    const QString reply = replyPath(tag);
    if (report.resultCode == 0) {
        try {
            result.outcome = CompletedTransferOutcome(report.httpStatus, reply);
        } catch (const RuntimeError&) {
            result.outcome = RequestOutcome::answered(report.httpStatus, QString()); // a reply that cannot be read
        }
    } else if (MayHaveLeft(true, report)) {
        result.outcome = RequestOutcome::mayHaveBeenSent();
    } else {
        result.outcome = RequestOutcome::notSent(CouldNotConnect);
        result.neverLeft = true;
    }
    DeleteFileSilently(reply);
    Q_EMIT transferEnded(tag, result);
}

void RequestGroup::ended(int exitCode)
{
    endUnreported(exitCode != RunStartFailure);
    Q_EMIT finished();
}

void RequestGroup::endUnreported(bool curlStarted)
{
    // curl makes its transfers one after the other and reports each before the next begins: of
    // those it never reported, only the first may have left; the others never began.
    bool first = true;
    for (const int tag : std::as_const(m_order)) {
        if (!m_open.remove(tag))
            continue;
        Result result;
        result.neverLeft = !curlStarted || !first;
        result.outcome
            = result.neverLeft ? RequestOutcome::notSent(CouldNotConnect) : RequestOutcome::mayHaveBeenSent();
        first = false;
        DeleteFileSilently(replyPath(tag));
        Q_EMIT transferEnded(tag, result);
    }
}
