#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

const QString Section = QStringLiteral("Quorvane");

std::unique_ptr<QSettings> OpenStore()
{
#ifdef Q_OS_WIN
    // The registry area of the original runtime's settings functions, so stored values carry over.
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Veldmark"), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Veldmark"),
        QStringLiteral("Quorvane"));
#endif
}

// The store holds the Auth Token: its file must never be readable by others, not even for
// the moment between creating it and a later change of its permissions.
void EnsurePrivateFile(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path)
#else
    const QFileInfo info(path);
    if (info.exists())
        return;
    QDir().mkpath(info.absolutePath());
    QFile::setPermissions(info.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
}

} // namespace

QString SettingsStore::read(const QString& key, const QString& defaultValue)
{
    const auto store = OpenStore();
    store->beginGroup(Section);
    return store->value(key, defaultValue).toString();
}

bool SettingsStore::write(const QString& key, const QString& value)
{
    const auto store = OpenStore();
    EnsurePrivateFile(store->fileName());
    store->beginGroup(Section);
    store->setValue(key, value);
    store->sync();
    return store->status() == QSettings::NoError;
}

QString SettingsStore::location()
{
    return OpenStore()->fileName();
}
