// SPDX-License-Identifier: MIT
#pragma once

// The four provider account values: the one object that holds them as the user typed them,
// stores every change at once, and answers every reader. The account window edits it; the
// request runner reads it through AccountSource. Reading never opens a window.
//
// The Auth Token is kept in the system keyring when there is one, and then nowhere else: a
// token found in the settings file (typed while there was no keyring, or by an earlier version)
// moves into the keyring and leaves the file. Without a keyring it stays in the owner-only
// settings file, as the other values do. The keyring answers later; until it has, the token
// reads as empty and operations wait for that answer (whenReadable). A keyring that refuses the
// token (locked, and not opened) leaves it unread, with its reason, and is asked again by the
// next operation.

#include "engine/AccountSource.h"
#include "engine/SettingsStore.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class TokenKeyring;

enum class AccountField { Sid, Token, SendingNumber, VerifiedNumber };

class AccountValues : public QObject, public AccountSource
{
    Q_OBJECT

public:
    enum class TokenPlace { NotYetKnown, Keyring, SettingsFile };

    explicit AccountValues(QObject* parent = nullptr);
    // A token the keyring has not confirmed yet is written to the settings file, so that the
    // next start finds it and moves it.
    ~AccountValues() override;

    static QString settingsKey(AccountField field);

    // The value, untrimmed; the first read of each takes it from the store.
    QString value(AccountField field) const;
    // Keeps the value and stores it, untrimmed; the value is kept all the same when the store
    // cannot be written. A token for the keyring reports its failure later, through saveFailed.
    StoreResult setValue(AccountField field, const QString& text);

    // The token has been read: from the settings file at once, or once the keyring answered.
    bool tokenReadable() const { return m_tokenRead; }
    TokenPlace tokenPlace() const { return m_tokenPlace; }

    QString accountSid() const override { return value(AccountField::Sid); }
    QString authToken() const override { return value(AccountField::Token); }
    QString sendingNumber() const override { return value(AccountField::SendingNumber); }
    void whenReadable(QObject* context, std::function<void()> then) const override;
    QString tokenFailure() const override;

Q_SIGNALS:
    // The store could not be written, after writes that could: said once until one succeeds again.
    void saveFailed(const QString& reason);
    // The keyring gave the token, or said it has none (the token may have been typed meanwhile).
    void tokenRead();
    // The keyring answered a read, with the token or with a refusal.
    void keyringAnswered();
    void tokenPlaceChanged(AccountValues::TokenPlace place);

private:
    StoreResult writeToFile(AccountField field, const QString& text);
    StoreResult noted(const StoreResult& result); // said through saveFailed when newly failing
    void settleToken();
    void keyringRead(bool reachable, const QString& token);
    void keyringRefused(const QString& reason);
    void askKeyring() const;
    void keyringWritten(bool stored);
    void setTokenPlace(TokenPlace place);

    QString m_saveFailure;
    mutable std::array<std::optional<QString>, 4> m_values; // all but the token
    std::optional<QString> m_token;
    bool m_tokenRead = false;
    TokenPlace m_tokenPlace = TokenPlace::NotYetKnown;
    TokenKeyring* m_keyring;
    mutable bool m_keyringBusy = false;
    QString m_refusal; // why the keyring would not give the token; empty once it did
    std::optional<QString> m_typedForKeyring; // typed since the keyring last took the token
    std::optional<QString> m_writing; // on its way to the keyring
    bool m_moving = false; // and taken from the settings file
    std::optional<QString> m_stuckInFile; // moved, but the file could not let go of it
};
