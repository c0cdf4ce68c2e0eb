// SPDX-License-Identifier: MIT
// The window's responsiveness during a send run: the longest gap between 10 ms timer ticks,
// and the processor time the program uses during a 3-second pause.

#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "bench/BenchFigures.h"
#include "bench/EventLoopTicker.h"
#include "bench/SampleNumbers.h"
#include "engine/Pacing.h"
#include "engine/StepSequence.h"
#include "numbers/NumberListModel.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <cstdio>

namespace {

// The share of wall time the process spends on the processor while one real 3-second pause
// runs on the event loop, as every pause of a send run does.
double PauseCpuShare()
{
    Pacing fullLength;
    StepSequence sequence(QStringLiteral("Bench.Pause"), fullLength);
    sequence.waitingStep(1, 1, [&sequence] { sequence.pauseSeconds(3); });
    QSignalSpy finished(&sequence, &StepSequence::finished);
    const double cpuBefore = ProcessCpuMs();
    QElapsedTimer wall;
    wall.start();
    sequence.start();
    if (!finished.wait(10000))
        return -1;
    return (ProcessCpuMs() - cpuBefore) / wall.elapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TestEnvironment environment;
    ScriptedDialogs dialogs;
    FakeProvider provider;
    provider.setAccount(TestSid, TestToken);
    provider.useAsApiBase();
    StoreTestAccount();

    const double pauseCpuShare = PauseCpuShare();

    // The run itself, with its pauses shortened tenfold: the stall is what matters here.
    TestProgram program;
    program.batch.pacing().setPauseHook([](double seconds) { return seconds / 10; });
    MainWindow& window = program.window;
    window.show();
    Find<MessageField>(&window, "messageEdit")->setPlainText(QStringLiteral("Benchmark message"));
    const int entries = 20;
    window.items().addAll(SampleNumbers(entries));

    // The send button returns at once; the tick after the batch has ended stops the clock.
    QElapsedTimer runClock;
    EventLoopTicker during([&] {
        if (!program.batch.running())
            QCoreApplication::quit();
    });
    QTimer::singleShot(0, &window, [&] {
        runClock.start();
        during.start();
        Find<QPushButton>(&window, "sendButton")->click();
    });
    application.exec();
    during.stop();
    const qint64 runMs = runClock.elapsed();

    // The baseline: the same ticker for as long, with the window idle.
    EventLoopTicker idle;
    QTimer::singleShot(0, &window, [&] { idle.start(); });
    QTimer::singleShot(int(runMs), &application, &QCoreApplication::quit);
    application.exec();

    std::printf("entries sent:                    %d (%lld requests)\n", entries,
        static_cast<long long>(provider.requests().size()));
    std::printf("timer ticks during the run:      %d in %lld ms\n", during.ticks, static_cast<long long>(runMs));
    std::printf(
        "longest event-loop stall:        %.1f ms between 10 ms ticks (goal < 30 ms)\n", during.longestGapNs / 1e6);
    std::printf("the same ticker, window idle:    %.1f ms longest gap\n", idle.longestGapNs / 1e6);
    std::printf("CPU during a 3-second pause:     %.2f %% of wall time (goal < 5 %%)\n", pauseCpuShare * 100);
    return provider.requests().size() == entries ? 0 : 1;
}
