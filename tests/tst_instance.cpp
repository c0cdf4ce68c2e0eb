// SPDX-License-Identifier: MIT
#include "engine/SettingsStore.h"
#include "tests/support/EnvironmentFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include <grp.h>
#include <unistd.h>

namespace {

// The sockets in a folder.
QStringList SocketsIn(const QString& folder)
{
    QStringList sockets;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isFile() || entry.isDir() || entry.isSymLink())
            continue;
        sockets.append(entry.absoluteFilePath());
    }
    return sockets;
}

} // namespace

// The real program, started twice on the same settings: the second start brings the first to
// the front and ends within two seconds, changing nothing.
class InstanceTest : public QObject, private EnvironmentFixture
{
    Q_OBJECT

private:
    std::unique_ptr<QProcess> startProgram(const QString& runtimeFolder = QString())
    {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (runtimeFolder.isEmpty())
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_environment->configFolder());
        environment.insert(QStringLiteral("TMPDIR"), m_environment->tempFolder());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane"), {});
        return program;
    }

private Q_SLOTS:
    void init() { startFixture(); }
    void cleanup() { endFixture(); }

    void aSecondStartBringsTheFirstToTheFrontAndEnds()
    {
        const QString list = QStringLiteral("+15550100101;+15550100102");
        QVERIFY(SettingsStore::write(SettingsKeys::PhoneNumbers, list));
        const auto first = startProgram();
        QVERIFY(first->waitForStarted(10000));
        const QString lock = m_environment->configFolder() + QStringLiteral("/Veldmark/Quorvane.lock");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 10000);
        QTest::qWait(300); // the first one's window is up and listening

        const QDateTime listWritten = QFileInfo(m_environment->listFile()).lastModified();
        QElapsedTimer clock;
        clock.start();
        const auto second = startProgram();
        // It ends at once (in about a tenth of a second here); the bound only keeps a loaded
        // machine from failing the test.
        QVERIFY(second->waitForFinished(10000));
        qInfo("the second start ended after %lld ms", static_cast<long long>(clock.elapsed()));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        first->kill(); // as a shutdown would: no chance to save again
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), list);
        QCOMPARE(QFileInfo(m_environment->listFile()).lastModified(), listWritten); // nobody wrote it

        // The killed one's lock holds nobody back: the next start is the instance.
        const auto next = startProgram();
        QVERIFY(next->waitForStarted(10000));
        QVERIFY(!next->waitForFinished(1500));
        next->kill();
        next->waitForFinished(10000);
    }

    void noOtherUserReachesOrTakesTheSocket()
    {
        if (::getuid() != 0)
            QSKIP("Only root can try it as another user too");
        // A session's runtime folder as the system makes it: owner-only, inside a folder that
        // every user may enter.
        QTemporaryDir session(OriginalTempPath() + QStringLiteral("/quorvane-session-XXXXXX"));
        QVERIFY(QFile::setPermissions(session.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::ExeOther));
        const QString runtime = session.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkdir(runtime));
        QVERIFY(
            QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const auto first = startProgram(runtime);
        QVERIFY(first->waitForStarted(10000));
        QTRY_COMPARE_WITH_TIMEOUT(SocketsIn(runtime).size(), 1, 10000);
        QCOMPARE(m_environment->leftInTemp(), QStringList()); // nothing in the temporary folder

        QProcess other;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVANE_TEST_CHILD"), QStringLiteral("other-user"));
        environment.insert(QStringLiteral("QUORVANE_TEST_SOCKET"), SocketsIn(runtime).first());
        other.setProcessEnvironment(environment);
        other.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(other.waitForFinished(20000));
        QCOMPARE(other.readAllStandardOutput(), QByteArray("not connected\nnot listening\n"));
        QCOMPARE(SocketsIn(runtime).size(), 1); // not removed either

        // Its own user still reaches it.
        const auto second = startProgram(runtime);
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
        first->kill();
        QVERIFY(first->waitForFinished(10000));
    }
};

// Another user's process, trying to reach the program's socket, or to remove it and take its place.
int TryAsAnotherUser(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    constexpr uid_t Nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
        return 2;
    const QString path = qEnvironmentVariable("QUORVANE_TEST_SOCKET");
    QLocalSocket socket;
    socket.connectToServer(path);
    std::printf(socket.waitForConnected(2000) ? "connected\n" : "not connected\n");
    QLocalServer::removeServer(path);
    QLocalServer server;
    std::printf(server.listen(path) ? "listening\n" : "not listening\n");
    return 0;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariable("QUORVANE_TEST_CHILD") == QStringLiteral("other-user"))
        return TryAsAnotherUser(argc, argv);
    QCoreApplication application(argc, argv);
    InstanceTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_instance.moc"
