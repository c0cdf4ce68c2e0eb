// SPDX-License-Identifier: MIT
#include "account/LockedKeyring.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMap>

void FindLockedEntry(
    const QString& service, const QString& key, QObject* context, std::function<void(bool locked)> answer)
{
    using Attributes = QMap<QString, QString>;
    // The string map must be registered with the D-Bus type system before it can be sent as
    // SearchItems' attribute dictionary.
    qDBusRegisterMetaType<Attributes>();
    // The attributes the keyring library gives an entry: "server" for the service, "user" for the key.
    QDBusMessage search = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
        QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"),
        QStringLiteral("SearchItems"));
    search << QVariant::fromValue(
        Attributes { { QStringLiteral("server"), service }, { QStringLiteral("user"), key } });
    // The watcher is a child of context, so it goes when context goes, and its answer then never
    // arrives.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(search), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, answer = std::move(answer)] {
        watcher->deleteLater();
        // SearchItems replies with two lists of item paths, unlocked first and locked second;
        // argument 1 is the locked list.
        const QDBusPendingReply<QList<QDBusObjectPath>, QList<QDBusObjectPath>> reply = *watcher;
        // An error reply, such as no Secret Service on the session bus, counts as no locked entry.
        answer(!reply.isError() && !reply.argumentAt<1>().isEmpty());
    });
}
