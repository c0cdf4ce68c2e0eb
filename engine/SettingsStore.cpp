#include "SettingsStore.h"

#include "Platform.h"

#include <QSettings>

namespace {
const QString Section = QStringLiteral("Quorvane");
} // namespace

QString SettingsStore::read(const QString& key, const QString& defaultValue)
{
    const auto store = Platform::OpenSettingsStore();
    store->beginGroup(Section);
    return store->value(key, defaultValue).toString();
}

bool SettingsStore::write(const QString& key, const QString& value)
{
    const auto store = Platform::OpenSettingsStore();
    Platform::ProtectSettingsStore(store->fileName());
    store->beginGroup(Section);
    store->setValue(key, value);
    store->sync();
    return store->status() == QSettings::NoError;
}
