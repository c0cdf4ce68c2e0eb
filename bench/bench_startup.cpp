// Start-up to a shown main window with 100,000 stored numbers, and the process's peak memory.

#include "BenchFigures.h"
#include "Form1.h"
#include "NumberListModel.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    TestEnvironment environment;
    QStringList numbers;
    for (int i = 0; i < 100000; ++i)
        numbers.append(QStringLiteral("+1555%1").arg(i, 7, 10, QLatin1Char('0')));
    {
        QCoreApplication writer(argc, argv);
        SettingsStore::write(SettingsKeys::PhoneNumbers, numbers.join(u';'));
    }
    numbers.clear();

    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    Form1 window;
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    QApplication::processEvents();
    const double startupMs = clock.nsecsElapsed() / 1e6;

    std::printf("stored numbers:             %d\n", window.items().Count());
    std::printf("start-up to shown window:   %.1f ms (goal < 500 ms)%s\n", startupMs, exposed ? "" : " [not exposed]");
    std::printf("peak memory:                %.1f MiB (goal < 80 MB)\n", PeakMemoryMiB());
    return window.items().Count() == 100000 ? 0 : 1;
}
