// SPDX-License-Identifier: MIT
#pragma once

#include "engine/EndRequests.h"

#include <QObject>

class MainWindow;

// Ends the program as closing the main window does whenever the system, not the user, ends it:
// a signal, the end of the session, the event loop quit from elsewhere, and the display gone
// away (Qt's X11 connection then calls exit() from inside the event loop, so main() never
// returns: the end happens in an exit handler, which then ends the process with status 0).
class ProgramEnd : public QObject
{
    Q_OBJECT

public:
    explicit ProgramEnd(MainWindow& window, QObject* parent = nullptr);
    ~ProgramEnd() override;

private:
    EndRequests m_requests;
};
