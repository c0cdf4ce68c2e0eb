// SPDX-License-Identifier: MIT
#include "app/ProgramEnd.h"
#include "engine/EndRequests.h"
#include "engine/SendJournal.h"
#include "engine/SettingsStore.h"
#include "tests/support/EnvironmentFixture.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestProgram.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <signal.h>

namespace {

const QStringList Numbers { QStringLiteral("+15550100101"), QStringLiteral("+15550100102"),
    QStringLiteral("+15550100103") };

// Whether the process has a handler for the signal, as the kernel reports it: before that, the
// signal would simply kill it.
bool Catches(qint64 processId, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

// The processes whose command line names the folder, like a curl writing its reply there.
QList<qint64> ProcessesUsing(const QString& folder)
{
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        const qint64 processId = entry.toLongLong(&isProcess);
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (isProcess && commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(folder.toUtf8()))
            found.append(processId);
    }
    return found;
}

// The children of the process that run the named program.
QList<qint64> ChildrenRunning(qint64 parentId, const QByteArray& program)
{
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(QStringLiteral("/proc/%1/status").arg(entry));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = status.readAll();
        const QByteArray name = "Name:\t" + program + '\n';
        const QByteArray parent = "\nPPid:\t" + QByteArray::number(parentId) + '\n';
        if (text.startsWith(name) && text.contains(parent))
            found.append(entry.toLongLong());
    }
    return found;
}

} // namespace

// The program ended by the system rather than by its user: SIGTERM (a shutdown) and SIGHUP (its
// terminal gone) end it as closing its window does, with nobody there to answer a question.
class EndingTest : public QObject, private EnvironmentFixture
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_runtime;

    // A child with the system's usual handling of the signals, whatever the test was started
    // with (nohup ignores SIGHUP, and an ignored signal stays ignored), in a desktop session's
    // owner-only runtime folder, and on the test's settings and temporary folder.
    std::unique_ptr<QProcess> start(const QString& program, const QString& childRole = QString())
    {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
        if (!childRole.isEmpty())
            environment.insert(QStringLiteral("QUORVANE_TEST_CHILD"), childRole);
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::ForwardedChannels);
        child->setChildProcessModifier([] {
            ::signal(SIGTERM, SIG_DFL);
            ::signal(SIGHUP, SIG_DFL);
        });
        child->start(program, {});
        return child;
    }

    static void addSignals()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    // The child ended as a closed window ends it: status 0, the list kept, nothing left behind.
    void verifyCleanEnd(QProcess& child, const QString& list)
    {
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), list);
        QCOMPARE(ProcessesUsing(m_environment->tempFolder()), QList<qint64>());
        QCOMPARE(m_environment->leftInTemp().join(u' '), QString());
    }

private Q_SLOTS:
    void init()
    {
        startFixture();
        m_runtime = std::make_unique<QTemporaryDir>(OriginalTempPath() + QStringLiteral("/quorvane-runtime-XXXXXX"));
        QVERIFY(m_runtime->isValid());
    }
    void cleanup()
    {
        m_runtime.reset();
        endFixture();
    }

    void theProgramEndsCleanlyOnASignal_data() { addSignals(); }
    void theProgramEndsCleanlyOnASignal()
    {
        QFETCH(int, signal);
        const QString list = Numbers.join(u';');
        QVERIFY(SettingsStore::write(SettingsKeys::PhoneNumbers, list));
        const auto program = start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane"));
        QVERIFY(program->waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(Catches(program->processId(), signal), 20000);
        QCOMPARE(::kill(pid_t(program->processId()), signal), 0);
        verifyCleanEnd(*program, list);
    }

    void aSendUnderWayEndsCleanlyOnASignal_data() { addSignals(); }
    void aSendUnderWayEndsCleanlyOnASignal()
    {
        QFETCH(int, signal);
        startProvider();
        m_provider->setResponder([this](const ReceivedRequest& request) {
            ProviderReply reply = m_provider->providerReply(request);
            reply.delivery = ProviderReply::Delivery::Never;
            return reply;
        });
        StoreTestAccount();
        const auto program = start(QCoreApplication::applicationFilePath(), QStringLiteral("send"));
        QVERIFY(program->waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(m_provider->requests().size() == 1, 30000);
        const QList<qint64> curl = ChildrenRunning(program->processId(), "curl");
        QCOMPARE(curl.size(), 1);
        QCOMPARE(ProcessesUsing(m_environment->tempFolder()), curl); // its reply goes to the working folder
        QCOMPARE(::kill(pid_t(program->processId()), signal), 0);
        verifyCleanEnd(*program, Numbers.join(u';'));
        // The request under way may have reached the provider: it is never sent again.
        SendJournal journal(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/send-journal.jsonl"));
        QFile lines(journal.path());
        QVERIFY(lines.open(QIODevice::ReadOnly));
        QVERIFY(lines.readAll().endsWith(
            "{\"entry\":\"+15550100101\",\"outcome\":\"may have been sent\",\"reason\":\"No reply from the provider: "
            "the message may have been sent.\"}\n"));
        const std::optional<SendJournal::Unfinished> unfinished = journal.unfinished();
        QVERIFY(unfinished);
        QCOMPARE(unfinished->reached, 1);
        QCOMPARE(unfinished->reachedNumbers, QStringList { Numbers.first() });
    }

    void aListThatCannotBeSavedEndsWithoutAQuestion()
    {
        ScriptedDialogs dialogs;
        TestProgram program;
        ProgramEnd end(program.window);
        QSignalSpy ended(&program.window, &MainWindow::programEnded);
        program.window.show();
        // Where the store's folder belongs stands a file: not even root can write there.
        const QString folder = m_environment->configFolder() + QStringLiteral("/Veldmark");
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        program.window.items().add(Numbers.first());
        QTRY_COMPARE(dialogs.messages().size(), 1); // the failed save, told as it happens
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(dialogs.messages().size(), 1); // no "Close anyway?": nobody may be there to answer
        QVERIFY(program.batch.ending());
        QVERIFY(!program.window.isVisible());
        program.window.close(); // a close after the end changes nothing and asks nothing
        QCOMPARE(ended.size(), 1);
        QCOMPARE(dialogs.messages().size(), 1);
        QFile::remove(folder);
    }

    void eachSignalIsOneRequestAndTheHandlersGoWithTheWatch()
    {
        struct sigaction before
        {
        };
        QCOMPARE(::sigaction(SIGTERM, nullptr, &before), 0);
        {
            EndRequests requests;
            QSignalSpy requested(&requests, &EndRequests::endRequested);
            QCOMPARE(::raise(SIGHUP), 0);
            QVERIFY(requested.wait(10000));
            QCOMPARE(::raise(SIGTERM), 0);
            QVERIFY(requested.wait(10000));
            QCOMPARE(requested.size(), 2);
        }
        struct sigaction now
        {
        };
        QCOMPARE(::sigaction(SIGTERM, nullptr, &now), 0);
        QVERIFY(now.sa_handler == before.sa_handler);
    }
};

// The program as main() puts it together, sending to the numbers until the system ends it.
int RunSendingChild(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ScriptedDialogs dialogs;
    TestProgram program;
    QObject::connect(&program.window, &MainWindow::programEnded, &application, [] { QCoreApplication::exit(0); });
    ProgramEnd end(program.window);
    program.pressSend(Numbers);
    return application.exec();
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariable("QUORVANE_TEST_CHILD") == QStringLiteral("send"))
        return RunSendingChild(argc, argv);
    QApplication application(argc, argv);
    EndingTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ending.moc"
