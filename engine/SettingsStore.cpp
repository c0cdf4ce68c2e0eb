#include "SettingsStore.h"

#include "Platform.h"

#include <QSettings>

namespace {

const QString Section = QStringLiteral("Quorvane");

std::unique_ptr<QSettings> OpenFor(const QString& key)
{
    return Platform::OpenSettingsStore(
        key == SettingsKeys::PhoneNumbers ? Platform::SettingsPart::NumberList : Platform::SettingsPart::Account);
}

bool Flush(QSettings& store)
{
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace

QString SettingsStore::read(const QString& key, const QString& defaultValue)
{
    const auto store = OpenFor(key);
    store->beginGroup(Section);
    return store->value(key, defaultValue).toString();
}

bool SettingsStore::write(const QString& key, const QString& value)
{
    const auto store = OpenFor(key);
    Platform::ProtectSettingsStore(store->fileName());
    store->beginGroup(Section);
    store->setValue(key, value);
    return Flush(*store);
}

void SettingsStore::moveNumberList()
{
    const auto earlier = Platform::OpenSettingsStore(Platform::SettingsPart::Account);
    const QString key = Section + u'/' + SettingsKeys::PhoneNumbers;
    if (!earlier->contains(key))
        return;
    const auto list = Platform::OpenSettingsStore(Platform::SettingsPart::NumberList);
    if (earlier->fileName() == list->fileName())
        return;
    // The earlier place lets go of the list only once the new one holds it.
    if (!list->contains(key)) {
        Platform::ProtectSettingsStore(list->fileName());
        list->setValue(key, earlier->value(key));
        if (!Flush(*list))
            return;
    }
    earlier->remove(key);
    Flush(*earlier);
}
