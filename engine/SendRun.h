#pragma once

// The send run: the message to every number of the list, one request each, then one report.

#include <QString>

// What the run needs from the window that starts it.
class SendRunWindow
{
public:
    virtual ~SendRunWindow() = default;
    virtual int entryCount() const = 0;
    // The entry at a 1-based position; raises RuntimeError when there is none.
    virtual QString entryText(int position) const = 0;
    // The message as it stands now, line breaks as CR LF.
    virtual QString messageText() const = 0;
    virtual void setProgressValue(double percent) = 0;
    virtual void setProgressCaption(const QString& caption) = 0;
    virtual void setBusy(bool busy) = 0;
    // An OK box captioned with the application title.
    virtual void showMessage(const QString& text) = 0;
};

// Runs the whole send inside the caller's handler, letting window events run between steps.
// Returns false without doing anything when another batch of requests is under way.
bool SendRun(SendRunWindow& window);

// Only one batch of requests at a time: they share the working files.
class BatchGuard
{
public:
    BatchGuard();
    ~BatchGuard();
    BatchGuard(const BatchGuard&) = delete;
    BatchGuard& operator=(const BatchGuard&) = delete;

    bool acquired() const { return m_acquired; }
    static bool running();

private:
    bool m_acquired;
};
