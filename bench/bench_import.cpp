// SPDX-License-Identifier: MIT
// Import of a 100,000-line list file through "Load Numbers From Text File", shown window included.

#include "bench/ButtonImport.h"
#include "bench/SampleNumbers.h"
#include "engine/SettingsStore.h"
#include "numbers/NumberListModel.h"
#include "numbers/NumberListStore.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TestEnvironment environment;
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("numbers.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // Each number is followed by "\r\n", the last one included, so the file has exactly 100,000
    // lines. The bare split below therefore yields 100,001 pieces, the last of them empty.
    file.write((SampleNumbers(100000).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    file.close();

    TestProgram program;
    MainWindow& window = program.window;
    window.show();
    // Waiting for the window to be exposed keeps its first show and paint out of the import's
    // figures. If it is never exposed, the bench exits with status 1.
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const ImportFigures import = ImportThroughButton(window, dialogs, path);
    // The count is read back from the settings store, not from the window, so the exit status
    // checks that the list was stored as well as shown.
    const qsizetype stored = SplitStoredList(SettingsStore::read(SettingsKeys::PhoneNumbers)).size();

    // The baseline: reading the same file and cutting it into lines, with nothing else.
    QElapsedTimer clock;
    clock.start();
    QFile again(path);
    again.open(QIODevice::ReadOnly);
    const qsizetype lines = QString::fromLocal8Bit(again.readAll()).split(QStringLiteral("\r\n")).size();
    const double readMs = clock.nsecsElapsed() / 1e6;

    std::printf("numbers imported:                %d (%lld stored when the clock stopped)\n", window.items().count(),
        static_cast<long long>(stored));
    std::printf("import of 100,000 lines:         %.1f ms (goal < 500 ms; list shown and stored included)\n",
        import.milliseconds);
    std::printf("longest event-loop stall:        %.1f ms between 10 ms ticks\n", import.longestStallMs);
    // The ratio divides the import's milliseconds by the bare read's. For example, 300 ms against
    // 20 ms prints 15.0 x.
    std::printf("bare read and split of the file: %.1f ms (%lld lines; the import takes %.1f x that)\n", readMs,
        static_cast<long long>(lines), import.milliseconds / readMs);
    // The bench succeeds only when the window lists all 100,000 numbers and the store holds the
    // same count.
    return window.items().count() == 100000 && stored == 100000 ? 0 : 1;
}
