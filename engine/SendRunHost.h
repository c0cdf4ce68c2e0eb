// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the run needs from whoever starts it (the main window's send controller): the list, the
// message, the busy state and the boxes it shows.
class SendRunHost
{
public:
    virtual ~SendRunHost() = default;
    virtual int entryCount() const = 0;
    // The entry at a 1-based position; raises RuntimeError when there is none.
    virtual QString entryText(int position) const = 0;
    // The message as it stands now, line breaks as CR LF.
    virtual QString messageText() const = 0;
    virtual void setBusy(bool busy) = 0;
    // An OK box captioned with the application title.
    virtual void showMessage(const QString& text) = 0;
    // The final report ("Done." and the numbers that did not get the message).
    virtual void showReport(const QString& text) = 0;
};
