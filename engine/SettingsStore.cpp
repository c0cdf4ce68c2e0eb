// SPDX-License-Identifier: MIT
#include "SettingsStore.h"

#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QSettings>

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

} // namespace

QString SettingsStore::read(const QString& key, const QString& defaultValue)
{
    const auto store = OpenFor(key);
    store->beginGroup(Section);
    return store->value(key, defaultValue).toString();
}

StoreResult SettingsStore::write(const QString& key, const QString& value)
{
    const auto store = OpenFor(key);
    const QString unprotected = Platform::ProtectSettingsStore(store->fileName());
    if (!unprotected.isEmpty())
        return { unprotected }; // never written where others could read it
    store->beginGroup(Section);
    store->setValue(key, value);
    if (Flush(*store))
        return {};
    return { WriteFailure(store->fileName(), value.toUtf8().size()) };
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
    const auto store = OpenFor(key);
    store->remove(Section + u'/' + key);
    if (Flush(*store))
        return {};
    return { WriteFailure(store->fileName(), 0) };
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
    if (!list->contains(key)) {
        if (!Platform::ProtectSettingsStore(list->fileName()).isEmpty())
            return;
        list->setValue(key, earlier->value(key));
        if (!Flush(*list))
            return;
    }
    earlier->remove(key);
    Flush(*earlier);
}
