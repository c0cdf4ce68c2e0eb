// SPDX-License-Identifier: MIT
#pragma once

#include "app/MainWindow.h"
#include "bench/EventLoopTicker.h"
#include "numbers/ListImport.h"
#include "numbers/NumberPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>

struct ImportFigures
{
    double milliseconds = 0; // from the click to the list stored
    double longestStallMs = 0; // the longest gap between 10 ms ticks meanwhile
};

// Loads a list file through "Load Numbers From Text File" and turns the event loop until the
// import has gone, which it does once the list is stored.
inline ImportFigures ImportThroughButton(MainWindow& window, ScriptedDialogs& dialogs, const QString& path)
{
    dialogs.answerFiles({ path });
    EventLoopTicker ticker;
    QElapsedTimer clock;
    ticker.start();
    clock.start();
    Find<QPushButton>(window.numbers(), "loadFileButton")->click();
    if (const ListImport* import = window.numbers()->findChild<ListImport*>()) {
        // Not the application's own loop: quitting that would close the window, and the window's
        // closing (which stores the list) would count as part of the import.
        QEventLoop untilImported;
        QObject::connect(import, &QObject::destroyed, &untilImported, &QEventLoop::quit);
        untilImported.exec();
    }
    ticker.stop();
    ImportFigures figures;
    figures.milliseconds = clock.nsecsElapsed() / 1e6;
    figures.longestStallMs = ticker.longestGapNs / 1e6;
    return figures;
}
