#include "SendRun.h"

#include "CurlFunctions.h"
#include "ErrorTrap.h"
#include "Main.h"
#include "PhoneText.h"

#include <QCoreApplication>

namespace {
bool& batchRunning()
{
    static bool running = false;
    return running;
}
} // namespace

BatchGuard::BatchGuard()
    : m_acquired(!batchRunning())
{
    batchRunning() = true;
}

BatchGuard::~BatchGuard()
{
    if (m_acquired)
        batchRunning() = false;
}

bool BatchGuard::running()
{
    return batchRunning();
}

bool SendRun(SendRunWindow& window)
{
    BatchGuard batch;
    if (!batch.acquired())
        return false;

    ErrorTrap trap(QStringLiteral("Form1.PushButton17_Click"));
    if (window.entryCount() == 0) {
        trap.step(146, [&] { window.showMessage(QStringLiteral("No phone numbers.")); });
        return true;
    }
    QString failures;
    trap.step(104, [] { WriteWorkingFiles(); });
    const int endPosition = window.entryCount();
    for (int position = 1; position <= endPosition && !Lifetime::ending(); ++position) {
        QString entry;
        bool read = false;
        trap.step(108, [&] {
            entry = window.entryText(position);
            read = true;
        });
        if (!read)
            continue; // never send an entry that could not be read, nor the previous one again
        trap.step(110, [&] { window.setProgressValue(double(position) / window.entryCount() * 100); });
        trap.step(112, [&] { window.setProgressCaption(QStringLiteral("Processing: ") + FileNamePart(entry)); });
        trap.step(114, [] { QCoreApplication::processEvents(); });
        trap.step(116, [&] { window.setBusy(true); });
        QString reply;
        trap.step(118, [&] { reply = ReadCurl(NormalizeNumber(TrimSpaces(entry)), window.messageText()); });
        QString reason;
        trap.step(120, [&] { reason = Undelivered(reply); });
        if (!reason.isEmpty())
            trap.step(124, [&] { failures += QStringLiteral("\r\n") + entry + QStringLiteral(", ") + reason; });
        trap.step(126, [] { PauseSeconds(RandomPauseSeconds()); });
        trap.step(128, [] { QCoreApplication::processEvents(); });
    }
    trap.step(132, [] { DeleteWorkingFiles(); });
    trap.step(134, [&] { window.setBusy(false); });
    trap.step(136, [&] { window.setProgressValue(0); });
    trap.step(138, [&] { window.setProgressCaption(QStringLiteral("Progress Bar")); });
    if (!TrimSpaces(failures).isEmpty())
        failures = QStringLiteral("\r\nMessage was not sent to the following:") + failures;
    trap.step(144, [&] { window.showMessage(QStringLiteral("Done.\r") + failures); });
    return true;
}
