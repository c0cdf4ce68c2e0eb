// SPDX-License-Identifier: MIT
#pragma once

// The four provider account values: the one object that holds them as the user typed them,
// writes every change to the settings store at once, and answers every reader. The account
// window edits it; the request runner reads it through AccountSource. Reading never opens a
// window.

#include "AccountSource.h"
#include "SettingsStore.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

enum class AccountField { Sid, Token, SendingNumber, VerifiedNumber };

class AccountValues : public QObject, public AccountSource
{
    Q_OBJECT

public:
    explicit AccountValues(QObject* parent = nullptr);

    static QString settingsKey(AccountField field);

    // The value, untrimmed; the first read of each takes it from the store.
    QString value(AccountField field) const;
    // Keeps the value and writes it, untrimmed, to its key; the value is kept all the same when
    // the store cannot be written.
    StoreResult setValue(AccountField field, const QString& text);
    // Why the last write failed; empty when it reached the disk.
    QString saveFailure() const { return m_saveFailure; }

    QString accountSid() const override { return value(AccountField::Sid); }
    QString authToken() const override { return value(AccountField::Token); }
    QString sendingNumber() const override { return value(AccountField::SendingNumber); }

Q_SIGNALS:
    // The store could not be written, after writes that could: said once until one succeeds again.
    void saveFailed(const QString& reason);

private:
    QString m_saveFailure;
    mutable std::array<std::optional<QString>, 4> m_values;
};
