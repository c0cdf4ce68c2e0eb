// SPDX-License-Identifier: MIT
#include "FakeProvider.h"
#include "Form1.h"
#include "MessageField.h"
#include "NumberListModel.h"
#include "ScriptedDialogs.h"
#include "TestAccount.h"
#include "TestEnvironment.h"
#include "TestProgram.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

const QStringList Numbers { QStringLiteral("+15550100101"), QStringLiteral("+15550100102"),
    QStringLiteral("+15550100103"), QStringLiteral("+15550100104") };
const QString Message = QStringLiteral("Our shop opens at nine tomorrow.");

} // namespace

// A send killed with SIGKILL at several points, and the program started again: whatever the
// answer to the question, no outcome is lost and, going on, no number reached gets it twice.
class ResumeTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeProvider> m_provider;
    std::unique_ptr<TestEnvironment> m_environment;

    int requestsTo(const QString& number) const
    {
        int count = 0;
        for (const ProviderRequest& request : m_provider->requests())
            count += request.field(QStringLiteral("To")) == number ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void init()
    {
        m_environment = std::make_unique<TestEnvironment>();
        m_provider = std::make_unique<FakeProvider>();
        m_provider->setAccount(TestSid, TestToken);
        m_provider->useAsApiBase();
        m_provider->setResponder([this](const ProviderRequest& request) {
            ProviderReply reply = m_provider->providerReply(request);
            reply.delayMs = 150;
            return reply;
        });
        StoreTestAccount();
    }
    void cleanup()
    {
        m_provider.reset();
        m_environment.reset();
    }

    void killedAndStartedAgain_data()
    {
        QTest::addColumn<int>("killAfterRequests");
        QTest::addColumn<int>("thenWaitMs");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QList<int>>("requestsPerNumber");
        QTest::newRow("request under way, go on")
            << 1 << 0 << int(DialogAnswer::Yes) << QStringLiteral("stopped after 1 of 4") << QList<int> { 1, 1, 1, 1 };
        QTest::newRow("in the pause after the second, go on")
            << 2 << 250 << int(DialogAnswer::Yes) << QStringLiteral("stopped after 2 of 4")
            << QList<int> { 1, 1, 1, 1 };
        QTest::newRow("in the pause after the second, all again")
            << 2 << 250 << int(DialogAnswer::No) << QStringLiteral("stopped after 2 of 4") << QList<int> { 2, 2, 1, 1 };
        QTest::newRow("in the pause after the second, cancel")
            << 2 << 250 << int(DialogAnswer::Cancel) << QStringLiteral("stopped after 2 of 4")
            << QList<int> { 1, 1, 0, 0 };
        QTest::newRow("request under way, cancel")
            << 1 << 0 << int(DialogAnswer::Cancel) << QStringLiteral("stopped after 1 of 4")
            << QList<int> { 1, 0, 0, 0 };
    }
    void killedAndStartedAgain()
    {
        QFETCH(int, killAfterRequests);
        QFETCH(int, thenWaitMs);
        QFETCH(int, answer);
        QFETCH(QString, asked);
        QFETCH(QList<int>, requestsPerNumber);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVANE_TEST_CHILD"), QStringLiteral("send"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(m_provider->requests().size() >= killAfterRequests, 30000);
        QTest::qWait(thenWaitMs);
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(int(m_provider->requests().size()), killAfterRequests);

        ScriptedDialogs dialogs;
        dialogs.answerMessage(DialogAnswer(answer));
        TestProgram program;
        program.window.Text5->setPlainText(Message);
        QCOMPARE(program.window.items().Count(), 4); // the list as it was stored
        program.window.PushButton17->click();
        QVERIFY(program.awaitBatchEnd());
        QVERIFY2(dialogs.messages().value(0).contains(asked), qPrintable(dialogs.messages().value(0)));
        QCOMPARE(dialogs.shown.value(0).buttons, MessageButtons::YesNoCancel);
        QList<int> counted;
        for (const QString& number : Numbers)
            counted.append(requestsTo(number));
        QCOMPARE(counted, requestsPerNumber);
        // The journal holds the user's customers' numbers: for the user's eyes only.
        const QString journal
            = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/send-journal.jsonl");
        QCOMPARE(QFile::permissions(journal) & OthersAndGroup, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(journal).dir().exists(), true);
        QCOMPARE(QFile::permissions(QFileInfo(journal).absolutePath()) & OthersAndGroup, QFileDevice::Permissions());
    }

    void anotherMessageIsANewSend()
    {
        ScriptedDialogs dialogs;
        {
            TestProgram program;
            program.pressSend(Numbers, Message);
            QVERIFY(program.awaitBatchEnd());
        }
        dialogs.shown.clear();
        TestProgram program;
        program.window.Text5->setPlainText(QStringLiteral("Something else"));
        program.window.PushButton17->click();
        QVERIFY(program.awaitBatchEnd());
        QCOMPARE(dialogs.messages().size(), 1); // no question: the last send ended normally anyway
        QVERIFY(dialogs.messages().first().startsWith(QStringLiteral("Done.")));
    }
};

// The program as a child process: it sends to the four numbers, slowly, until it is killed.
int RunSendingChild(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ScriptedDialogs dialogs;
    TestProgram program;
    program.batch.pacing().setPauseHook([](double seconds) { return seconds / 10; });
    program.pressSend(Numbers, Message);
    return application.exec();
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariable("QUORVANE_TEST_CHILD") == QStringLiteral("send"))
        return RunSendingChild(argc, argv);
    QApplication application(argc, argv);
    ResumeTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_resume.moc"
