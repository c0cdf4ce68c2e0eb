// Start-up to a shown main window with 100,000 stored numbers, next to the same start-up with
// an empty list, and the process's peak memory with the large list.

#include "BenchFigures.h"
#include "Form1.h"
#include "NumberListModel.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

namespace {

// From the window's construction (its load restores the list) to the window shown and painted.
double ShownMs(int& items)
{
    QElapsedTimer clock;
    clock.start();
    Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return -1;
    QApplication::processEvents();
    items = window.items().Count();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer processClock;
    processClock.start();
    QApplication application(argc, argv);
    const double applicationMs = processClock.nsecsElapsed() / 1e6;
    TestEnvironment environment;
    ScriptedDialogs dialogs; // no browser, whatever the home-page draw says

    int emptyItems = 0;
    const double emptyMs = ShownMs(emptyItems);
    const double emptyMemory = CurrentMemoryMiB();

    QStringList numbers;
    for (int i = 0; i < 100000; ++i)
        numbers.append(QStringLiteral("+1555%1").arg(i, 7, 10, QLatin1Char('0')));
    SettingsStore::write(SettingsKeys::PhoneNumbers, numbers.join(u';'));
    numbers.clear();
    numbers.squeeze();

    int largeItems = 0;
    const double largeMs = ShownMs(largeItems);

    std::printf("application object:                  %.1f ms\n", applicationMs);
    std::printf("window shown, empty list:            %.1f ms\n", emptyMs);
    std::printf("window shown, %d numbers:        %.1f ms (goal < 500 ms; %.2f x the empty list)\n", largeItems,
        largeMs, largeMs / emptyMs);
    std::printf("memory with an empty list:           %.1f MiB\n", emptyMemory);
    std::printf("peak memory with 100,000 numbers:    %.1f MiB (goal < 80 MB)\n", PeakMemoryMiB());
    return largeItems == 100000 && emptyItems == 0 ? 0 : 1;
}
