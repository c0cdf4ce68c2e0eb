// SPDX-License-Identifier: MIT
#include "account/AccountValues.h"
#include "account/AccountWindow.h"
#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "engine/ProgramFolder.h"
#include "engine/SettingsStore.h"
#include "numbers/NumberListModel.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestProgram.h"
#include "ui/CaptionProgressBar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// These refer to the shared test credentials, so the fake provider and the program see the same
// account.
const QString& Sid = TestSid;
const QString& Token = TestToken;
// Faulty is the number the tests make the provider mishandle. Healthy always gets the provider's
// normal reply.
const QString Faulty = QStringLiteral("+15550100101");
const QString Healthy = QStringLiteral("+15550100102");

// What other local users can read of this process's running curl children: their argument lists
// and their environments.
QStringList CurlChildCommandLines()
{
    QStringList lines;
    const QString self = QString::number(QCoreApplication::applicationPid());
    // Each entry of /proc is tried as a process. An entry whose stat file cannot be opened is
    // skipped.
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray fields = stat.readAll();
        // The command name sits between the first '(' and the last ')'. The last one is used
        // because a name may itself hold ')'. After ") " come the state letter and then the
        // parent's pid, so afterName[0] is the state and afterName[1] is the parent.
        const qsizetype nameStart = fields.indexOf('(') + 1;
        const QByteArray name = fields.mid(nameStart, fields.lastIndexOf(')') - nameStart);
        const QList<QByteArray> afterName = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
        // The running curl only: a child an earlier test ended may still be listed as a zombie.
        if (afterName.value(1) != self.toUtf8() || name != "curl" || afterName.value(0) == "Z")
            continue;
        // Both files have their NUL separators turned to spaces. One running curl child therefore
        // yields two lines: its arguments and its environment.
        for (const QString& part : { QStringLiteral("cmdline"), QStringLiteral("environ") }) {
            QFile readable(QStringLiteral("/proc/%1/%2").arg(pid, part));
            if (readable.open(QIODevice::ReadOnly))
                lines.append(QString::fromUtf8(readable.readAll().replace('\0', ' ')));
        }
    }
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(ProviderReply)

// The send run under faults: each fault hits one number, the run goes on to the next, the final
// report is exact, and nothing stays behind in the temporary folder.
class FaultsTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private:
    // This is the number of provider requests already recorded when the test began, so sentTo
    // counts only the current test's requests.
    qsizetype m_requestsBefore = 0;

    QString send(const QStringList& entries)
    {
        m_program->pressSend(entries);
        // QVERIFY returns from the enclosing function on failure, which needs a void function, and
        // the lambda gives it one inside this QString method. The value returned is the first
        // message box shown, which is the batch's final report.
        [&] { QVERIFY(m_program->awaitBatchEnd()); }();
        return m_dialogs->messages().value(0);
    }
    QString sentTo(const QString& number) const
    {
        int count = 0;
        // This counts the requests whose To field equals the number. The count is returned as text
        // so it compares against the string literals in the tests.
        for (const ReceivedRequest& request : m_provider->requests().mid(m_requestsBefore))
            count += request.field(QStringLiteral("To")) == number ? 1 : 0;
        return QString::number(count);
    }

private Q_SLOTS:
    void init()
    {
        // Every test starts with a provider, a stored account, a program and its shown window.
        startFixture(Provider | StoredAccount | Program | ShownWindow);
        m_requestsBefore = m_provider->requests().size();
    }
    // NothingLeftInTemp makes the end check require an empty temporary folder, so every fault
    // below must leave no file behind.
    void cleanup() { endFixture(NothingLeftInTemp); }

    void aFaultyReplyFailsOnlyItsNumber_data()
    {
        QTest::addColumn<ProviderReply>("reply");
        QTest::addColumn<QString>("reason");
        // whole builds a reply from a status and a body. delivered changes only how the fake
        // provider sends that reply.
        const auto whole = [](int status, const QByteArray& body) {
            ProviderReply reply;
            reply.status = status;
            reply.body = body;
            return reply;
        };
        const auto delivered = [](ProviderReply reply, ProviderReply::Delivery delivery) {
            reply.delivery = delivery;
            return reply;
        };
        // A refusal and an acceptance, used only as the bodies of the cut or closed deliveries
        // further down.
        const ProviderReply refusal = whole(400,
            "{\"code\": 21211, \"message\": \"The 'To' number +15550100101 is not a valid phone number.\", "
            "\"more_info\": \"https://www.twilio.com/docs/errors/21211\", \"status\": 400}");
        const ProviderReply accepted
            = FakeProvider::messageResourceWith({ { QStringLiteral("body"), QStringLiteral("\"Hello\"") },
                { QStringLiteral("status"), QStringLiteral("\"queued\"") },
                { QStringLiteral("sid"), QStringLiteral("\"SM00\"") } });
        // The rows expect this reason whenever the reply did not arrive in full, whatever its body
        // said.
        const QString mayHaveBeenSent = QStringLiteral("No reply from the provider: the message may have been sent.");

        // A JSON error body gives "Error <code>: <message>", taken from its code and message keys.
        QTest::newRow("429 rate limit") << whole(429,
            "{\"code\":20429,\"message\":\"Too Many Requests\",\"more_info\":"
            "\"https://www.twilio.com/docs/errors/20429\",\"status\":429}")
                                        << QStringLiteral("Error 20429: Too Many Requests");
        // A body that is not JSON gives "Unknown error.", and so does an empty body.
        QTest::newRow("HTML 500 page") << whole(500,
            "<html>\r\n<head><title>500 Internal Server Error</title></head>\r\n"
            "<body><h1>Internal Server Error</h1></body>\r\n</html>\r\n")
                                       << QStringLiteral("Unknown error.");
        QTest::newRow("empty reply") << whole(200, QByteArray()) << QStringLiteral("Unknown error.");
        // 1 << 19 puts 524288 filler bytes before the message key. The reason is still found, so a
        // reply this size is read to its end.
        QTest::newRow("half a megabyte, read whole")
            << whole(400,
                   "{\"code\": 21610, \"more_info\": \"" + QByteArray(1 << 19, 'x')
                       + "\", \"message\": \"Attempt to send to unsubscribed recipient\", \"status\": 400}")
            << QStringLiteral("Error 21610: Attempt to send to unsubscribed recipient");
        // When the status is "failed" and the error code is null, the status itself becomes the
        // reason.
        QTest::newRow("failed, status the last key")
            << FakeProvider::messageResourceWith({ { QStringLiteral("body"), QStringLiteral("\"Hello\"") },
                   { QStringLiteral("error_code"), QStringLiteral("null") },
                   { QStringLiteral("status"), QStringLiteral("\"failed\"") } })
            << QStringLiteral("failed");
        QTest::newRow("undelivered, pretty-printed, error fields last") << FakeProvider::messageResourceWith(
            { { QStringLiteral("body"), QStringLiteral("\"Hello\"") },
                { QStringLiteral("status"), QStringLiteral("\"undelivered\"") },
                { QStringLiteral("error_message"), QStringLiteral("\"Unreachable\"") },
                { QStringLiteral("error_code"), QStringLiteral("30003") } },
            true) << QStringLiteral("Error 30003: Unreachable");
        // An accepted message gives an empty reason, and the test then expects the plain "Done."
        // report.
        QTest::newRow("accepted, keys in another order, pretty-printed") << FakeProvider::messageResourceWith(
            { { QStringLiteral("sid"), QStringLiteral("\"SM00\"") },
                { QStringLiteral("status"), QStringLiteral("\"queued\"") },
                { QStringLiteral("body"), QStringLiteral("\"Hello\"") } },
            true) << QString();
        QTest::newRow("error reply cut mid-way")
            << delivered(refusal, ProviderReply::Delivery::CutMidBody) << mayHaveBeenSent;
        QTest::newRow("accepted reply cut mid-way")
            << delivered(accepted, ProviderReply::Delivery::CutMidBody) << mayHaveBeenSent;
        QTest::newRow("closed after reading the request")
            << delivered(accepted, ProviderReply::Delivery::CloseWithoutReply) << mayHaveBeenSent;
        QTest::newRow("never answers") << delivered(accepted, ProviderReply::Delivery::Never) << mayHaveBeenSent;
        // 100 << 20 is 104857600 bytes sent with an announced length, and 20 << 20 is 20971520
        // bytes sent chunked. Both rows expect the reply to count as not received.
        QTest::newRow("over a mebibyte, length announced") << whole(200, QByteArray(100 << 20, 'x')) << mayHaveBeenSent;
        QTest::newRow("over a mebibyte, no length announced")
            << delivered(whole(200, QByteArray(20 << 20, 'x')), ProviderReply::Delivery::Chunked) << mayHaveBeenSent;
    }
    void aFaultyReplyFailsOnlyItsNumber()
    {
        QFETCH(ProviderReply, reply);
        QFETCH(QString, reason);
        m_program->batch.pacing().setRequestTimeouts(5, 2); // the server that never answers is given up soon
        // Only requests to Faulty get the row's reply. Every other request is answered as the
        // provider normally would.
        m_provider->setResponder([this, reply](const ReceivedRequest& request) {
            return request.field(QStringLiteral("To")) == Faulty ? reply : m_provider->providerReply(request);
        });
        // The entry wraps Faulty in spaces, brackets, quotes and shell characters. The test
        // expects the request to carry the bare number, while the report quotes the entry exactly
        // as typed.
        const QString odd = QStringLiteral(" +1 (555) 010-0101 \"$(-)\" & ; | % ");
        // The expected report is "Done." with one CR when everything went out. Otherwise it adds a
        // blank line, the heading, and "entry, reason" on a line of its own.
        QCOMPARE(send({ odd, Healthy }),
            reason.isEmpty() ? QStringLiteral("Done.\r")
                             : QStringLiteral("Done.\r\r\nMessage was not sent to the following:\r\n") + odd
                    + QStringLiteral(", ") + reason);
        QCOMPARE(sentTo(Faulty), QStringLiteral("1")); // a request that arrived is never made twice
        // The healthy number listed after the fault is still sent, exactly once.
        QCOMPARE(sentTo(Healthy), QStringLiteral("1"));
    }

    void aReplyThatCannotBeKeptMayHaveBeenSent()
    {
        // The disk is full: curl cannot write the reply file. It is made to run with no room for
        // files at all; "curl" beside the program is found first.
        QTemporaryDir programFolder;
        QFile wrapper(programFolder.filePath(QStringLiteral("curl")));
        QVERIFY(wrapper.open(QIODevice::WriteOnly));
        // The script ignores SIGXFSZ, so a write past the limit fails with an error instead of
        // killing curl. It then sets the file-size limit to zero and replaces itself with the real
        // curl, passing on every argument.
        wrapper.write("#!/bin/sh\ntrap '' XFSZ\nulimit -f 0\nexec "
            + QStandardPaths::findExecutable(QStringLiteral("curl")).toUtf8() + " \"$@\"\n");
        wrapper.close();
        // The wrapper is owner read and execute only, which is enough for the program to run it.
        wrapper.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        ProgramFolder::setPath(programFolder.path());
        const QString report = send({ Faulty });
        // The path is cleared before the QCOMPARE below. A failing comparison returns at once and
        // would otherwise leave the wrapper in use for the tests that follow.
        ProgramFolder::setPath(QString());
        QCOMPARE(report,
            QStringLiteral("Done.\r\r\nMessage was not sent to the following:\r\n+15550100101, No reply from the "
                           "provider: the message may have been sent."));
        QCOMPARE(sentTo(Faulty), QStringLiteral("1"));
        QVERIFY(m_program->pauses.asked.size() == 1); // the pause after the number, and no run again
    }

    void droppedConnectionsRecoverWithinSixRuns()
    {
        m_provider->dropNextConnections(3); // closed during the TLS handshake: nothing was sent
        // The run still ends with both numbers sent, so the dropped connections were retried.
        QCOMPARE(send({ Faulty, Healthy }), QStringLiteral("Done.\r"));
        QCOMPARE(sentTo(Faulty), QStringLiteral("1"));
        QCOMPARE(
            m_program->pauses.asked.mid(0, 3), QList<double>(3, 1.0)); // one second after each run that sent nothing
    }

    void anUntrustedCertificateIsNeverTalkedTo()
    {
        // This provider presents a certificate from an authority the program does not trust. It
        // has the same account, so the certificate is the only difference.
        FakeProvider impostor(TestCa::untrusted());
        impostor.setAccount(Sid, Token);
        // This variable points the program's requests at the impostor's address.
        qputenv("QUORVANE_API_BASE", impostor.baseUrl().toUtf8());
        QCOMPARE(send({ Faulty }),
            QStringLiteral("Done.\r\r\nMessage was not sent to the following:\r\n+15550100101, Unknown error."));
        // The impostor received nothing: each connection was refused before any request was
        // written.
        QVERIFY(impostor.requests().isEmpty());
        QCOMPARE(m_program->pauses.asked.mid(0, 6), QList<double>(6, 1.0)); // six runs, each refused at the handshake
    }

    void aSlowReplyKeepsTheWindowResponsiveAndTheTokenOffTheProcessList()
    {
        // The reply is held back long enough that the test expects the wait counter to reach at
        // least 15 during this one send.
        m_provider->setReplyDelay(2500);
        int ticks = 0;
        int longestWait = 0;
        QStringList commandLines;
        QTimer ticker;
        // Every 20 ms tick reads the bar's caption. "Please wait.. " is 14 characters long, so
        // mid(14) is the counter.
        connect(&ticker, &QTimer::timeout, this, [&] {
            ++ticks;
            const QString caption = Find<CaptionProgressBar>(m_window, "progressBar")->caption();
            if (caption.startsWith(QStringLiteral("Please wait.. ")))
                longestWait = std::max(longestWait, caption.mid(14).toInt());
            // The command lines are captured only once, when the counter reaches 10, while the
            // reply is still held back and curl is running.
            if (longestWait >= 10 && commandLines.isEmpty())
                commandLines = CurlChildCommandLines();
        });
        ticker.start(20);
        QCOMPARE(send({ Faulty }), QStringLiteral("Done.\r"));
        // 50 ticks of 20 ms need about a second of the event loop running during the send.
        QVERIFY2(ticks >= 50, qPrintable(QString::number(ticks))); // the event loop ran all along
        QVERIFY2(longestWait >= 15, qPrintable(QString::number(longestWait))); // and the counter counted
        QCOMPARE(commandLines.size(), 2); // its argument list and its environment
        // "--config -" makes curl read its options from standard input. None of the values checked
        // next may appear in its arguments or its environment.
        QVERIFY(commandLines.first().contains(QStringLiteral("--config -")));
        // The token, the account, the recipient, the sending number and the message text are each
        // checked on their own, and the failing one is named.
        for (const QString& secret : { Token, Sid, Faulty, QStringLiteral("15005550006"), QStringLiteral("Hello") })
            QVERIFY2(!commandLines.join(u' ').contains(secret), qPrintable(secret));
    }

    void killedWhileSendingOrTypingNothingIsLost_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("during a send run") << "sending";
        QTest::newRow("while typing in the account window") << "typing";
    }
    void killedWhileSendingOrTypingNothingIsLost()
    {
        QFETCH(QString, mode);
        // The test runs this same binary as a child with QUORVANE_TEST_CHILD set. main then sends
        // it to RunChild, which prints the mode once it reaches the moment to be killed.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVANE_TEST_CHILD"), mode);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        // The child's first output is its mode. Reading it means the child is mid-send, or has
        // just finished typing.
        QVERIFY(child.waitForReadyRead(30000));
        QCOMPARE(child.readAllStandardOutput().trimmed(), mode.toUtf8());
        // On Unix QProcess::kill sends SIGKILL, so the child cannot save anything on its way out.
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        // The old program is reset first so it is gone before the new one is built and reads the
        // store. make_unique alone would build the new program while the old one still existed.
        m_program.reset();
        m_program = std::make_unique<TestProgram>();
        m_window = &m_program->window;
        // These are the three numbers the child added, read back from the store. Items are
        // numbered from 1, so text(2) is the second entry, spaces kept.
        QCOMPARE(m_window->items().count(), 3);
        QCOMPARE(m_window->items().text(2), QStringLiteral(" +44 20 7946 0000 "));
        QCOMPARE(m_program->values.accountSid(), Sid);
        // Only the typing child changes the token. The sending child leaves the stored token as it
        // was.
        QCOMPARE(
            m_program->values.authToken(), mode == QStringLiteral("typing") ? QStringLiteral("typed token") : Token);
        QCOMPARE(m_program->values.sendingNumber(), QStringLiteral("+15005550006"));
        // The killed run's working folder is the only thing it may leave; the next batch makes its own.
        QDir(m_environment->tempFolder()).removeRecursively();
        // The folder is recreated so the fixture's end check finds it present and empty.
        QDir().mkpath(m_environment->tempFolder());
    }
};

// The program as a child process, killed by the test in the middle of its work.
int RunChild(const QString& mode, int argc, char* argv[])
{
    // The child builds its own application, dialogs, provider and window, without the fixture.
    QApplication application(argc, argv);
    ScriptedDialogs dialogs;
    FakeProvider provider;
    provider.setAccount(Sid, Token);
    provider.useAsApiBase();
    // A long delay keeps the send waiting for its reply until the parent kills the child.
    provider.setReplyDelay(60000);
    RequestBatch batch;
    AccountValues values;
    MainWindow window(batch, values);
    window.show();
    for (const QString& number : { QStringLiteral("+15550100101"), QStringLiteral(" +44 20 7946 0000 "), Healthy })
        window.items().add(number);
    // puts followed by fflush gets the mode into the parent's pipe at once, rather than when the
    // buffer fills.
    const auto announce = [mode] {
        std::puts(qPrintable(mode));
        std::fflush(stdout);
    };
    if (mode == QStringLiteral("typing")) {
        Find<QPushButton>(&window, "accountButton")->click();
        QLineEdit* token = Find<QLineEdit>(window.accountWindow(), "tokenEdit");
        token->setFocus();
        // Selecting everything first makes the typed text replace the stored token instead of
        // adding to it.
        token->selectAll();
        // This runs once the event loop is going. It announces only after every key has been
        // typed.
        QTimer::singleShot(50, token, [token, announce] {
            QTest::keyClicks(token, QStringLiteral("typed token"));
            announce();
        });
    } else {
        QObject::connect(Find<CaptionProgressBar>(&window, "progressBar"), &CaptionProgressBar::captionChanged, &window,
            [announce](const QString& caption) {
                // The mode is announced when the counter shows 3, that is, mid-send with the
                // request outstanding.
                if (caption == QStringLiteral("Please wait.. 3"))
                    announce();
            });
        // The click comes from the event loop, after the window has been shown.
        QTimer::singleShot(50, Find<QPushButton>(&window, "sendButton"), &QPushButton::click);
    }
    return application.exec();
}

int main(int argc, char* argv[])
{
    // With the variable set, the process runs the program as a child instead of the tests. Its
    // value is the mode.
    const QString child = qEnvironmentVariable("QUORVANE_TEST_CHILD");
    if (!child.isEmpty())
        return RunChild(child, argc, argv);
    QApplication application(argc, argv);
    FaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"
