// SPDX-License-Identifier: MIT
#include "account/AccountWindow.h"
#include "app/MainWindow.h"
#include "engine/ErrorTrap.h"
#include "engine/Reasons.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/MouseMoves.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestAccount.h"
#include "ui/CaptionProgressBar.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace {

// The opening lines of every failure message. Each failing row appends its own reason after them.
const QString FailedHead = QStringLiteral("Test failed.\r\n\r\nTwilio Account SID, Auth Token and/or Phone Number are "
                                          "incorrect. Please check your settings.\r\n");

} // namespace

// "Test Account Settings": one message to the user's own verified number through the loopback
// provider, its outcome told exactly with the busy pointer meanwhile, never a second request,
// and every kind of sender.
class AccountTestTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFixture(Provider | OwnProgramFolder | Program | ShownWindow); }
    void cleanup() { endFixture(NothingLeftInTemp | AccountWindowGone); }

    // Columns: the stored token, the stored own verified number, whether the provider is
    // reachable, the To value the one request must carry, and the single message shown. Spaces,
    // brackets and dashes are dropped and a missing plus is added, so " +1 (555) 010-0199 " and
    // "1-555-010-0199" both arrive as "+15550100199".
    void accountTest_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("result");
        QTest::newRow("success") << TestToken << "+15550100199" << true << "+15550100199"
                                 << "Test successful.";
        QTest::newRow("spaces, brackets and dashes") << TestToken << " +1 (555) 010-0199 " << true << "+15550100199"
                                                     << "Test successful.";
        QTest::newRow("dashes without plus") << TestToken << "1-555-010-0199" << true << "+15550100199"
                                             << "Test successful.";
        QTest::newRow("provider refusal")
            << TestToken << "+15005550001" << true << "+15005550001"
            << FailedHead + QStringLiteral("Error 21211: The 'To' number +15005550001 is not a valid phone number.");
        QTest::newRow("wrong token") << "wrong"
                                     << "+15550100199" << true << "+15550100199"
                                     << FailedHead
                + QStringLiteral("Error 20003: Authenticate Your AccountSid or AuthToken was incorrect.");
        QTest::newRow("empty verified number")
            << TestToken << "" << true << ""
            << FailedHead + QStringLiteral("Error 21604: A 'To' phone number is required.");
        QTest::newRow("no server") << TestToken << "+15550100199" << false << ""
                                   << FailedHead + QStringLiteral("Unknown error.");
    }

    void accountTest()
    {
        QFETCH(QString, token);
        QFETCH(QString, own);
        QFETCH(bool, server);
        QFETCH(QString, recipient);
        QFETCH(QString, result);
        restartWithAccount(token, QStringLiteral("+15005550006"), own);
        // Points requests at a local port where nothing listens, so no request reaches the
        // loopback provider, and the recipient column stays empty.
        if (!server)
            qputenv("QUORVANE_API_BASE", QStringLiteral("https://127.0.0.1:%1").arg(UnusedLocalPort()).toUtf8());
        AccountWindow& window = openAccountWindow();
        // Counted before the click, so requests made earlier in the test are left out.
        const int before = int(m_provider->requests().size());
        QList<Pointer> whileWaiting;
        // Each caption change of the main window's progress bar happens while the test is under
        // way. At each one the mouse moves over a help button and then a frame, which would
        // normally set the custom and then the default pointer, and the pointer is recorded. The
        // first recorded pointer must still be the busy one.
        connect(Find<CaptionProgressBar>(m_window, "progressBar"), &CaptionProgressBar::captionChanged, &window,
            [&](const QString&) {
                MoveMouseOver(
                    Find<QPushButton>(&window, "sidHelpButton")); // the busy pointer stays whatever the mouse does
                MoveMouseOver(Find<QGroupBox>(&window, "guidanceFrame"));
                whileWaiting.append(window.pointer());
            });
        Find<QPushButton>(&window, "testButton")->click();
        // Waits at most 60 seconds for the batch to stop running.
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_dialogs->messages(), QStringList { result });
        QCOMPARE(m_dialogs->shown.first().caption, QStringLiteral("Quorvane"));
        QCOMPARE(window.pointer(), Pointer::Default);
        QVERIFY(!whileWaiting.isEmpty());
        QCOMPARE(whileWaiting.first(), Pointer::Busy);
        if (server) {
            const QList<ReceivedRequest> requests = m_provider->requests().mid(before);
            // Exactly one request, so the success, refusal and wrong-token rows were never resent.
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.first().field(QStringLiteral("To")), recipient);
            QCOMPARE(requests.first().field(QStringLiteral("Body")), QStringLiteral("Test Account Settings"));
            QCOMPARE(requests.first().field(QStringLiteral("From")), QStringLiteral("+15005550006"));
        } else {
            // With nothing listening, pacing is asked for six pauses. ShortPauses records each one
            // and waits only a hundredth of it, so the row does not spend the full waits.
            QCOMPARE(m_program->pauses.asked.size(), 6);
        }
    }

    void theTestNeverSendsTwiceNorToANumberWithLetters_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("reason");
        // In the first row the provider builds its normal reply but closes the connection without
        // sending it, so the message may have gone out; exactly one request shows there was no
        // retry. The extension row contains letters and is refused before any request.
        QTest::newRow("the connection drops after the request")
            << "+15550100199" << 1 << "No reply from the provider: the message may have been sent.";
        QTest::newRow("an extension") << "+1 555 010 0199 ext. 12" << 0
                                      << "Not sent: a phone number cannot contain letters.";
    }

    void theTestNeverSendsTwiceNorToANumberWithLetters()
    {
        QFETCH(QString, own);
        QFETCH(int, requests);
        QFETCH(QString, reason);
        restartWithAccount(TestToken, QStringLiteral("+15005550006"), own);
        m_provider->setResponder([](const ReceivedRequest& request) {
            ProviderReply reply = FakeProvider::messageResource(request);
            reply.delivery = ProviderReply::Delivery::CloseWithoutReply;
            return reply;
        });
        AccountWindow& window = openAccountWindow();
        const int before = int(m_provider->requests().size());
        Find<QPushButton>(&window, "testButton")->click();
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_provider->requests().size() - before, requests);
        QCOMPARE(m_dialogs->messages(), QStringList { FailedHead + reason });
    }

    void theTestWorksWithEveryKindOfSender_data()
    {
        QTest::addColumn<QString>("sending");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("told");
        // A value shaped like a messaging-service identifier goes as MessagingServiceSid. A single
        // name goes as From, and the two-word name is refused with InvalidSender and no request at
        // all.
        QTest::newRow("a messaging service") << "MG0123456789abcdef0123456789abcdef"
                                             << "MessagingServiceSid" << 1 << "Test successful.";
        QTest::newRow("a sender name") << " Veldmark "
                                       << "From" << 1 << "Test successful.";
        QTest::newRow("neither") << "Veldmark Holding"
                                 << "" << 0 << QString(InvalidSender);
    }

    void theTestWorksWithEveryKindOfSender()
    {
        QFETCH(QString, sending);
        QFETCH(QString, field);
        QFETCH(int, requests);
        QFETCH(QString, told);
        restartWithAccount(TestToken, sending, QStringLiteral("+15550100199"));
        AccountWindow& window = openAccountWindow();
        const int before = int(m_provider->requests().size());
        Find<QPushButton>(&window, "testButton")->click();
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_provider->requests().size() - before, requests);
        QCOMPARE(m_dialogs->messages(), QStringList { told });
        if (requests > 0)
            QCOMPARE(m_provider->requests().last().field(field), sending.trimmed());
        QCOMPARE(window.pointer(), Pointer::Default);
    }

    void aVerifiedNumberTooLongIsReportedAndNotSent()
    {
        // A verified number of 300 fives must make no request.
        restartWithAccount(TestToken, QStringLiteral("+15005550006"), QString(300, u'5'));
        AccountWindow& window = openAccountWindow();
        const int before = int(m_provider->requests().size());
        Find<QPushButton>(&window, "testButton")->click();
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_provider->requests().size(), before);
        // Two messages in this order: first the error report for "Overflow" naming the handler,
        // then the usual failure text ending in "Unknown error.".
        QCOMPARE(m_dialogs->messages(),
            (QStringList {
                ErrorReport::text(QStringLiteral("Overflow"), QStringLiteral("Form2.PushButton3_Click"), 104),
                FailedHead + QStringLiteral("Unknown error.") }));
    }
};

QTEST_MAIN(AccountTestTest)
#include "tst_accountwindow_test.moc"
