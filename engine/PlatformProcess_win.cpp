/*
 * Shows a child's window in the given style through its CreateProcess startup information; style 0
 * also starts the child with no console window.
 */
#include "PlatformProcess.h"

#include <QProcess>

#include <windows.h>

void ApplyPlatformProcessSettings(QProcess& process, int windowStyle)
{
    process.setCreateProcessArgumentsModifier([windowStyle](QProcess::CreateProcessArguments* arguments) {
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = static_cast<WORD>(windowStyle);
        if (windowStyle == 0)
            arguments->flags |= CREATE_NO_WINDOW;
    });
}
