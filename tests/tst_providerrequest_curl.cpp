// SPDX-License-Identifier: MIT
#include "engine/ErrorTrap.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/RequestFixture.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {
// A number the fake provider accepts: with it a request succeeds with no failure reason, while
// +15005550001 is refused with error 21211.
const QString Recipient = QStringLiteral("+15550100199");
} // namespace

// The curl a request runs: the one on the search path, never one from a relative folder or the
// user's configuration; only to the provider's address, and as given; six runs at the most when
// nothing answers; and its working folder, private, and gone once no process needs it.
class ProviderRequestCurlTest : public QObject, private RequestFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a running fake provider and a stored account, and cleanup ends the fixture
    // with NothingLeftInTemp.
    void init() { startFixture(Provider | StoredAccount); }
    void cleanup() { endFixture(NothingLeftInTemp); }

    // HOME points at a folder whose .curlrc sets both options. The refusal text must still come
    // back whole, and curl must run once only, since a plain refusal is not retried.
    void theUsersCurlConfigurationChangesNothing()
    {
        // "fail" would drop the refusal's body, "output" would move the reply elsewhere.
        const QString home = m_environment->configFolder() + QStringLiteral("/home");
        QDir().mkpath(home);
        QFile curlrc(home + QStringLiteral("/.curlrc"));
        QVERIFY(curlrc.open(QIODevice::WriteOnly));
        curlrc.write("fail\noutput = \"/dev/null\"\n");
        curlrc.close();
        const QByteArray previousHome = qgetenv("HOME");
        // HOME is restored right after the send and before any check, so a failing QCOMPARE does
        // not leave the test process reading this .curlrc.
        qputenv("HOME", QFile::encodeName(home));
        const RequestOutcome reply = sendOne(QStringLiteral("+15005550001"), QStringLiteral("Hi"));
        qputenv("HOME", previousHome);
        QCOMPARE(reply.failureReason(),
            QStringLiteral("Error 21211: The 'To' number +15005550001 is not a valid phone number."));
        QCOMPARE(curlRuns(), 1);
    }

    void noServerGivesCouldNotConnectAfterSixRuns()
    {
        // Nothing listens on an unused local port, so each connection is refused at once.
        qputenv("QUORVANE_API_BASE", QStringLiteral("https://127.0.0.1:%1").arg(UnusedLocalPort()).toUtf8());
        prepareWorkingFolder();
        // A reply left by an earlier, interrupted request is never read.
        WriteBytesToFile("{\"body\": \"stale\", \"status\": \"queued\", \"x\": 1}", replyPath());
        const RequestOutcome reply = requestAndWait(Recipient, QStringLiteral("Hi"));
        removeWorkingFolder();
        QCOMPARE(reply.kind(), RequestOutcome::Kind::NotSent);
        QCOMPARE(reply.failureReason(), QStringLiteral("Unknown error."));
        QCOMPARE(curlRuns(), 6);
        // m_pauses.asked records each pause the request asked for: six pauses of one second each.
        QCOMPARE(m_pauses.asked, QList<double>(6, 1.0));
    }

    void twoRequestsInOneBatch()
    {
        prepareWorkingFolder();
        // The path is kept so that, once the folder is removed, its absence can still be checked.
        const QString folder = workingFolder();
        QCOMPARE(requestAndWait(Recipient, QStringLiteral("one")).failureReason(), QString());
        QCOMPARE(requestAndWait(QStringLiteral("+15005550001"), QStringLiteral("two")).failureReason().left(11),
            QStringLiteral("Error 21211"));
        // Both requests have ended, yet the folder still exists and must already be empty, so each
        // request's files go when that request ends.
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        removeWorkingFolder();
        QVERIFY(!QFileInfo::exists(folder));
    }

    void missingCurlGivesCouldNotConnect()
    {
        const QByteArray path = qgetenv("PATH");
        // PATH now holds only the configuration folder, where no curl is found. It is restored
        // before the checks.
        qputenv("PATH", QFile::encodeName(m_environment->configFolder()));
        const int before = int(m_provider->requests().size());
        const RequestOutcome reply = sendOne(Recipient, QStringLiteral("Hi"));
        qputenv("PATH", path);
        QCOMPARE(reply.kind(), RequestOutcome::Kind::NotSent);
        // The provider got no request, yet six attempts were still made, one pause each.
        QCOMPARE(m_provider->requests().size(), before);
        QCOMPARE(m_pauses.asked.size(), 6);
        QVERIFY(m_captions.isEmpty()); // curl never started
    }

    void anUnwritableTemporaryFolderIsReportedAndNothingIsSent()
    {
        // A plain file where TMPDIR will point, so no folder can be made inside it.
        const QString blocker = m_environment->tempFolder() + QStringLiteral("/not-a-folder");
        QFile(blocker).open(QIODevice::WriteOnly);
        qputenv("TMPDIR", QFile::encodeName(blocker));
        const int before = int(m_provider->requests().size());
        // Preparing must throw RuntimeError, and a request made afterwards must end NotSent
        // without reaching the provider.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, m_batch->prepareWorkingFolder());
        QCOMPARE(requestAndWait(Recipient, QStringLiteral("Hi")).kind(), RequestOutcome::Kind::NotSent);
        removeWorkingFolder();
        QCOMPARE(m_provider->requests().size(), before);
        QFile::remove(blocker);
    }

    void bracketsInTheAddressAskOnce()
    {
        // curl would read "[1-3]" as a list of three addresses and send the message to each.
        for (const QString& path : { QStringLiteral("/v[1-3]"), QStringLiteral("/[a-c]x") }) {
            // The brackets go into the path of the provider's own address.
            qputenv("QUORVANE_API_BASE", (m_provider->baseUrl() + path).toUtf8());
            const int before = int(m_provider->requests().size());
            sendOne(Recipient, QStringLiteral("Hi"));
            // Exactly one more request per path, and the provider saw the brackets as written.
            QCOMPARE(m_provider->requests().size(), before + 1);
            QVERIFY(m_provider->requests().last().path.startsWith(path.toUtf8()));
        }
    }

    void onlyTheProviderIsAsked_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("asked");
        QTest::newRow("https") << QStringLiteral("https://127.0.0.1:%1") << true;
        QTest::newRow("http to this machine") << QStringLiteral("http://127.0.0.1:%1") << true;
        QTest::newRow("http to localhost") << QStringLiteral("http://localhost:%1") << true;
        QTest::newRow("http elsewhere") << QStringLiteral("http://api.example:%1") << false;
        QTest::newRow("another scheme") << QStringLiteral("file:///etc/passwd#%1") << false;
        // An address starting with a dash would be read by curl as an option.
        QTest::newRow("an option in disguise") << QStringLiteral("-K/etc/passwd%1") << false;
        QTest::newRow("no address") << QStringLiteral("%1") << false;
    }

    void onlyTheProviderIsAsked()
    {
        QFETCH(QString, base);
        QFETCH(bool, asked);
        qputenv("QUORVANE_API_BASE", base.arg(UnusedLocalPort()).toUtf8());
        const RequestOutcome reply = sendOne(Recipient, QStringLiteral("Hi"));
        QCOMPARE(reply.kind(), RequestOutcome::Kind::NotSent);
        // Nothing listens there: curl is run, six times, for an address it may ask, and never for another.
        QCOMPARE(curlRuns(), asked ? 6 : 0);
        // A turned-down address gives exactly one report, from CurlFunctions.ReadCurl, and no curl
        // run.
        QCOMPARE(m_reports.size(), asked ? 0 : 1);
        if (!asked)
            QVERIFY(m_reports.first().contains(QStringLiteral("CurlFunctions.ReadCurl at line 102")));
    }

    void curlIsNeverTakenFromARelativeFolder()
    {
        const QString here = m_environment->configFolder();
        QFile impostor(here + QStringLiteral("/curl"));
        QVERIFY(impostor.open(QIODevice::WriteOnly));
        // When run, the impostor only leaves curl.ran beside itself, so any run of it would show.
        impostor.write("#!/bin/sh\ntouch \"$0.ran\"\n");
        impostor.close();
        // Owner read and execute only, so the shell can run the script.
        impostor.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        const QString previous = QDir::currentPath();
        QDir::setCurrent(here);
        // Every PATH entry is relative: ".", "bin", and an empty entry, which a shell reads as the
        // current folder. With the current folder set to the impostor's, any relative lookup would
        // find it.
        qputenv("PATH", ".:bin:");
        const RequestOutcome reply = sendOne(Recipient, QStringLiteral("Hi"));
        qputenv("PATH", path);
        QDir::setCurrent(previous);
        QCOMPARE(reply.kind(), RequestOutcome::Kind::NotSent);
        // Curl is not found at all, so nothing is sent, and the impostor never ran.
        QVERIFY(!QFile::exists(here + QStringLiteral("/curl.ran")));
    }

    void workingFoldersLeftByAKilledRunGoAtTheNextStart()
    {
        const QDir temp(m_environment->tempFolder());
        // Each folder holds a file, so removal must take contents too.
        for (const QString& name : { QStringLiteral("quorvane-AbC123"), QStringLiteral("quorvane-x1Y2z3") }) {
            temp.mkpath(name);
            QFile reply(temp.filePath(name + QStringLiteral("/message.txt")));
            QVERIFY(reply.open(QIODevice::WriteOnly));
        }
        temp.mkpath(QStringLiteral("quorvane-notes")); // not a working folder's name
        temp.mkpath(QStringLiteral("other"));
        // The two folders named like working folders go, contents and all. "quorvane-notes" and
        // "other" stay.
        RemoveLeftWorkingFolders();
        // QDir sorts by name by default, so "other" comes first.
        QCOMPARE(temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            (QStringList { QStringLiteral("other"), QStringLiteral("quorvane-notes") }));
        temp.rmdir(QStringLiteral("other"));
        temp.rmdir(QStringLiteral("quorvane-notes"));
    }

    void aWorkingFolderStaysWhileTheProcessThatMadeItRuns()
    {
        // Another instance, on other settings, sending right now: a sleep stands in for it.
        QProcess running;
        running.start(QStringLiteral("sleep"), { QStringLiteral("60") });
        QVERIFY(running.waitForStarted(10000));
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForStarted(10000));
        // The id is read before the process ends, so it names a process that no longer runs.
        const qint64 endedId = ended.processId();
        QVERIFY(ended.waitForFinished(10000));
        const QDir temp(m_environment->tempFolder());
        // Working folder names carry the id of the process that made them, then a suffix.
        const QString live = QStringLiteral("quorvane-%1-AbC123").arg(running.processId());
        const QString left = QStringLiteral("quorvane-%1-x1Y2z3").arg(endedId);
        for (const QString& name : { live, left }) {
            temp.mkpath(name);
            QFile reply(temp.filePath(name + QStringLiteral("/message.txt")));
            QVERIFY(reply.open(QIODevice::WriteOnly));
        }
        // The folder whose process still runs stays with its file, and the ended process's folder
        // goes.
        RemoveLeftWorkingFolders();
        QCOMPARE(temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList { live });
        QVERIFY(temp.exists(live + QStringLiteral("/message.txt")));

        // Once the sleep is killed and reaped, the same call removes its folder too.
        running.kill();
        QVERIFY(running.waitForFinished(10000));
        RemoveLeftWorkingFolders();
        QCOMPARE(temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    void aBatchFolderNamesTheProcessThatMadeIt()
    {
        // A batch of its own, so the name can be checked against this test process's id.
        RequestBatch batch;
        batch.prepareWorkingFolder();
        const QString name = QFileInfo(batch.workingFolder()).fileName();
        QVERIFY2(
            name.startsWith(QStringLiteral("quorvane-%1-").arg(QCoreApplication::applicationPid())), qPrintable(name));
        RemoveLeftWorkingFolders(); // this process runs: its folder stays
        QVERIFY(QFileInfo(batch.workingFolder()).isDir());
        batch.removeWorkingFolder();
    }
};

QTEST_GUILESS_MAIN(ProviderRequestCurlTest)
#include "tst_providerrequest_curl.moc"
