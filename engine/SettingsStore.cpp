// SPDX-License-Identifier: MIT
#include "engine/SettingsStore.h"

#include "engine/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QSettings>

#include <functional>

namespace {

const QString Section = QStringLiteral("Quorvane");

std::unique_ptr<QSettings> OpenFor(const QString& key)
{
    return Platform::OpenSettingsStore(
        key == SettingsKeys::PhoneNumbers ? Platform::SettingsPart::NumberList : Platform::SettingsPart::Account);
}

// Why a store could not be written: a file of the same size is tried beside it, and thrown away.
QString WriteFailure(const QString& location, qsizetype bytes)
{
    QSaveFile trial(location);
    if (trial.open(QIODevice::WriteOnly) && trial.write(QByteArray(bytes, ' ')) == bytes && trial.flush()) {
        trial.cancelWriting();
        return QCoreApplication::translate("SettingsStore", "The settings store refused the change: %1")
            .arg(QDir::toNativeSeparators(location));
    }
    const QString reason = trial.errorString();
    trial.cancelWriting();
    return reason + QStringLiteral(": ") + QDir::toNativeSeparators(location);
}

bool Flush(QSettings& store)
{
    store.sync();
    return store.status() == QSettings::NoError;
}

// Every change, a removal too, leaves the store owner-only: what stays in it (the account SID,
// the token without a keyring) is no less private for what went. Never written where others
// could read it.
StoreResult Change(QSettings& store, qsizetype bytes, const std::function<void(QSettings&)>& change)
{
    const QString unprotected = Platform::ProtectSettingsStore(store.fileName());
    if (!unprotected.isEmpty())
        return { unprotected };
    change(store);
    if (Flush(store))
        return {};
    return { WriteFailure(store.fileName(), bytes) };
}

} // namespace

QString SettingsStore::read(const QString& key, const QString& defaultValue)
{
    const auto store = OpenFor(key);
    store->beginGroup(Section);
    return store->value(key, defaultValue).toString();
}

StoreResult SettingsStore::write(const QString& key, const QString& value)
{
    return Change(
        *OpenFor(key), value.toUtf8().size(), [&](QSettings& store) { store.setValue(Section + u'/' + key, value); });
}

std::optional<QString> SettingsStore::find(const QString& key)
{
    const auto store = OpenFor(key);
    const QVariant value = store->value(Section + u'/' + key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

StoreResult SettingsStore::remove(const QString& key)
{
    return Change(*OpenFor(key), 0, [&](QSettings& store) { store.remove(Section + u'/' + key); });
}

QString SettingsStore::location(const QString& key)
{
    return QDir::toNativeSeparators(OpenFor(key)->fileName());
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
    const QVariant numbers = earlier->value(key);
    if (!list->contains(key) && !Change(*list, 0, [&](QSettings& store) { store.setValue(key, numbers); }))
        return;
    Change(*earlier, 0, [&](QSettings& store) { store.remove(key); });
}
