#include "CurlFunctions.h"

#include "AccountValues.h"
#include "ErrorTrap.h"
#include "Main.h"
#include "PhoneText.h"
#include "Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

constexpr int RunLimit = 6;

struct Batch
{
    QString curlPath;
    QString replyFilePath;
    QStringList curlArguments;
    std::unique_ptr<QTemporaryDir> folder;
};

Batch& batch()
{
    static Batch state;
    return state;
}

QString ResolveCurl()
{
    const QFileInfo beside(ProgramFolder::path() + u'/' + Platform::CurlExecutableName());
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("curl"));
}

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

void WriteWorkingFiles()
{
    Batch& state = batch();
    // Until the folder exists no request may run: curl would send the message and then fail to
    // keep the reply, and the retries would send it again.
    state.curlPath.clear();
    state.replyFilePath.clear();
    state.folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quorvane-XXXXXX"));
    if (!state.folder->isValid()) {
        const QString reason = state.folder->errorString();
        state.folder.reset();
        throw RuntimeError(reason + QStringLiteral(": ") + QDir::toNativeSeparators(QDir::tempPath()));
    }
    state.curlPath = ResolveCurl();
    state.replyFilePath = state.folder->filePath(QStringLiteral("message.txt"));
}

QString ReadCurl(const QString& recipient, const QString& message)
{
    Batch& state = batch();
    ErrorTrap trap(QStringLiteral("CurlFunctions.ReadCurl"));
    QString sid;
    QString address;
    QByteArray credentials;
    bool argumentsFormed = false;
    QString result;

    trap.step(100, [&] { DeleteFileSilently(state.replyFilePath); });
    trap.step(102, [&] {
        sid = TrimSpaces(AccountValues::read(AccountField::Sid));
        address = ApiBase() + QStringLiteral("/2010-04-01/Accounts/")
            + QString::fromLatin1(QUrl::toPercentEncoding(sid)) + QStringLiteral("/Messages.json");
    });
    trap.step(104, [&] {
        const QString from = NormalizeNumber(TrimSpaces(AccountValues::read(AccountField::SendingNumber)));
        const QString user = sid + u':' + TrimSpaces(AccountValues::read(AccountField::Token));
        // The credentials travel on curl's standard input, never in its argument list, which
        // every local user can read.
        credentials = (QStringLiteral("user = ") + CurlConfigQuoted(user) + u'\n').toUtf8();
        // "-q" first: a user's ~/.curlrc (say "fail" or "insecure") must not change what is
        // sent, how the server is trusted, or whether the provider's reply is kept.
        state.curlArguments = QStringList { QStringLiteral("-q"), QStringLiteral("-X"), QStringLiteral("POST"), address,
            QStringLiteral("--data-urlencode"), QStringLiteral("From=") + from, QStringLiteral("--data-urlencode"),
            QStringLiteral("To=") + recipient, QStringLiteral("--data-urlencode"), QStringLiteral("Body=") + message,
            QStringLiteral("--config"), QStringLiteral("-"), QStringLiteral("--output"), state.replyFilePath };
        argumentsFormed = true;
    });

    // A request whose arguments could not be formed is not sent at all (the previous request's
    // arguments would reach the previous recipient): it ends as "Could not connect".
    int runs = 0;
    bool replied = false;
    while (argumentsFormed && runs < RunLimit && !replied && !Lifetime::ending()) {
        trap.step(110, [&] { RunAndWait(state.curlPath, state.curlArguments, 0, credentials); });
        trap.step(112, [&] {
            replied = FileExists(state.replyFilePath);
            if (!replied) {
                PauseSeconds(1);
                ++runs;
            }
        });
    }

    if (replied) {
        QString reply;
        trap.step(122, [&] { reply = ReadWholeFile(state.replyFilePath); });
        trap.step(124, [&] { result = FlattenReply(reply); });
        trap.step(128, [&] { DeleteFileSilently(state.replyFilePath); });
    } else {
        result = QStringLiteral("Could not connect");
    }
    return result;
}

void DeleteWorkingFiles()
{
    Batch& state = batch();
    DeleteFileSilently(state.replyFilePath);
    state.folder.reset(); // removes the folder and anything left in it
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

QString CurlPath()
{
    return batch().curlPath;
}

QString WorkingFolder()
{
    return batch().folder ? batch().folder->path() : QString();
}

QString ReplyFilePath()
{
    return batch().replyFilePath;
}

QStringList CurlArguments()
{
    return batch().curlArguments;
}
