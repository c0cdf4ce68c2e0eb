// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "engine/ReportLocations.h"
#include "engine/RequestPool.h"
#include "engine/SendJournal.h"
#include "engine/SendRun.h"
#include "engine/SettingsStore.h"
#include "engine/StepSequence.h"
#include "numbers/NumberListModel.h"
#include "tests/support/Controls.h"
#include "tests/support/EnvironmentFixture.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestProgram.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <sys/resource.h>

namespace {

const QStringList Numbers { QStringLiteral("+15550100101"), QStringLiteral("+15550100102"),
    QStringLiteral("+15550100103"), QStringLiteral("+15550100104") };
const QString Message = QStringLiteral("Our shop opens at nine tomorrow.");

} // namespace

// A send killed with SIGKILL at several points, and the program started again: whatever the
// answer to the question, no outcome is lost and, going on, no number reached gets it twice.
class ResumeTest : public QObject, private EnvironmentFixture
{
    Q_OBJECT

private:
    int requestsTo(const QString& number) const
    {
        int count = 0;
        for (const ReceivedRequest& request : m_provider->requests())
            count += request.field(QStringLiteral("To")) == number ? 1 : 0;
        return count;
    }
    QList<int> requestsPerNumber() const
    {
        QList<int> counted;
        for (const QString& number : Numbers)
            counted.append(requestsTo(number));
        return counted;
    }
    static QString journalPath()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/send-journal.jsonl");
    }
    // The program as a child process sending the list (by default the four numbers).
    static void startSending(QProcess& child, const QStringList& list = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVANE_TEST_CHILD"), QStringLiteral("send"));
        environment.insert(QStringLiteral("QUORVANE_TEST_LIST"), list.join(u';'));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
    }
    // The program sending the list, killed the moment the request to the given number has
    // reached the provider, while it is still under way.
    void sendAndKillDuring(const QStringList& list, const QString& number)
    {
        QProcess child;
        startSending(child, list);
        QTRY_VERIFY_WITH_TIMEOUT(requestsTo(number) == 1, 30000);
        child.kill();
        QVERIFY(child.waitForFinished(10000));
    }
    // The program started again on the same settings, pressing "Send Message" with the same
    // message and answering the question with Yes; the list as the user left it, or as given.
    void goOn(const std::optional<QStringList>& editedList = std::nullopt)
    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(DialogAnswer::Yes);
        TestProgram program;
        if (editedList) {
            program.window.items().clear();
            program.window.items().addAll(*editedList);
        }
        Find<MessageField>(&program.window, "messageEdit")->setPlainText(Message);
        Find<QPushButton>(&program.window, "sendButton")->click();
        QVERIFY(program.awaitBatchEnd());
        QCOMPARE(dialogs.shown.value(0).buttons, MessageButtons::YesNoCancel);
        QVERIFY2(
            dialogs.messages().value(1).startsWith(QStringLiteral("Done.")), qPrintable(dialogs.messages().join(u'|')));
    }

private Q_SLOTS:
    void init()
    {
        startFixture(Provider | StoredAccount);
        m_provider->setReplyDelay(150);
    }
    void cleanup() { endFixture(); }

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
        startSending(child);
        QTRY_VERIFY_WITH_TIMEOUT(m_provider->requests().size() >= killAfterRequests, 30000);
        QTest::qWait(thenWaitMs);
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(int(m_provider->requests().size()), killAfterRequests);

        ScriptedDialogs dialogs;
        dialogs.answerMessage(DialogAnswer(answer));
        TestProgram program;
        Find<MessageField>(&program.window, "messageEdit")->setPlainText(Message);
        QCOMPARE(program.window.items().count(), 4); // the list as it was stored
        Find<QPushButton>(&program.window, "sendButton")->click();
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

    // A send through a messaging service killed at any moment, and gone on with: no number gets
    // its message twice, and no more numbers are in doubt (counted as reached, never asked again)
    // than requests the pool may have under way. The curl runs the killed program had started
    // finish on their own: what they sent is never sent again.
    void killedAtTheProvidersPace_data()
    {
        QTest::addColumn<int>("killAfterRequests");
        QTest::newRow("at the first request") << 1;
        QTest::newRow("a few runs in") << 45;
        QTest::newRow("most of the way") << 170;
    }
    void killedAtTheProvidersPace()
    {
        QFETCH(int, killAfterRequests);
        SettingsStore::write(SettingsKeys::SendingNumber, QStringLiteral("MG0123456789abcdef0123456789abcdef"));
        m_provider->setReplyDelay(10);
        QStringList list;
        for (int i = 0; i < 200; ++i)
            list.append(QStringLiteral("+1555%1").arg(3000000 + i));
        QProcess child;
        startSending(child, list);
        QTRY_VERIFY_WITH_TIMEOUT(m_provider->requests().size() >= killAfterRequests, 30000);
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        // Until the orphaned runs have made their last request.
        for (qsizetype seen = -1; seen != m_provider->requests().size();) {
            seen = m_provider->requests().size();
            QTest::qWait(500);
        }
        const std::optional<SendJournal::Unfinished> unfinished = SendJournal(journalPath()).unfinished();
        QVERIFY(unfinished);
        QSet<QString> sentBeforeTheKill;
        for (const ReceivedRequest& request : m_provider->requests())
            sentBeforeTheKill.insert(request.field(QStringLiteral("To")));
        const QSet<QString> reached(unfinished->reachedNumbers.begin(), unfinished->reachedNumbers.end());
        QVERIFY(reached.contains(sentBeforeTheKill)); // whatever left is never asked again
        const QSet<QString> inDoubt = reached - sentBeforeTheKill;
        QVERIFY2(inDoubt.size() <= RequestPool::MostUnderWay, qPrintable(QString::number(inDoubt.size())));

        goOn(list);
        QSet<QString> neverSent(list.begin(), list.end());
        for (const QString& number : list) {
            QVERIFY2(requestsTo(number) <= 1, qPrintable(number));
            if (requestsTo(number) == 1)
                neverSent.remove(number);
        }
        QCOMPARE(neverSent - inDoubt, QSet<QString>());
    }

    // Whatever became of a request, going on never gives a number a second message: only a
    // request that never left, or one the provider plainly refused, is made again.
    void noFaultSendsTwice_data()
    {
        QTest::addColumn<QString>("fault"); // what the provider does with the second number's first request
        QTest::addColumn<QString>("second"); // the second entry of the list
        QTest::addColumn<QList<int>>("expected"); // requests per number, both sends together
        const QString second = Numbers.at(1);
        QTest::newRow("empty 200") << QStringLiteral("empty") << second << QList<int> { 1, 1, 1, 1 };
        QTest::newRow("html 500") << QStringLiteral("html") << second << QList<int> { 1, 1, 1, 1 };
        QTest::newRow("cut reply: may have been sent") << QStringLiteral("cut") << second << QList<int> { 1, 1, 1, 1 };
        QTest::newRow("connection refused: never left")
            << QStringLiteral("drop") << second << QList<int> { 1, 1, 1, 1 };
        QTest::newRow("letters: held back")
            << QString() << QStringLiteral("+1 555 010 0102 ext. 9") << QList<int> { 1, 0, 1, 1 };
        // The provider refused it plainly, so going on asks once more: it never had the message.
        QTest::newRow("refused with its code") << QStringLiteral("refuse") << second << QList<int> { 1, 2, 1, 1 };
    }
    void noFaultSendsTwice()
    {
        QFETCH(QString, fault);
        QFETCH(QString, second);
        QFETCH(QList<int>, expected);
        auto faulted = std::make_shared<bool>(false);
        m_provider->setResponder([this, fault, faulted](const ReceivedRequest& request) {
            ProviderReply reply = m_provider->providerReply(request);
            reply.delayMs = 150;
            const QString to = request.field(QStringLiteral("To"));
            if (to == Numbers.at(0) && fault == QStringLiteral("drop"))
                m_provider->dropNextConnections(6); // every attempt for the next number
            if (to != Numbers.at(1) || std::exchange(*faulted, true))
                return reply;
            if (fault == QStringLiteral("empty"))
                reply.body.clear();
            else if (fault == QStringLiteral("html")) {
                reply.status = 500;
                reply.body = "<html><body>Internal Server Error</body></html>";
                reply.contentType = "text/html";
            } else if (fault == QStringLiteral("cut"))
                reply.delivery = ProviderReply::Delivery::CutMidBody;
            else if (fault == QStringLiteral("refuse"))
                reply = FakeProvider::errorReply(400, 21611,
                    QStringLiteral("This 'From' number has exceeded the maximum number of queued messages"));
            return reply;
        });
        sendAndKillDuring({ Numbers.at(0), second, Numbers.at(2), Numbers.at(3) }, Numbers.at(2));
        goOn();
        QCOMPARE(requestsPerNumber(), expected);
    }

    // The list may change between the stop and the going on: numbers are compared as they are
    // sent, each journal entry standing for one list entry.
    void anEditedListIsComparedByNumber()
    {
        const QStringList list { Numbers.at(0), Numbers.at(1), Numbers.at(0), Numbers.at(2) };
        sendAndKillDuring(list, Numbers.at(1));
        QTRY_VERIFY_WITH_TIMEOUT(requestsTo(Numbers.at(0)) == 1, 30000);
        // Stopped while the second entry's request was under way: the first and second reached.
        goOn(QStringList { QStringLiteral(" +1 555 010 0103"), QStringLiteral("+1 (555) 010-0101"),
            QStringLiteral("+15550100102 "), QStringLiteral("+15550100101") });
        // The list named the first number twice: it gets the message twice, never a third time.
        QCOMPARE(requestsPerNumber(), (QList<int> { 2, 1, 1, 0 }));
    }

    void aCutLastLineIsEndedBeforeGoingOn()
    {
        QDir().mkpath(QFileInfo(journalPath()).absolutePath());
        QFile journal(journalPath());
        QVERIFY(journal.open(QIODevice::WriteOnly));
        const QByteArray cut = "{\"entry\":\"+15550100102\",\"outcome\":\"acc";
        journal.write(QStringLiteral("{\"entries\":[\"%1\",\"%2\",\"%3\",\"%4\"],\"message\":\"%5\"}\n")
                          .arg(Numbers.at(0), Numbers.at(1), Numbers.at(2), Numbers.at(3), Message)
                          .toUtf8());
        journal.write("{\"sending\":\"+15550100101\"}\n"
                      "{\"entry\":\"+15550100101\",\"outcome\":\"accepted\",\"sid\":\"SM00\"}\n"
                      "{\"sending\":\"+15550100102\"}\n"
            + cut);
        journal.close();
        goOn(Numbers);
        QCOMPARE(requestsPerNumber(), (QList<int> { 0, 0, 1, 1 }));
        // Every line written after the cut one stands on its own.
        QVERIFY(journal.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = journal.readAll().split('\n');
        QVERIFY(lines.contains(cut));
        for (const QByteArray& line : lines) {
            if (line != cut && !line.isEmpty())
                QVERIFY2(QJsonDocument::fromJson(line).isObject(), line.constData());
        }
        QCOMPARE(SendJournal(journalPath()).accepted().size(), 3);
    }

    void aJournalThatCannotBeBegunSendsNothing()
    {
        // A file where the journal's folder belongs.
        const QString folder = QFileInfo(journalPath()).absolutePath();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile(folder).open(QIODevice::WriteOnly);
        QFile probe(journalPath());
        QVERIFY(!probe.open(QIODevice::WriteOnly));
        ScriptedDialogs dialogs;
        TestProgram program;
        program.pressSend(Numbers, Message);
        QVERIFY(program.awaitBatchEnd());
        QCOMPARE(dialogs.messages(),
            QStringList { QStringLiteral("Nothing was sent: the send could not be recorded (%1: %2).")
                              .arg(probe.errorString(), QDir::toNativeSeparators(journalPath())) });
        QVERIFY(m_provider->requests().isEmpty());
        QFile::remove(folder);
    }

    void aJournalThatFillsTheDiskStopsTheSend()
    {
        ScriptedDialogs dialogs;
        TestProgram program;
        program.pressSend(Numbers, Message);
        auto* steps = program.window.findChild<StepSequence*>(ReportLocation::SendMessage);
        QVERIFY(steps);
        // From the second number's request on, the journal's file can grow no more, as on a full disk.
        struct FileSizeLimit
        {
            rlimit before {};
            void (*signalBefore)(int) = std::signal(SIGXFSZ, SIG_IGN); // a refused write fails, it does not kill
            FileSizeLimit() { getrlimit(RLIMIT_FSIZE, &before); }
            ~FileSizeLimit()
            {
                setrlimit(RLIMIT_FSIZE, &before);
                std::signal(SIGXFSZ, signalBefore);
            }
            void set(qint64 bytes) const
            {
                rlimit limit = before;
                limit.rlim_cur = rlim_t(bytes);
                setrlimit(RLIMIT_FSIZE, &limit);
            }
        } limit;
        int requestSteps = 0;
        connect(steps, &StepSequence::stepStarting, steps, [&](int step) {
            if (step == int(SendRun::Step::Request) && ++requestSteps == 2)
                limit.set(QFileInfo(journalPath()).size());
        });
        QVERIFY(program.awaitBatchEnd());
        QCOMPARE(requestsPerNumber(), (QList<int> { 1, 0, 0, 0 }));
        QCOMPARE(dialogs.messages(),
            QStringList { QStringLiteral("The send stopped after 1 of 4 numbers: it could not be recorded (%1: %2).\r")
                              .arg(QString::fromLocal8Bit(strerror(EFBIG)), QDir::toNativeSeparators(journalPath())) });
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
        Find<MessageField>(&program.window, "messageEdit")->setPlainText(QStringLiteral("Something else"));
        Find<QPushButton>(&program.window, "sendButton")->click();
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
    const QString list = qEnvironmentVariable("QUORVANE_TEST_LIST");
    program.pressSend(list.isEmpty() ? Numbers : list.split(u';'), Message);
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
