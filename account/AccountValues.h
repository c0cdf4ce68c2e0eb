#pragma once

// The four provider account values: the one object that holds them as the user typed them,
// writes every change to the settings store at once, and answers every reader. The account
// window edits it; the request runner reads it through AccountSource. Reading never opens a
// window.

#include "AccountSource.h"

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
    // Keeps the value and writes it, untrimmed, to its key; false when the store could not be
    // written (the value is kept all the same).
    bool setValue(AccountField field, const QString& text);

    QString accountSid() const override { return value(AccountField::Sid); }
    QString authToken() const override { return value(AccountField::Token); }
    QString sendingNumber() const override { return value(AccountField::SendingNumber); }

private:
    mutable std::array<std::optional<QString>, 4> m_values;
};
