#include "CurlFunctions.h"

#include "AccountSource.h"
#include "ErrorTrap.h"
#include "Main.h"
#include "PhoneText.h"
#include "RequestBatch.h"
#include "RunAndWait.h"
#include "StepSequence.h"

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
        default:
            quoted.append(c);
        }
    }
    quoted.append(u'"');
    return quoted;
}

// The provider's REST API base address: QUORVANE_API_BASE (a regional endpoint, a test
// server), or the provider's own.
QString ApiBase()
{
    return qEnvironmentVariable("QUORVANE_API_BASE", QStringLiteral("https://api.twilio.com"));
}

} // namespace

ReadCurl::ReadCurl(RequestBatch& batch, const AccountSource& account, QObject* parent)
    : QObject(parent)
    , m_batch(batch)
    , m_account(account)
    , m_steps(new StepSequence(QStringLiteral("CurlFunctions.ReadCurl"), batch.pacing(), this))
    , m_curl(new RunAndWait(batch, this))
{
    StepSequence& steps = *m_steps;
    steps.step(100, [this] { DeleteFileSilently(m_batch.replyFilePath()); });
    steps.step(102, [this] {
        const QString sid = TrimSpaces(m_account.accountSid());
        m_address = ApiBase() + QStringLiteral("/2010-04-01/Accounts/")
            + QString::fromLatin1(QUrl::toPercentEncoding(sid)) + QStringLiteral("/Messages.json");
    });
    steps.step(104, [this] {
        const QString from = NormalizeNumber(TrimSpaces(m_account.sendingNumber()));
        const QString user = TrimSpaces(m_account.accountSid()) + u':' + TrimSpaces(m_account.authToken());
        // The credentials travel on curl's standard input, never in its argument list, which
        // every local user can read.
        m_credentials = (QStringLiteral("user = ") + CurlConfigQuoted(user) + u'\n').toUtf8();
        // "-q" first: a user's ~/.curlrc (say "fail" or "insecure") must not change what is
        // sent, how the server is trusted, or whether the provider's reply is kept.
        m_batch.setCurlArguments({ QStringLiteral("-q"), QStringLiteral("-X"), QStringLiteral("POST"), m_address,
            QStringLiteral("--data-urlencode"), QStringLiteral("From=") + from, QStringLiteral("--data-urlencode"),
            QStringLiteral("To=") + m_recipient, QStringLiteral("--data-urlencode"),
            QStringLiteral("Body=") + m_message, QStringLiteral("--config"), QStringLiteral("-"),
            QStringLiteral("--output"), m_batch.replyFilePath() });
        m_argumentsFormed = true;
    });
    // A request whose arguments could not be formed is not sent at all (the previous request's
    // arguments would reach the previous recipient): it ends as "Could not connect".
    const int runCurl = steps.waitingStep(110, [this] {
        if (m_argumentsFormed)
            m_curl->start(m_batch.curlPath(), m_batch.curlArguments(), 0, m_credentials);
        else
            m_steps->resume();
    });
    steps.step(112, [this] { m_replied = m_argumentsFormed && FileExists(m_batch.replyFilePath()); });
    steps.waitingStep(114, [this] { m_steps->PauseSeconds(m_replied || !m_argumentsFormed ? 0 : 1); });
    steps.step(116, [this] {
        if (!m_replied)
            ++m_runs;
    });
    steps.step(118, [this, runCurl] {
        if (m_argumentsFormed && !m_replied && m_runs < RunLimit)
            m_steps->jumpTo(runCurl);
    });
    steps.step(122, [this] {
        if (m_replied)
            m_reply = ReadWholeFile(m_batch.replyFilePath());
    });
    steps.step(124, [this] { m_result = m_replied ? FlattenReply(m_reply) : QStringLiteral("Could not connect"); });
    steps.step(128, [this] {
        if (m_replied)
            DeleteFileSilently(m_batch.replyFilePath());
    });
    connect(m_curl, &RunAndWait::finished, m_steps, &StepSequence::resume);
    connect(m_steps, &StepSequence::finished, this, [this] { Q_EMIT finished(m_result); });
    connect(&batch, &RequestBatch::shuttingDown, m_steps, &StepSequence::stop);
}

void ReadCurl::start(const QString& recipient, const QString& message)
{
    m_recipient = recipient;
    m_message = message;
    m_address.clear();
    m_argumentsFormed = false;
    m_replied = false;
    m_runs = 0;
    m_reply.clear();
    m_result.clear();
    m_steps->start();
}

QString FlattenReply(const QString& reply)
{
    QString flat = reply;
    flat.remove(u'\t');
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    flat.replace(u'\r', u' ');
    flat.replace(u'\n', u' ');
    return flat;
}
