// SPDX-License-Identifier: MIT
#include "engine/ProviderRequest.h"

#include "engine/AccountSource.h"
#include "engine/CurlProcess.h"
#include "engine/ErrorTrap.h"
#include "engine/Files.h"
#include "engine/ProviderCalls.h"
#include "engine/Reasons.h"
#include "engine/ReportLocations.h"
#include "engine/RequestBatch.h"
#include "engine/StepSequence.h"
#include "engine/Texts.h"

namespace {

constexpr int RunLimit = 6;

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
        const QString messages = MessagesAddress(m_account);
        if (m_purpose == Purpose::Send)
            m_address = messages + QStringLiteral(".json");
        else if (IsMessageSid(m_messageSid)) // a check never asks for anything else, let alone creates a message
            m_address = messages + u'/' + m_messageSid + QStringLiteral(".json");
    });
    steps.step(Step::FormArguments, 104, [this] {
        if (m_address.isEmpty())
            return; // no address to ask: nothing is sent
        // Everything the user typed (address, credentials, sender, recipient, message) travels on
        // curl's standard input, never in its argument list, which every local user can read.
        CurlOptions config = CurlOptions { { QStringLiteral("url"), m_address } } + CredentialOptions(m_account);
        if (m_purpose == Purpose::Send)
            config += MessageFormOptions(m_account, m_recipient, m_message);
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
            QString::number(MaxReplyBytes), QStringLiteral("--write-out"), TransferReportFormat(),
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
        const TransferReport report = ReadTransferReport(m_curl->standardOutput());
        m_replied = m_argumentsFormed && m_exitCode == 0;
        m_mayHaveLeft = m_argumentsFormed && !m_replied && MayHaveLeft(m_exitCode != RunStartFailure, report);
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
        m_outcome = RequestOutcome::answered(m_httpStatus, QString()); // a reply that cannot be read
        m_outcome = CompletedTransferOutcome(m_httpStatus, m_replyPath);
    });
    steps.step(Step::DecideOutcome, 124, [this] {
        if (m_mayHaveLeft)
            m_outcome = RequestOutcome::mayHaveBeenSent();
        else if (!m_replied)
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
    m_outcome = RequestOutcome::notSent(CouldNotConnect);
    m_steps->start();
}
