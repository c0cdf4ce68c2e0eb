// SPDX-License-Identifier: MIT
#include "engine/ProviderCalls.h"

#include "engine/AccountSource.h"
#include "engine/Files.h"
#include "engine/RuntimeError.h"
#include "engine/SenderIds.h"
#include "engine/Texts.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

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

} // namespace

QString MessagesAddress(const AccountSource& account)
{
    // The SID stays in the path as typed, "." and ".." included (curl is told not to fold them).
    const QString sid = TrimSpaces(account.accountSid());
    return ApiBase() + QStringLiteral("/2010-04-01/Accounts/") + QString::fromLatin1(QUrl::toPercentEncoding(sid))
        + QStringLiteral("/Messages");
}

CurlOptions CredentialOptions(const AccountSource& account)
{
    return { { QStringLiteral("user"), TrimSpaces(account.accountSid()) + u':' + TrimSpaces(account.authToken()) } };
}

CurlOptions MessageFormOptions(const AccountSource& account, const QString& recipient, const QString& message)
{
    return { { QStringLiteral("data-urlencode"), SenderField(account.sendingNumber()) },
        { QStringLiteral("data-urlencode"), QStringLiteral("To=") + recipient },
        { QStringLiteral("data-urlencode"), QStringLiteral("Body=") + message } };
}

QByteArray CurlConfigLines(const CurlOptions& options)
{
    QString lines;
    for (const auto& [name, value] : options)
        lines += name + QStringLiteral(" = ") + CurlConfigQuoted(value) + u'\n';
    return lines.toUtf8();
}

QString TransferReportFormat()
{
    return QStringLiteral("%{exitcode} %{size_request} %{http_code} = [%header{retry-after}]\n");
}

QString TaggedTransferReportFormat(int tag)
{
    return QStringLiteral("%{stderr}") + QString::number(tag) + u' ' + TransferReportFormat();
}

TransferReport ReadTransferReport(const QByteArray& line)
{
    TransferReport report;
    const QList<QByteArray> fields = line.trimmed().split(' ');
    bool codeRead = false;
    bool bytesRead = false;
    bool statusRead = false;
    report.resultCode = fields.value(0).toInt(&codeRead);
    report.requestBytes = fields.value(1).toLongLong(&bytesRead);
    report.httpStatus = fields.value(2).toInt(&statusRead);
    // A line cut short (curl ended in the middle of writing it) tells nothing.
    report.known = codeRead && bytesRead && statusRead && fields.value(3) == "=";
    // Retry-After in seconds; the date form counts as no advice (the growing wait applies).
    const QByteArray retryAfter = fields.value(4);
    if (report.known && fields.size() == 5 && retryAfter.startsWith('[') && retryAfter.endsWith(']')) {
        bool number = false;
        const double seconds = retryAfter.mid(1, retryAfter.size() - 2).toDouble(&number);
        if (number && seconds >= 0)
            report.retryAfterSeconds = seconds;
    }
    if (!report.known)
        report = TransferReport();
    return report;
}

TransferReport ReadTaggedTransferReport(const QByteArray& line)
{
    const qsizetype space = line.indexOf(' ');
    TransferReport report = ReadTransferReport(space < 0 ? QByteArray() : line.mid(space + 1));
    report.tag = QString::fromLatin1(line.left(space));
    return report;
}

bool MayHaveLeft(bool started, const TransferReport& report)
{
    return started && (!report.known || report.requestBytes > 0);
}

RequestOutcome CompletedTransferOutcome(int httpStatus, const QString& replyPath)
{
    const QFileInfo reply(replyPath);
    if (reply.size() > MaxReplyBytes) // no reply of the provider's is that long
        return RequestOutcome::mayHaveBeenSent();
    // No file at all is a complete transfer of nothing.
    return RequestOutcome::answered(httpStatus, reply.size() > 0 ? ReadWholeFile(reply.filePath()) : QString());
}

bool ProviderBusy(const RequestOutcome& outcome)
{
    return outcome.kind() == RequestOutcome::Kind::Answered
        && (outcome.httpStatus() == 429 || outcome.answer().code == QStringLiteral("20429"));
}
