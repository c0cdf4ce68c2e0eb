// SPDX-License-Identifier: MIT
#include "app/SingleInstance.h"

#include "engine/Platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace {

constexpr int AnswerWaitMs = 2000;
const QByteArray ComeToFront = "come to the front\n";
const QByteArray CameToFront = "done\n";

QString ServerName()
{
    const QByteArray folder = QDir(Platform::SettingsStoreFolder()).canonicalPath().toUtf8();
    return QStringLiteral("quorvane-")
        + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24));
}

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::Claim SingleInstance::claim()
{
    const QString folder = Platform::SettingsStoreFolder(); // one instance per store
    QDir().mkpath(folder);
    m_lock = std::make_unique<QLockFile>(folder + QStringLiteral("/Quorvane.lock"));
    m_lock->setStaleLockTime(0); // a lock is stale only when its holder is gone
    const QString socketPath = Platform::PrivateSocketPath(ServerName());
    if (m_lock->tryLock(0)) {
        if (!socketPath.isEmpty()) {
            QLocalServer::removeServer(socketPath); // left by a killed instance
            m_server.setSocketOptions(QLocalServer::UserAccessOption);
            m_server.listen(socketPath);
        }
        return Claim::Instance;
    }
    if (m_lock->error() != QLockFile::LockFailedError)
        return Claim::Instance; // the lock cannot be made at all (no settings folder): nothing to share then
    // Another instance runs: it is asked to come to the front, and this one changes nothing.
    if (socketPath.isEmpty())
        return Claim::OtherNotAnswering;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(AnswerWaitMs))
        return Claim::OtherNotAnswering;
    socket.write(ComeToFront);
    const bool answered = socket.waitForBytesWritten(AnswerWaitMs) && socket.waitForReadyRead(AnswerWaitMs)
        && socket.readLine() == CameToFront;
    return answered ? Claim::BroughtToFront : Claim::OtherNotAnswering;
}

void SingleInstance::answer()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == ComeToFront) {
                Q_EMIT activationRequested();
                socket->write(CameToFront);
            }
            socket->disconnectFromServer();
        });
    }
}
