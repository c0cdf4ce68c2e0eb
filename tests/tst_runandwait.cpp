#include "Main.h"
#include "TestEnvironment.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class RunAndWaitTest : public QObject
{
    Q_OBJECT

private:
    QStringList m_captions;

private Q_SLOTS:
    void init()
    {
        m_captions.clear();
        Progress::setCaptionSink([this](const QString& caption) { m_captions.append(caption); });
    }
    void cleanup() { Progress::setCaptionSink({}); }

    void captionsCountPollsAndEndWithProgressBar()
    {
        QCOMPARE(RunAndWait(QStringLiteral("sleep"), { QStringLiteral("0.45") }, 0), 0);
        QVERIFY2(m_captions.size() >= 3, qPrintable(m_captions.join(u'|')));
        for (int i = 0; i < m_captions.size() - 1; ++i)
            QCOMPARE(m_captions.at(i), QStringLiteral("Please wait.. ") + QString::number(i + 1));
        QCOMPARE(m_captions.last(), QStringLiteral("Progress Bar"));

        m_captions.clear();
        RunAndWait(QStringLiteral("true"), {});
        QCOMPARE(m_captions.first(), QStringLiteral("Please wait.. 1")); // every call counts from 1
        QCOMPARE(m_captions.last(), QStringLiteral("Progress Bar"));
    }

    void eventsRunWhileTheChildRuns()
    {
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(10);
        RunAndWait(QStringLiteral("sleep"), { QStringLiteral("0.3") });
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    }

    void returnsTheExitCode()
    {
        QCOMPARE(RunAndWait(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("exit 7") }), 7);
    }

    void aProgramThatCannotStartReturnsNegativeAndLeavesTheCaption()
    {
        QCOMPARE(RunAndWait(QStringLiteral("/nonexistent/curl"), {}), RunStartFailure);
        QVERIFY(RunStartFailure < 0);
        QCOMPARE(RunAndWait(QString(), {}), RunStartFailure);
        QVERIFY(m_captions.isEmpty());
    }

    void argumentsArriveWholeAndStandardInputIsDelivered()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out"));
        const QString awkward = QStringLiteral("a \"quoted\" $HOME `id` & ; | \\ %PATH%\r\nline two \u00FC\U0001F600");
        const QString script = QStringLiteral("printf '%s' \"$1\" > \"$2\"; cat > \"$2.in\"");
        QCOMPARE(RunAndWait(QStringLiteral("sh"), { QStringLiteral("-c"), script, QStringLiteral("sh"), awkward, out },
                     0, "secret on stdin\n"),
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
        RunAndWait(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("echo x > \"$0\""), out });
        QCOMPARE(QFile::permissions(out) & OthersAndGroup, QFileDevice::Permissions());
    }

    void windowStyleIsSettled_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("settled");
        QTest::newRow("hidden") << 0 << 0;
        QTest::newRow("normal") << 1 << 1;
        QTest::newRow("minimized, not activated") << 6 << 6;
        QTest::newRow("below range") << -1 << 6;
        QTest::newRow("above range") << 9 << 6;
    }
    void windowStyleIsSettled()
    {
        QFETCH(int, given);
        QFETCH(int, settled);
        QCOMPARE(SettleWindowStyle(given), settled);
    }
};

QTEST_GUILESS_MAIN(RunAndWaitTest)
#include "tst_runandwait.moc"
