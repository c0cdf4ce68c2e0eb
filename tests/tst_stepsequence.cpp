// SPDX-License-Identifier: MIT
#include "engine/ErrorTrap.h"
#include "engine/Pacing.h"
#include "engine/StepSequence.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The step-by-step runner under every long operation: order, waits, loops, the error trap and
// the ways an operation can end while it waits.
class StepSequenceTest : public QObject
{
    Q_OBJECT

private:
    // Every sequence built in a test shares it. init clears its pause hook so that one test's hook
    // never shortens another test's pauses.
    Pacing m_pacing;
    // Holds the texts ErrorReport hands to the sink installed in init, in the order they were
    // reported.
    QStringList m_reports;
    // Records which step bodies ran, in order; tests compare it with the path they expect.
    QStringList m_trace;

private Q_SLOTS:
    void init()
    {
        m_reports.clear();
        m_trace.clear();
        m_pacing.setPauseHook({});
        // Captures reports as text instead of showing them. The lambda captures this, so cleanup
        // has to remove it.
        ErrorReport::setSink([this](const QString& text) { m_reports.append(text); });
    }
    // Removing the sink ends the capture into this object before the next test's init.
    void cleanup() { ErrorReport::setSink({}); }

    void aFailingStepIsReportedWithItsLineAndTheNextOneRuns()
    {
        // The first argument of step names the step for jumps, and the second is the line an error
        // report gives. Each report carries the procedure name "Form1.Test".
        StepSequence steps(QStringLiteral("Form1.Test"), m_pacing);
        steps.step(100, 100, [this] { m_trace << QStringLiteral("100"); });
        steps.step(102, 102, [] { throw RuntimeError(QStringLiteral("Overflow")); });
        // A waiting step that throws waits for no resume, so 106 runs without one.
        steps.waitingStep(104, 104, [] { throw RuntimeError(QStringLiteral("Device unavailable")); });
        steps.step(106, 106, [this] { m_trace << QStringLiteral("106"); });
        QSignalSpy finished(&steps, &StepSequence::finished);
        steps.start();
        QVERIFY(m_trace.isEmpty()); // the starter returns before the first step
        // Only events make the steps run, so the spy's wait is what drives them.
        QVERIFY(finished.wait(5000));
        QCOMPARE(m_trace, (QStringList { QStringLiteral("100"), QStringLiteral("106") }));
        QCOMPARE(m_reports,
            (QStringList { ErrorReport::text(QStringLiteral("Overflow"), QStringLiteral("Form1.Test"), 102),
                ErrorReport::text(QStringLiteral("Device unavailable"), QStringLiteral("Form1.Test"), 104) }));
        QCOMPARE(finished.size(), 1); // a failed wait waits for nothing
    }

    void aWaitingStepHoldsTheSequenceUntilResumed()
    {
        StepSequence steps(QStringLiteral("Form1.Test"), m_pacing);
        // The waiting step's body runs, then the sequence holds until resume is called.
        steps.waitingStep(100, 100, [this] { m_trace << QStringLiteral("started"); });
        steps.step(102, 102, [this] { m_trace << QStringLiteral("after"); });
        QSignalSpy finished(&steps, &StepSequence::finished);
        steps.start();
        QTRY_COMPARE(m_trace, QStringList { QStringLiteral("started") });
        // 20 ms of events show that nothing after the waiting step runs by itself.
        QTest::qWait(20);
        QCOMPARE(m_trace, QStringList { QStringLiteral("started") });
        // The rest of the sequence runs inside this call, which is why the trace and the finished
        // count are checked right after it without waiting.
        steps.resume();
        steps.resume(); // a second resume has nothing to go on with
        QCOMPARE(m_trace, (QStringList { QStringLiteral("started"), QStringLiteral("after") }));
        QCOMPARE(finished.size(), 1);
    }

    void aStepThatResumesBeforeItReturnsGoesOnInOrder()
    {
        StepSequence steps(QStringLiteral("Form1.Test"), m_pacing);
        // resume is called while the waiting step's body still runs. The next step does not start
        // inside that call, so "100 returns" comes before "102".
        steps.waitingStep(100, 100, [&] {
            steps.resume();
            m_trace << QStringLiteral("100 returns");
        });
        steps.step(102, 102, [this] { m_trace << QStringLiteral("102"); });
        steps.start();
        QTRY_COMPARE(m_trace, (QStringList { QStringLiteral("100 returns"), QStringLiteral("102") }));
    }

    void jumpsMakeLoops()
    {
        StepSequence steps(QStringLiteral("Form1.Test"), m_pacing);
        // Trace: position 1 is recorded, then step 102 raises it to 2 and jumps back, then to 3
        // and back. At 4 the test fails, and the sequence falls through to 104, giving 1, 2, 3,
        // end.
        int position = 1;
        steps.step(100, 100, [&] { m_trace << QString::number(position); });
        steps.step(102, 102, [&] {
            // jumpTo takes a step's name and sets where the sequence goes on once this step
            // returns.
            if (++position <= 3)
                steps.jumpTo(100);
        });
        steps.step(104, 104, [&] { m_trace << QStringLiteral("end"); });
        steps.start();
        QTRY_COMPARE(m_trace,
            (QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("end") }));
    }

    void aYieldLetsPendingEventsRunFirst()
    {
        StepSequence steps(QStringLiteral("Form1.Test"), m_pacing);
        // yieldStep has no body; it lets events already queued run before the following step.
        steps.yieldStep(114, 114);
        steps.step(116, 116, [this] { m_trace << QStringLiteral("116"); });
        QSignalSpy finished(&steps, &StepSequence::finished);
        steps.start();
        // Queued only after start returns, it still runs before 116 because the yield gives the
        // loop a turn.
        QTimer::singleShot(0, this, [this] { m_trace << QStringLiteral("event"); }); // comes after the start
        QVERIFY(finished.wait(5000));
        QCOMPARE(m_trace, (QStringList { QStringLiteral("event"), QStringLiteral("116") }));
    }

    void aPauseOfZeroOrLessGoesOnAtOnce()
    {
        StepSequence steps(QStringLiteral("Form1.Test"), m_pacing);
        // A pause of zero or negative seconds lets the waiting step go on at once, and finishing
        // within the bound shows no step is left held.
        steps.waitingStep(100, 100, [&] { steps.pauseSeconds(0); });
        steps.waitingStep(102, 102, [&] { steps.pauseSeconds(-1); });
        QSignalSpy finished(&steps, &StepSequence::finished);
        steps.start();
        QVERIFY(finished.wait(5000));
    }

    void aPauseLastsItsLengthWhileEventsRun()
    {
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        // Ticks every 20 ms, so a 0.3 s pause lets about 15 ticks through if events keep running.
        // The floor of 5 leaves room for a slow machine.
        ticker.start(20);
        StepSequence steps(QStringLiteral("Form1.Test"), m_pacing);
        steps.waitingStep(126, 126, [&] { steps.pauseSeconds(0.3); });
        QSignalSpy finished(&steps, &StepSequence::finished);
        QElapsedTimer clock;
        clock.start();
        steps.start();
        QVERIFY(finished.wait(5000));
        QVERIFY(clock.elapsed() >= 300);
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    }

    void thePauseHookShortensTheWait()
    {
        QList<double> asked;
        // The hook receives the length asked for and returns the length to wait. Here 5 seconds
        // are asked and 0.01 waited, well under the 3000 ms bound.
        m_pacing.setPauseHook([&asked](double seconds) {
            asked.append(seconds);
            return 0.01;
        });
        StepSequence steps(QStringLiteral("Form1.Test"), m_pacing);
        steps.waitingStep(126, 126, [&] { steps.pauseSeconds(5); });
        QSignalSpy finished(&steps, &StepSequence::finished);
        steps.start();
        QVERIFY(finished.wait(3000));
        // The hook is asked exactly once, with the length the step gave.
        QCOMPARE(asked, QList<double> { 5.0 });
    }

    void aStoppedSequenceRunsNothingMoreAndNeverFinishes()
    {
        StepSequence steps(QStringLiteral("Form1.Test"), m_pacing);
        steps.waitingStep(126, 126, [&] {
            m_trace << QStringLiteral("pausing");
            steps.pauseSeconds(0.05);
        });
        steps.step(128, 128, [this] { m_trace << QStringLiteral("128"); });
        QSignalSpy finished(&steps, &StepSequence::finished);
        steps.start();
        QTRY_COMPARE(m_trace, QStringList { QStringLiteral("pausing") });
        // Stopped while the 0.05 s pause runs. The 150 ms wait outlasts the pause, yet neither its
        // end nor a later resume runs 128 or emits finished.
        steps.stop();
        QTest::qWait(150);
        steps.resume();
        QCOMPARE(m_trace, QStringList { QStringLiteral("pausing") });
        QVERIFY(finished.isEmpty());
    }

    void stepsAreNamedAndMayReportOneLine()
    {
        // Two steps of one procedure may give the same line in a report; each keeps its own name,
        // so a jump or a test reaches the one it means.
        enum class Step { First, Again, Last };
        StepSequence steps(QStringLiteral("Form1.Test"), m_pacing);
        int runs = 0;
        // Names are enum values, and the report line is a separate number, so First and Again both
        // report 124.
        steps.step(Step::First, 124, [this] { m_trace << QStringLiteral("first"); });
        steps.step(Step::Again, 124, [&] {
            m_trace << QStringLiteral("again");
            if (++runs == 1)
                steps.jumpTo(Step::Again);
            else
                throw RuntimeError(QStringLiteral("Overflow"));
        });
        steps.step(Step::Last, 126, [this] { m_trace << QStringLiteral("last"); });
        // stepNames lists the names as ints in the order the steps were added.
        QCOMPARE(steps.stepNames(), (QList<int> { int(Step::First), int(Step::Again), int(Step::Last) }));
        QList<int> started;
        // stepStarting is emitted for each run of a step, so Again appears twice.
        connect(&steps, &StepSequence::stepStarting, this, [&started](int name) { started << name; });
        QSignalSpy finished(&steps, &StepSequence::finished);
        steps.start();
        QVERIFY(finished.wait(5000));
        QCOMPARE(m_trace,
            (QStringList {
                QStringLiteral("first"), QStringLiteral("again"), QStringLiteral("again"), QStringLiteral("last") }));
        QCOMPARE(started, (QList<int> { int(Step::First), int(Step::Again), int(Step::Again), int(Step::Last) }));
        QCOMPARE(m_reports,
            QStringList { ErrorReport::text(QStringLiteral("Overflow"), QStringLiteral("Form1.Test"), 124) });
    }

    void aSequenceDeletedWhileAStepRunsGoesNoFurther()
    {
        // An error report's box lets events run; among them, the one that deletes the operation.
        auto* steps = new StepSequence(QStringLiteral("Form1.Test"), m_pacing);
        // The QPointer becomes null once the sequence is deleted, which is how the test detects
        // the deletion.
        QPointer<StepSequence> alive(steps);
        // Deletes the sequence from inside the report of step 100's error, before control returns
        // to the steps.
        ErrorReport::setSink([steps](const QString&) { delete steps; });
        steps->step(100, 100, [] { throw RuntimeError(QStringLiteral("Overflow")); });
        steps->step(102, 102, [this] { m_trace << QStringLiteral("102"); });
        steps->start();
        // start returns before any step runs, so the test has to wait for the deletion. Step 102
        // must not run once the sequence is gone.
        QTRY_VERIFY(!alive);
        QVERIFY(m_trace.isEmpty());
    }
};

// Runs under a QCoreApplication; no windows are needed.
QTEST_GUILESS_MAIN(StepSequenceTest)
#include "tst_stepsequence.moc"
