// SPDX-License-Identifier: MIT
#include "tests/support/PrivateKeyring.h"

#include <QProcess>

namespace {

// The attributes the keyring library gives the program's entry.
QStringList Entry()
{
    // The same attribute pairs go to lookup, clear and store, so all three commands address the
    // one entry.
    return { QStringLiteral("server"), QStringLiteral("Quorvane"), QStringLiteral("user"), QStringLiteral("Token") };
}

} // namespace

bool RunQuietly(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    // With the default empty input nothing is written, and closing the channel still gives the
    // tool an end of input rather than leaving it waiting on it.
    process.write(input);
    process.closeWriteChannel();
    // Any of a run longer than ten seconds, a crash or a nonzero exit code counts as failure.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

std::optional<QString> KeyringToken()
{
    QProcess lookup;
    lookup.start(QStringLiteral("secret-tool"), QStringList { QStringLiteral("lookup") } + Entry());
    // A run that does not finish in ten seconds or exits nonzero gives nothing.
    if (!lookup.waitForFinished(10000) || lookup.exitCode() != 0)
        return std::nullopt;
    // The output is returned as the tool printed it, without trimming.
    return QString::fromUtf8(lookup.readAllStandardOutput());
}

void ClearKeyring()
{
    RunQuietly(QStringLiteral("secret-tool"), QStringList { QStringLiteral("clear") } + Entry());
}

void PutInKeyring(const QString& token)
{
    // The token travels on standard input, not on the command line.
    RunQuietly(QStringLiteral("secret-tool"),
        QStringList { QStringLiteral("store"), QStringLiteral("--label=Quorvane"), QStringLiteral("xdg:schema"),
            QStringLiteral("org.qt.keychain"), QStringLiteral("type"), QStringLiteral("plaintext") }
            + Entry(),
        token.toUtf8());
}
