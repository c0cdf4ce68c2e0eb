// SPDX-License-Identifier: MIT
#pragma once

// Everything that differs between Linux and Windows, in one place: each function has one
// definition per platform (Platform_unix.cpp, Platform_win.cpp).

#include <QString>

#include <memory>

class QFile;
class QProcess;
class QSettings;

namespace Platform {
// How a child's window is shown (a window style; 0: none at all), which permissions its files
// get, and, where the system can bound it, how large a file it may write (0: no bound).
void ApplyProcessSettings(QProcess& process, int windowStyle, qint64 maxFileBytes);

// Who runs the program, as the file system names a file's owner.
uint CurrentUserId();

// Whether the process with this id still runs (whoever's it is).
bool ProcessRunning(qint64 processId);

// Where the program's local socket of this name is made, so that no other user can reach it or
// take its place: a full path in the user's own runtime folder. Empty when that folder is not
// private (not the user's, or open to others): the program then makes no socket at all.
QString PrivateSocketPath(const QString& name);

// Puts what was written to the file on the disk itself, past every cache; false when it cannot.
bool SyncToDisk(QFile& file);

// The file name of the curl executable.
QString CurlExecutableName();

// The per-user settings store, opened at the application level ("Veldmark"). Where settings are
// files, the number list is a file of its own; elsewhere both parts are the same store.
enum class SettingsPart { Account, NumberList };
std::unique_ptr<QSettings> OpenSettingsStore(SettingsPart part);
// The user's own folder for what goes with the settings store without being a setting (the lock
// that keeps one instance per store): the store file's folder where settings are files.
QString SettingsStoreFolder();
// Makes sure the store's file, holding the Auth Token, can never be read by others: its folder
// made and owner-only, the file (or the file a link names) made and owner-only. The reason when
// that cannot be done, empty otherwise.
QString ProtectSettingsStore(const QString& location);

// A file-dialog filter as this platform's dialog reads it ("*.*" means every file).
QString FileDialogFilter(const QString& filter);
// A path chosen in the file dialog, cleaned as a path joined from folder and name.
QString ChosenFilePath(const QString& path);
} // namespace Platform
