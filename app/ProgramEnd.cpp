// SPDX-License-Identifier: MIT
#include "app/ProgramEnd.h"

#include "app/MainWindow.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// An exit handler is given nothing: the window it still has to end, while a ProgramEnd lives.
MainWindow* windowAtExit = nullptr;

void EndAtExit()
{
    MainWindow* window = std::exchange(windowAtExit, nullptr);
    if (!window)
        return; // main() returned: everything has ended already
    window->endProgramUnattended();
    std::fflush(nullptr);
    // What comes after the exit handlers (the library's statics going before the application
    // that uses them) is not safe with the widgets still there.
    std::_Exit(0);
}

} // namespace

ProgramEnd::ProgramEnd(MainWindow& window, QObject* parent)
    : QObject(parent)
{
    connect(&m_requests, &EndRequests::endRequested, &window, &MainWindow::endProgramUnattended);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &window, &MainWindow::endProgramUnattended);
    static const int registered = std::atexit(EndAtExit);
    Q_UNUSED(registered);
    windowAtExit = &window;
}

ProgramEnd::~ProgramEnd()
{
    windowAtExit = nullptr;
}
