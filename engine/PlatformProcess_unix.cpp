#include "PlatformProcess.h"

#include <QProcess>

#include <sys/stat.h>

void ApplyPlatformProcessSettings(QProcess& process, int /*windowStyle: children have no windows here*/)
{
    // The reply file holds account data: whatever the child writes is for the owner only.
    process.setChildProcessModifier([] { ::umask(077); });
}
