// SPDX-License-Identifier: MIT
#include "engine/CurlProcess.h"
#include "engine/RequestBatch.h"
#include "tests/support/Await.h"
#include "tests/support/TestEnvironment.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Runs real programs (sleep, true, sh) through CurlProcess, checking the progress captions, the
// event loop during a run, exit codes, start failures, the arguments and standard input a child
// receives, the permissions of its files and the end at shutdown.
class CurlProcessTest : public QObject
{
    Q_OBJECT

private:
    // Made fresh in init and dropped in cleanup, so no caption count or shutdown carries over from
    // one test to the next.
    std::unique_ptr<RequestBatch> m_batch;
    QStringList m_captions;

    // Runs the program and waits for its end here, in the test.
    int run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
    {
        CurlProcess child(*m_batch);
        // The spy is connected before start, so an end signalled at once by start is caught too.
        QSignalSpy finished(&child, &CurlProcess::finished);
        child.start(program, arguments, input);
        // When start has already signalled the end (a start failure), waiting would only time out.
        // QVERIFY returns void, so it sits in a lambda inside this function that returns int.
        if (finished.isEmpty())
            [&] { QVERIFY(finished.wait(20000)); }();
        return finished.value(0).value(0).toInt();
    }

private Q_SLOTS:
    void init()
    {
        m_batch = std::make_unique<RequestBatch>();
        m_captions.clear();
        connect(&m_batch->progress(), &Progress::captionChanged, this,
            [this](const QString& caption) { m_captions.append(caption); });
    }
    void cleanup() { m_batch.reset(); }

    void captionsCountPollsAndEndWithProgressBar()
    {
        // 0.45 s gives room for at least two polls: for instance three captions would be "Please
        // wait.. 1", "Please wait.. 2", then "Progress Bar".
        QCOMPARE(run(QStringLiteral("sleep"), { QStringLiteral("0.45") }), 0);
        QVERIFY2(m_captions.size() >= 3, qPrintable(m_captions.join(u'|')));
        for (int i = 0; i < m_captions.size() - 1; ++i)
            QCOMPARE(m_captions.at(i), QStringLiteral("Please wait.. ") + QString::number(i + 1));
        QCOMPARE(m_captions.last(), QStringLiteral("Progress Bar"));

        m_captions.clear();
        run(QStringLiteral("true"), {});
        QCOMPARE(m_captions.first(), QStringLiteral("Please wait.. 1")); // every run counts from 1
        QCOMPARE(m_captions.last(), QStringLiteral("Progress Bar"));
    }

    void startReturnsAtOnceAndEventsRunWhileTheChildRuns()
    {
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        // Every 10 ms; over the 0.3 s sleep about 30 ticks are possible, and 10 or more show the
        // event loop kept running while the child ran.
        ticker.start(10);
        CurlProcess child(*m_batch);
        QSignalSpy finished(&child, &CurlProcess::finished);
        child.start(QStringLiteral("sleep"), { QStringLiteral("0.3") });
        // Nothing has ended yet right after start: start returns before the child finishes.
        QVERIFY(finished.isEmpty());
        QVERIFY(child.isRunning());
        QVERIFY(finished.wait(20000));
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    }

    void returnsTheExitCode()
    {
        QCOMPARE(run(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("exit 7") }), 7);
    }

    void aProgramThatCannotStartReturnsNegativeAndLeavesTheCaption()
    {
        QCOMPARE(run(QStringLiteral("/nonexistent/curl"), {}), RunStartFailure);
        QVERIFY(RunStartFailure < 0);
        // An empty program name fails like a missing file, and neither run leaves a caption
        // behind.
        QCOMPARE(run(QString(), {}), RunStartFailure);
        QVERIFY(m_captions.isEmpty());
    }

    void argumentsArriveWholeAndStandardInputIsDelivered()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out"));
        // Quotes, shell and environment signs, CRLF and characters beyond ASCII: any quoting or
        // conversion on the way would change them.
        const QString awkward = QStringLiteral("a \"quoted\" $HOME `id` & ; | \\ %PATH%\r\nline two \u00FC\U0001F600");
        const QString script = QStringLiteral("printf '%s' \"$1\" > \"$2\"; cat > \"$2.in\"");
        // Here "sh" fills $0, so the awkward text is $1 and the out path is $2; printf '%s' writes
        // $1 as is, and cat copies standard input to a file beside it.
        QCOMPARE(run(QStringLiteral("sh"), { QStringLiteral("-c"), script, QStringLiteral("sh"), awkward, out },
                     "secret on stdin\n"),
            0);
        QFile argument(out);
        QVERIFY(argument.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(argument.readAll()), awkward);
        QFile input(out + QStringLiteral(".in"));
        QVERIFY(input.open(QIODevice::ReadOnly));
        QCOMPARE(input.readAll(), QByteArray("secret on stdin\n"));
    }

    void filesTheChildCreatesAreForTheOwnerOnly()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("reply"));
        // With no placeholder argument, the out path is $0 in this script.
        run(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("echo x > \"$0\""), out });
        QCOMPARE(QFile::permissions(out) & OthersAndGroup, QFileDevice::Permissions());
    }

    void theEndOfTheProgramKillsTheChildAndStartsNoOther()
    {
        CurlProcess child(*m_batch);
        QSignalSpy finished(&child, &CurlProcess::finished);
        child.start(QStringLiteral("sleep"), { QStringLiteral("30") });
        QTRY_VERIFY(child.isRunning());
        // Kills the sleeping child; the checks below show it was reaped before shutDown returned
        // and that no finished signal came.
        m_batch->shutDown();
        QVERIFY(!child.isRunning()); // killed and reaped before the shutdown returned
        QVERIFY(finished.isEmpty()); // nobody waits for a run of a program that has ended
        // After shutdown a new run does not start and reports RunStartFailure.
        QCOMPARE(run(QStringLiteral("true"), {}), RunStartFailure);
    }
};

QTEST_GUILESS_MAIN(CurlProcessTest)
#include "tst_curlprocess.moc"
