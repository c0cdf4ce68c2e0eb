// Import of a 100,000-line list file through "Load Numbers From Text File", shown window included.

#include "Form1.h"
#include "NumberListModel.h"
#include "ScriptedDialogs.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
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
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < 100000; ++i)
        file.write("+1555" + QByteArray::number(1000000 + i) + "\r\n");
    file.close();

    Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    dialogs.answerFiles({ path });
    QElapsedTimer clock;
    clock.start();
    window.PushButton3->click();
    QApplication::processEvents(); // the repaint and the store write that follow the import
    const double importMs = clock.nsecsElapsed() / 1e6;

    // The baseline: reading the same file and cutting it into lines, with nothing else.
    clock.restart();
    QFile again(path);
    again.open(QIODevice::ReadOnly);
    const qsizetype lines = QString::fromLocal8Bit(again.readAll()).split(QStringLiteral("\r\n")).size();
    const double readMs = clock.nsecsElapsed() / 1e6;

    std::printf("numbers imported:                %d\n", window.items().Count());
    std::printf("import of 100,000 lines:         %.1f ms (goal < 500 ms; list shown and stored included)\n", importMs);
    std::printf("bare read and split of the file: %.1f ms (%lld lines; the import takes %.1f x that)\n", readMs,
        static_cast<long long>(lines), importMs / readMs);
    return window.items().Count() == 100000 ? 0 : 1;
}
