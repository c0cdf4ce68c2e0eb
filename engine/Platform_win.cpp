// SPDX-License-Identifier: MIT
#include "engine/Platform.h"

#include "engine/Files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <io.h>
#include <windows.h>

void Platform::ApplyProcessSettings(QProcess& process, int windowStyle, qint64 /*maxFileBytes: no such bound here*/)
{
    process.setCreateProcessArgumentsModifier([windowStyle](QProcess::CreateProcessArguments* arguments) {
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = static_cast<WORD>(windowStyle);
        if (windowStyle == 0)
            arguments->flags |= CREATE_NO_WINDOW;
    });
}

uint Platform::CurrentUserId()
{
    return uint(-2); // what QFileInfo::ownerId() reports for every file here
}

bool Platform::ProcessRunning(qint64 processId)
{
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId));
    if (!process)
        return ::GetLastError() == ERROR_ACCESS_DENIED; // there, but not ours to look at
    DWORD exitCode = 0;
    const bool running = ::GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}

QString Platform::PrivateSocketPath(const QString& name)
{
    return name; // a named pipe belongs to the user's session already
}

bool Platform::SyncToDisk(QFile& file)
{
    return ::FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != 0;
}

QString Platform::CurlExecutableName()
{
    return QStringLiteral("curl.exe");
}

std::unique_ptr<QSettings> Platform::OpenSettingsStore(SettingsPart)
{
    // Every version of the program on Windows keeps its values under this key, so they carry over.
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Veldmark"), QSettings::NativeFormat);
}

QString Platform::SettingsStoreFolder()
{
    // The store is a registry key, which holds no files: the user's local application data does.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Veldmark");
}

QString Platform::ProtectSettingsStore(const QString&)
{
    return QString(); // HKEY_CURRENT_USER is readable by its user (and administrators) only
}

QString Platform::FileDialogFilter(const QString& filter)
{
    return filter;
}

QString Platform::ChosenFilePath(const QString& path)
{
    return CollapseBackslashes(QDir::toNativeSeparators(path));
}
