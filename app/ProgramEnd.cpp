// SPDX-License-Identifier: MIT
#include "ProgramEnd.h"

#include "Form1.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// An exit handler is given nothing: the window it still has to end, while a ProgramEnd lives.
Form1* windowAtExit = nullptr;

void EndAtExit()
{
    Form1* window = std::exchange(windowAtExit, nullptr);
    if (!window)
        return; // main() returned: everything has ended already
    window->unloadUnattended();
    std::fflush(nullptr);
    // What comes after the exit handlers (the library's statics going before the application
    // that uses them) is not safe with the widgets still there.
    std::_Exit(0);
}

} // namespace

ProgramEnd::ProgramEnd(Form1& window, QObject* parent)
    : QObject(parent)
{
    connect(&m_requests, &EndRequests::endRequested, &window, &Form1::unloadUnattended);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &window, &Form1::unloadUnattended);
    static const int registered = std::atexit(EndAtExit);
    Q_UNUSED(registered);
    windowAtExit = &window;
}

ProgramEnd::~ProgramEnd()
{
    windowAtExit = nullptr;
}
