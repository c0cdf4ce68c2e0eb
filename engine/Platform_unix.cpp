#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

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

QString Platform::CurlExecutableName()
{
    return QStringLiteral("curl");
}

std::unique_ptr<QSettings> Platform::OpenSettingsStore(SettingsPart part)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Veldmark"),
        part == SettingsPart::NumberList ? QStringLiteral("Quorvane Numbers") : QStringLiteral("Quorvane"));
}

void Platform::ProtectSettingsStore(const QString& location)
{
    // Created owner-only before the first write, so there is no moment in which others could read it.
    const QFileInfo info(location);
    if (info.exists())
        return;
    QDir().mkpath(info.absolutePath());
    QFile::setPermissions(
        info.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile file(location);
    file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
