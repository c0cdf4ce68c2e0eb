// The window's responsiveness during a send run: the longest gap between 10 ms timer ticks,
// and the processor time the program uses during a 3-second pause.

#include "AccountValues.h"
#include "BenchFigures.h"
#include "FakeProvider.h"
#include "Form1.h"
#include "Main.h"
#include "NumberListModel.h"
#include "ScriptedDialogs.h"
#include "TestAccount.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TestEnvironment environment;
    ScriptedDialogs dialogs;
    FakeProvider provider;
    provider.setAccount(TestSid, TestToken);
    provider.useAsApiBase();
    StoreTestAccount();

    // The CPU share of one real 3-second pause, with the event loop idle.
    const double cpuBefore = ProcessCpuMs();
    QElapsedTimer wall;
    wall.start();
    PauseSeconds(3);
    const double pauseCpuShare = (ProcessCpuMs() - cpuBefore) / wall.elapsed();

    // The run itself, with its random pauses shortened tenfold: the stall is what matters here.
    Clock::setPauseHook([](double seconds) { return seconds / 10; });
    Form1 window;
    window.show();
    const int entries = 20;
    for (int i = 0; i < entries; ++i)
        window.items().Add(QStringLiteral("+1555010%1").arg(i, 4, 10, QLatin1Char('0')));
    QElapsedTimer sinceTick;
    qint64 longestGapNs = 0;
    int ticks = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
        ++ticks;
    });
    QElapsedTimer runClock;
    QTimer::singleShot(0, &window, [&] {
        sinceTick.start();
        runClock.start();
        ticker.start(10);
        window.PushButton17->click();
        ticker.stop();
        QCoreApplication::quit();
    });
    application.exec();
    const qint64 runMs = runClock.elapsed();
    const qint64 runLongestGapNs = longestGapNs;
    const int runTicks = ticks;

    // The baseline: the same ticker for as long, with the window idle.
    longestGapNs = 0;
    ticks = 0;
    QTimer::singleShot(0, &window, [&] {
        sinceTick.start();
        ticker.start(10);
    });
    QTimer::singleShot(int(runMs), &application, &QCoreApplication::quit);
    application.exec();

    std::printf("entries sent:                    %d (%lld requests)\n", entries,
        static_cast<long long>(provider.requests().size()));
    std::printf("timer ticks during the run:      %d in %lld ms\n", runTicks, static_cast<long long>(runMs));
    std::printf("longest event-loop stall:        %.1f ms between 10 ms ticks (goal < 30 ms)\n", runLongestGapNs / 1e6);
    std::printf("the same ticker, window idle:    %.1f ms longest gap\n", longestGapNs / 1e6);
    std::printf("CPU during a 3-second pause:     %.2f %% of wall time (goal < 5 %%)\n", pauseCpuShare * 100);
    return 0;
}
