// SPDX-License-Identifier: MIT
#include "engine/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

void Platform::ApplyProcessSettings(
    QProcess& process, int /*windowStyle: children have no windows here*/, qint64 maxFileBytes)
{
    process.setChildProcessModifier([maxFileBytes] {
        // The reply file holds account data: whatever the child writes is for the owner only.
        ::umask(077);
        if (maxFileBytes <= 0)
            return;
        // A reply sent in chunks announces no length, so curl cannot refuse it up front: the
        // system stops the file at the bound instead, and curl ends with a write error rather
        // than filling the disk (the signal would kill it without a word).
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0) {
            const auto wanted = static_cast<rlim_t>(maxFileBytes);
            limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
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
    struct stat status
    {
    };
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

QString Platform::SettingsStoreFolder()
{
    return QFileInfo(OpenSettingsStore(SettingsPart::Account)->fileName()).absolutePath();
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
