// SPDX-License-Identifier: MIT
#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

void Platform::ApplyProcessSettings(QProcess& process, int /*windowStyle: children have no windows here*/)
{
    // The reply file holds account data: whatever the child writes is for the owner only.
    process.setChildProcessModifier([] { ::umask(077); });
}

uint Platform::CurrentUserId()
{
    return ::getuid();
}

bool Platform::ProcessRunning(qint64 processId)
{
    // Never 0 or a negative id: to kill() those name whole process groups.
    if (processId <= 0 || processId != static_cast<pid_t>(processId))
        return false;
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

QString Platform::PrivateSocketPath(const QString& name)
{
    // XDG_RUNTIME_DIR, or where the session sets none, the owner-only folder Qt makes for it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    struct stat status {};
    if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::getuid() || (status.st_mode & 0777) != 0700)
        return QString();
    return folder + u'/' + name;
}

bool Platform::SyncToDisk(QFile& file)
{
    return ::fsync(file.handle()) == 0;
}

QString Platform::CurlExecutableName()
{
    return QStringLiteral("curl");
}

std::unique_ptr<QSettings> Platform::OpenSettingsStore(SettingsPart part)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Veldmark"),
        part == SettingsPart::NumberList ? QStringLiteral("Quorvane Numbers") : QStringLiteral("Quorvane"));
}

QString Platform::ProtectSettingsStore(const QString& location)
{
    // Owner-only before every write, whatever was there before (a file restored from a backup, a
    // link to a file elsewhere): the store is written over what is there and keeps its mode.
    const QFileInfo info(location);
    const QString folder = info.absolutePath();
    const QByteArray encodedFolder = QFile::encodeName(folder);
    if (!QDir().mkpath(folder) && ::mkdir(encodedFolder.constData(), 0700) != 0)
        return qt_error_string(errno) + QStringLiteral(": ") + folder;
    if (::chmod(encodedFolder.constData(), 0700) != 0)
        return qt_error_string(errno) + QStringLiteral(": ") + folder;
    const QString file = info.isSymLink() ? info.symLinkTarget() : location;
    const QByteArray encodedFile = QFile::encodeName(file);
    const int descriptor = ::open(encodedFile.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return qt_error_string(errno) + QStringLiteral(": ") + file;
    const bool private_ = ::fchmod(descriptor, 0600) == 0;
    const int error = errno;
    ::close(descriptor);
    return private_ ? QString() : qt_error_string(error) + QStringLiteral(": ") + file;
}

QString Platform::FileDialogFilter(const QString& filter)
{
    QString adapted = filter;
    adapted.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)")); // a file's name needs no dot here
    return adapted;
}

QString Platform::ChosenFilePath(const QString& path)
{
    return path; // a backslash is an ordinary character of a file name here
}
