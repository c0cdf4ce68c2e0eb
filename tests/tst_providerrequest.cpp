// SPDX-License-Identifier: MIT
#include "engine/ErrorTrap.h"
#include "engine/ProviderReplies.h"
#include "engine/SenderIds.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/RequestFixture.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {
// Both are references to the shared test account values, so the fake provider and the stored
// account start out agreeing; tests that change either must put them back.
const QString& Sid = TestSid;
const QString& Token = TestToken;
const QString Recipient = QStringLiteral("+15550100199");
} // namespace

// A request to the provider end to end, with the real curl over real TLS against a local server
// that answers as the provider does: every value arrives exactly as typed, and the outcome reads
// whatever the reply is.
class ProviderRequestTest : public QObject, private RequestFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Each test starts with the fake provider running and an account already stored, and ends
    // through the fixture's own cleanup check.
    void init() { startFixture(Provider | StoredAccount); }
    void cleanup() { endFixture(NothingLeftInTemp); }

    // One message all the way through: the request the server saw, the parsed answer and the curl
    // command line are all checked against the same send.
    void anAcceptedMessage()
    {
        // The count is taken first because the fake provider keeps every request it has seen; only
        // those after this index belong to this test.
        const int before = int(m_provider->requests().size());
        prepareWorkingFolder();
        // The working folder must carry no group or other permission bits: masking with
        // OthersAndGroup has to leave an empty set.
        QCOMPARE(QFileInfo(workingFolder()).permissions() & OthersAndGroup, QFileDevice::Permissions());
        const RequestOutcome reply = requestAndWait(Recipient, QStringLiteral("Hello"));
        // requestAndWait has already returned, so the reply file must already be gone; a leftover
        // file here means the reply was kept on disk.
        QVERIFY(!QFile::exists(replyPath())); // read and deleted within the batch
        // The argument list is captured before the working folder is removed, and is checked only
        // after the folder is gone.
        const QStringList arguments = curlArguments();
        removeWorkingFolder();

        QCOMPARE(reply.failureReason(), QString());
        QCOMPARE(reply.kind(), RequestOutcome::Kind::Answered);
        QCOMPARE(reply.httpStatus(), 201);
        QVERIFY(IsMessageSid(reply.answer().sid));
        QCOMPARE(reply.answer().status, QStringLiteral("queued"));
        // The kept reply text begins with the server's JSON, with the body field first.
        QVERIFY(reply.reply().startsWith(QStringLiteral("{\"body\": \"Hello\"")));
        // The reply is flattened to one line: no newline, carriage return or tab survives.
        QVERIFY(!reply.reply().contains(u'\n') && !reply.reply().contains(u'\r') && !reply.reply().contains(u'\t'));
        // mid(before) keeps only what this send produced, so exactly one request means no retry
        // and no duplicate.
        const QList<ReceivedRequest> requests = m_provider->requests().mid(before);
        QCOMPARE(requests.size(), 1);
        const ReceivedRequest& request = requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        // The account SID sits in the path between Accounts and Messages.json.
        QCOMPARE(request.path, QStringLiteral("/2010-04-01/Accounts/%1/Messages.json").arg(Sid).toUtf8());
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.fieldNames(),
            (QStringList { QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Body") }));
        QCOMPARE(request.field(QStringLiteral("From")), QStringLiteral("+15005550006"));
        QCOMPARE(request.field(QStringLiteral("To")), Recipient);
        QCOMPARE(request.user, Sid);
        QCOMPARE(request.password, Token);
        // Everything typed reached the server, but none of it curl's argument list.
        for (const QString& typed : { Token, Sid, Recipient, QStringLiteral("Hello"), QStringLiteral("15005550006") })
            QVERIFY2(!arguments.join(u' ').contains(typed), qPrintable(typed));
        // The typed values go to curl some other way than the command line, and the limits checked
        // next appear as plain option text.
        QCOMPARE(arguments.first(), QStringLiteral("-q"));
        for (const QString& limit : { QStringLiteral("--connect-timeout 30"), QStringLiteral("--max-time 120") })
            QVERIFY(arguments.join(u' ').contains(limit));
        // One curl run, no pause and no report: a single accepted message costs exactly one
        // process.
        QCOMPARE(curlRuns(), 1);
        QVERIFY(m_pauses.asked.isEmpty());
        QVERIFY(m_reports.isEmpty());
    }

    // Each row pairs a stored account and recipient with the exact "Error code: message" text
    // expected. The comma row checks that a provider message containing commas comes through
    // whole.
    void refusalsGiveTheProvidersReason_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("reason");
        QTest::newRow("invalid To") << Token << QStringLiteral("+15005550006") << QStringLiteral("+15005550001")
                                    << QStringLiteral(
                                           "Error 21211: The 'To' number +15005550001 is not a valid phone number.");
        QTest::newRow("unreachable, message with a comma")
            << Token << QStringLiteral("+15005550006") << QStringLiteral("+15005550002")
            << QStringLiteral("Error 21612: The 'To' phone number: +15005550002, is not currently reachable using the "
                              "'From' phone number: +15005550006 via SMS.");
        QTest::newRow("opted out") << Token << QStringLiteral("+15005550006") << QStringLiteral("+15005550004")
                                   << QStringLiteral("Error 21610: Attempt to send to unsubscribed recipient");
        QTest::newRow("From not owned") << Token << QStringLiteral("+15005550007") << Recipient
                                        << QStringLiteral(
                                               "Error 21606: The From phone number +15005550007 is not a valid, "
                                               "SMS-capable inbound phone number or short code for your account.");
        QTest::newRow("wrong token") << QStringLiteral("wrong") << QStringLiteral("+15005550006") << Recipient
                                     << QStringLiteral(
                                            "Error 20003: Authenticate Your AccountSid or AuthToken was incorrect.");
        QTest::newRow("recipient without digits")
            << Token << QStringLiteral("+15005550006") << QStringLiteral("+")
            << QStringLiteral("Error 21211: The 'To' number + is not a valid phone number.");
    }

    // The row's token and sender replace the stored account, so every refusal comes from the fake
    // provider's own checks.
    void refusalsGiveTheProvidersReason()
    {
        QFETCH(QString, token);
        QFETCH(QString, from);
        QFETCH(QString, recipient);
        QFETCH(QString, reason);
        storeAccount(Sid, token, from);
        const RequestOutcome outcome = sendOne(recipient, QStringLiteral("Hi"));
        QCOMPARE(outcome.failureReason(), reason);
        QVERIFY(!outcome.mayHaveReached()); // plainly refused: sending again cannot make a second SMS
        // A plain refusal is not retried: curl runs once.
        QCOMPARE(curlRuns(), 1);
    }

    // With an empty SID the path gets an empty segment ("Accounts//Messages.json") and the
    // provider answers 20404. The From field is still sent, just empty.
    void anEmptyAccountGetsTheProvidersAnswer()
    {
        storeAccount(QString(), QString(), QString());
        const QString reason = sendOne(Recipient, QStringLiteral("Hi")).failureReason();
        QVERIFY2(reason.startsWith(QStringLiteral("Error 20404: The requested resource")), qPrintable(reason));
        const ReceivedRequest request = m_provider->requests().last();
        QCOMPARE(request.path, QByteArray("/2010-04-01/Accounts//Messages.json"));
        QCOMPARE(request.field(QStringLiteral("From")), QString()); // a blank sending number: an empty From field
        QVERIFY(request.fieldNames().contains(QStringLiteral("From")));
    }

    // Shell, URL and form metacharacters, control characters, CR/LF and a character outside the
    // BMP must all reach the server unchanged. Only the stored account values are trimmed.
    void everyValueArrivesWhole()
    {
        const QString message
            = QStringLiteral("\"Quoted\" and 'single' `id` $(rm -rf x) $HOME %PATH% & ; | @file \\ <b>\r\n"
                             "Line two\rthree\u0001\u007F = + % ü 中文 \U0001F600");
        const QString sid = QStringLiteral("AC weird/\"sid?#[x]");
        const QString token = QStringLiteral("to\"k\\en with space:colon\u00FC");
        // The fake provider is made to accept the odd SID and token, so only a change on the way
        // can make the send fail.
        m_provider->setAccount(sid, token);
        // The spaces around the stored values are dropped before sending. For example, " +1 (500)
        // 555-0006 " goes out as From "+15005550006", with spaces, parentheses and hyphen removed.
        storeAccount(u' ' + sid + u' ', u' ' + token + u' ', QStringLiteral(" +1 (500) 555-0006 "));
        const RequestOutcome reply = sendOne(Recipient, message);
        // The provider's account is put back before any QCOMPARE, because a failing compare
        // returns early and would leave later tests with the odd account.
        m_provider->setAccount(Sid, Token);
        QCOMPARE(reply.failureReason(), QString());
        const ReceivedRequest request = m_provider->requests().last();
        QCOMPARE(request.field(QStringLiteral("Body")), message);
        QCOMPARE(request.field(QStringLiteral("From")), QStringLiteral("+15005550006"));
        QCOMPARE(request.user, sid);
        QCOMPARE(request.password, token);
    }

    // An empty message still sends a Body field, and it arrives empty rather than missing.
    void anEmptyMessageIsSentAsAnEmptyBody()
    {
        QCOMPARE(sendOne(Recipient, QString()).failureReason(), QString());
        const ReceivedRequest request = m_provider->requests().last();
        QVERIFY(request.fieldNames().contains(QStringLiteral("Body")));
        QCOMPARE(request.field(QStringLiteral("Body")), QString());
    }

    // Each row gives a status, a raw body that is not a message, and the flattened text expected.
    // In "a\r\nb\tc\n\rd", CRLF becomes one space and the tab is dropped. A lone \n and a lone \r
    // then become a space each, which gives "a bc  d".
    void repliesThatAreNotMessages_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reply");
        QTest::newRow("empty body") << 200 << QByteArray() << QString();
        QTest::newRow("html error page") << 502 << QByteArray("<html>\r\n<body>\tBad Gateway</body>\n</html>\r")
                                         << QStringLiteral("<html> <body>Bad Gateway</body> </html> ");
        QTest::newRow("flattening order") << 200 << QByteArray("a\r\nb\tc\n\rd") << QStringLiteral("a bc  d");
    }

    void repliesThatAreNotMessages()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, reply);
        // The responder ignores the request and returns a text/html answer, so nothing in it
        // parses as a message.
        m_provider->setResponder([status, body](const ReceivedRequest&) {
            ProviderReply answer;
            answer.status = status;
            answer.body = body;
            answer.contentType = "text/html";
            return answer;
        });
        const RequestOutcome got = sendOne(Recipient, QStringLiteral("Hi"));
        // Any HTTP answer counts as Answered, even if it is unreadable. The failure reason then
        // falls back to "Unknown error.".
        QCOMPARE(got.kind(), RequestOutcome::Kind::Answered);
        QCOMPARE(got.httpStatus(), status);
        QCOMPARE(got.reply(), reply);
        QCOMPARE(got.failureReason(), QStringLiteral("Unknown error."));
        QVERIFY(got.mayHaveReached()); // the provider may have taken it before the answer went wrong
        QCOMPARE(curlRuns(), 1);
    }

    // The provider takes the message, but curl cannot write the reply where it expects to. The
    // outcome must be MayHaveBeenSent, never a plain failure.
    void aReplyThatCannotBeKeptMayHaveBeenSent()
    {
        prepareWorkingFolder();
        const QString replyFile = replyPath();
        // Where curl would put the reply stands a folder: the provider has the message, curl cannot
        // keep its answer.
        m_provider->setResponder([this, replyFile](const ReceivedRequest& request) {
            // The folder is created inside the responder, that is, after the request has arrived
            // but before curl writes its output to that path.
            QDir().mkpath(replyFile);
            return m_provider->providerReply(request);
        });
        const int before = int(m_provider->requests().size());
        const RequestOutcome reply = requestAndWait(Recipient, QStringLiteral("Hi"));
        removeWorkingFolder();
        QCOMPARE(reply.kind(), RequestOutcome::Kind::MayHaveBeenSent);
        QCOMPARE(reply.failureReason(), QStringLiteral("No reply from the provider: the message may have been sent."));
        // Exactly one request arrived: a message that may have been sent is not offered again.
        QCOMPARE(m_provider->requests().size(), before + 1);
        QVERIFY(m_pauses.asked.isEmpty());
        QVERIFY(m_reports.isEmpty());
    }

    // The same oversized reply is sent once with a Content-Length and once chunked, so the size
    // cap cannot depend on the length being announced.
    void aLongReplyIsStoppedHoweverItComes_data()
    {
        QTest::addColumn<int>("delivery");
        QTest::newRow("length announced") << int(ProviderReply::Delivery::Whole);
        QTest::newRow("chunked") << int(ProviderReply::Delivery::Chunked);
    }

    void aLongReplyIsStoppedHoweverItComes()
    {
        QFETCH(int, delivery);
        m_provider->setResponder([delivery](const ReceivedRequest&) {
            ProviderReply reply;
            reply.status = 201;
            // 8 << 20 is 8,388,608 bytes of 'x', far above the reply cap.
            reply.body = QByteArray(8 << 20, 'x');
            reply.delivery = ProviderReply::Delivery(delivery);
            return reply;
        });
        prepareWorkingFolder();
        const QString replyFile = replyPath();
        qint64 largest = 0;
        QTimer watch;
        // A 1 ms timer samples the reply file's size while curl runs, keeping the largest size
        // seen.
        connect(&watch, &QTimer::timeout, this, [&] { largest = std::max(largest, QFileInfo(replyFile).size()); });
        watch.start(1);
        const RequestOutcome outcome = requestAndWait(Recipient, QStringLiteral("Hi"));
        watch.stop();
        removeWorkingFolder();
        // The status is 201, but the reply is cut short and cannot be read, so the message may
        // have been sent.
        QCOMPARE(outcome.kind(), RequestOutcome::Kind::MayHaveBeenSent);
        QCOMPARE(curlRuns(), 1);
        // At most one byte past MaxReplyBytes may ever reach the disk, whichever delivery was
        // used.
        QVERIFY2(largest <= MaxReplyBytes + 1, qPrintable(QString::number(largest)));
    }

    void aServerThatNeverAnswersIsGivenUpWithinTheLimit()
    {
        // Shortened request limits let a server that never answers be dropped well inside the
        // ten-second bound checked below.
        m_batch->pacing().setRequestTimeouts(5, 1);
        m_provider->setResponder([](const ReceivedRequest&) {
            ProviderReply reply;
            reply.delivery = ProviderReply::Delivery::Never;
            return reply;
        });
        const int before = int(m_provider->requests().size());
        QElapsedTimer clock;
        clock.start();
        // A request the server took but never answered may have been delivered, so it ends as
        // MayHaveBeenSent.
        QCOMPARE(sendOne(Recipient, QStringLiteral("Hi")).kind(), RequestOutcome::Kind::MayHaveBeenSent);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(m_provider->requests().size(), before + 1);
    }

    // "." and ".." stay literal path segments and are not collapsed. In the longer SID, "/", "?"
    // and "#" are percent-encoded (%2F, %3F, %23), so the SID can neither change the path nor
    // start a query or fragment.
    void aSidOfDotsStaysInThePath_data()
    {
        QTest::addColumn<QString>("sid");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow(".") << QStringLiteral(".") << QByteArray("/2010-04-01/Accounts/./Messages.json");
        QTest::newRow("..") << QStringLiteral("..") << QByteArray("/2010-04-01/Accounts/../Messages.json");
        QTest::newRow("a path of its own")
            << QStringLiteral("../../x?y#z") << QByteArray("/2010-04-01/Accounts/..%2F..%2Fx%3Fy%23z/Messages.json");
    }

    void aSidOfDotsStaysInThePath()
    {
        QFETCH(QString, sid);
        QFETCH(QByteArray, path);
        storeAccount(sid, Token, QStringLiteral("+15005550006"));
        sendOne(Recipient, QStringLiteral("Hi"));
        QCOMPARE(m_provider->requests().last().path, path);
    }

    // Rows with a leading "@" or "<", a recipient starting with "-", 960 euro signs, and mixed
    // scripts and emoji must each arrive byte for byte.
    void everyTypedValueArrivesExactly_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("message");
        QTest::newRow("at sign and angle bracket first") << Recipient << QStringLiteral("@/etc/passwd <b> & = % + ?");
        QTest::newRow("angle bracket first") << Recipient << QStringLiteral("</etc/passwd");
        QTest::newRow("line breaks and quotes") << Recipient << QStringLiteral("one\r\ntwo\rthree\n\"four\" \\ five\t");
        QTest::newRow("emoji and other scripts")
            << Recipient << QStringLiteral("\U0001F600 \u4E2D\u6587 \u0639\u0631\u0628\u064A");
        QTest::newRow("960 characters") << Recipient << QString(960, u'\u20AC');
        QTest::newRow("a recipient that looks like an option")
            << QStringLiteral("-K/etc/passwd") << QStringLiteral("Hi");
    }

    void everyTypedValueArrivesExactly()
    {
        QFETCH(QString, recipient);
        QFETCH(QString, message);
        sendOne(recipient, message);
        const ReceivedRequest request = m_provider->requests().last();
        QCOMPARE(request.field(QStringLiteral("Body")), message);
        QCOMPARE(request.field(QStringLiteral("To")), recipient);
        // The field order is fixed: From, To, Body.
        QCOMPARE(request.fieldNames(),
            (QStringList { QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Body") }));
    }

    // The stored sending value decides the first field. A value starting with MG goes as
    // MessagingServiceSid (upper-case hex included); anything else goes as From, trimmed of
    // surrounding spaces.
    void theSenderGoesAsWhatItIs_data()
    {
        QTest::addColumn<QString>("sending");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("sender");
        const QStringList from { QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Body") };
        const QStringList service { QStringLiteral("MessagingServiceSid"), QStringLiteral("To"),
            QStringLiteral("Body") };
        QTest::newRow("a phone number") << QStringLiteral(" +1 (500) 555-0006 ") << from
                                        << QStringLiteral("+15005550006");
        QTest::newRow("a messaging service") << QStringLiteral(" MG0123456789abcdef0123456789ABCDEF ") << service
                                             << QStringLiteral("MG0123456789abcdef0123456789ABCDEF");
        QTest::newRow("a sender name") << QStringLiteral(" Veldmark ") << from << QStringLiteral("Veldmark");
        QTest::newRow("a name with spaces and signs")
            << QStringLiteral("Veld & Co-1") << from << QStringLiteral("Veld & Co-1");
    }

    void theSenderGoesAsWhatItIs()
    {
        QFETCH(QString, sending);
        QFETCH(QStringList, fields);
        QFETCH(QString, sender);
        storeAccount(Sid, Token, sending);
        QCOMPARE(sendOne(Recipient, QStringLiteral("Hi")).failureReason(), QString());
        const ReceivedRequest request = m_provider->requests().last();
        QCOMPARE(request.fieldNames(), fields);
        QCOMPARE(request.field(fields.first()), sender);
    }

    // An empty sender counts as a phone number. "MG" plus 32 characters (34 in all) is a service,
    // and at 33 it is Invalid. A name of 11 characters ("Veldmark Co") passes, but 12 characters,
    // a non-ASCII letter or a dot make it Invalid.
    void sendersAreToldApart_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<int>("kind");
        QTest::newRow("phone number") << QStringLiteral("+1 (555) 010-0123") << int(SenderKind::PhoneNumber);
        QTest::newRow("empty") << QString() << int(SenderKind::PhoneNumber);
        QTest::newRow("service") << QStringLiteral("MG0123456789abcdef0123456789abcdef")
                                 << int(SenderKind::MessagingService);
        QTest::newRow("service one digit short")
            << QStringLiteral("MG0123456789abcdef0123456789abcde") << int(SenderKind::Invalid);
        QTest::newRow("name") << QStringLiteral("Veldmark") << int(SenderKind::SenderName);
        QTest::newRow("eleven characters") << QStringLiteral("Veldmark Co") << int(SenderKind::SenderName);
        QTest::newRow("twelve characters") << QStringLiteral("Veldmark Ltd") << int(SenderKind::Invalid);
        QTest::newRow("a letter of another script") << QStringLiteral("Veld\u00E9") << int(SenderKind::Invalid);
        QTest::newRow("a dot") << QStringLiteral("veldmark.nl") << int(SenderKind::Invalid);
    }

    void sendersAreToldApart()
    {
        QFETCH(QString, sender);
        QFETCH(int, kind);
        // ClassifySender is called directly; this test needs no provider.
        QCOMPARE(int(ClassifySender(sender)), kind);
    }

    // A NUL makes the message NotSent before any request, and one report is raised.
    void aMessageWithANulCharacterIsNotSent()
    {
        // No such text can reach curl whole; the message field never holds one.
        const int before = int(m_provider->requests().size());
        QCOMPARE(sendOne(Recipient, QStringLiteral("cut") + QChar(0) + QStringLiteral("short")).kind(),
            RequestOutcome::Kind::NotSent);
        // The provider's request count is unchanged: curl was never started for this message.
        QCOMPARE(m_provider->requests().size(), before);
        QCOMPARE(m_reports.size(), 1);
    }

    void aSendingNumberTooLongIsReportedAndNotSent()
    {
        // A 300-character sending number is refused before any request. The single report equals
        // the text ErrorReport::text builds from the values shown.
        storeAccount(Sid, Token, QString(300, u'5'));
        const int before = int(m_provider->requests().size());
        QCOMPARE(sendOne(Recipient, QStringLiteral("Hi")).kind(), RequestOutcome::Kind::NotSent);
        QCOMPARE(m_provider->requests().size(), before);
        QCOMPARE(m_reports,
            QStringList {
                ErrorReport::text(QStringLiteral("Overflow"), QStringLiteral("CurlFunctions.ReadCurl"), 104) });
    }
};

// The test builds no widgets, so it runs without a GUI application.
QTEST_GUILESS_MAIN(ProviderRequestTest)
#include "tst_providerrequest.moc"
