// SPDX-License-Identifier: MIT
#include "account/AccountValues.h"

#include "account/TokenKeyring.h"

AccountValues::AccountValues(QObject* parent)
    : QObject(parent)
    , m_keyring(new TokenKeyring(this))
{
    m_token = SettingsStore::find(SettingsKeys::Token);
    m_tokenRead = m_token.has_value();
    connect(m_keyring, &TokenKeyring::readFinished, this, &AccountValues::keyringRead);
    connect(m_keyring, &TokenKeyring::readRefused, this, &AccountValues::keyringRefused);
    connect(m_keyring, &TokenKeyring::writeFinished, this, &AccountValues::keyringWritten);
    settleToken();
}

AccountValues::~AccountValues()
{
    if (m_tokenPlace == TokenPlace::Keyring && (m_typedForKeyring || m_writing))
        SettingsStore::write(SettingsKeys::Token, *m_token);
}

QString AccountValues::settingsKey(AccountField field)
{
    switch (field) {
    case AccountField::Sid:
        return SettingsKeys::Sid;
    case AccountField::Token:
        return SettingsKeys::Token;
    case AccountField::SendingNumber:
        return SettingsKeys::SendingNumber;
    case AccountField::VerifiedNumber:
        return SettingsKeys::VerifiedNumber;
    }
    return QString();
}

QString AccountValues::value(AccountField field) const
{
    if (field == AccountField::Token)
        return m_token.value_or(QString());
    std::optional<QString>& kept = m_values.at(static_cast<size_t>(field));
    if (!kept)
        kept = SettingsStore::read(settingsKey(field));
    return *kept;
}

StoreResult AccountValues::setValue(AccountField field, const QString& text)
{
    if (field != AccountField::Token) {
        m_values.at(static_cast<size_t>(field)) = text;
        return writeToFile(field, text);
    }
    if (m_tokenPlace == TokenPlace::Keyring && m_token == text)
        return {}; // the window showing the token, not a change: the keyring is not asked again
    m_token = text;
    StoreResult result;
    if (m_tokenPlace == TokenPlace::Keyring)
        m_typedForKeyring = text;
    else
        result = writeToFile(field, text); // and moved from there once the keyring has answered
    settleToken();
    return result;
}

void AccountValues::whenReadable(QObject* context, std::function<void()> then) const
{
    // Not woken by typing: a token half typed is no token to send with.
    if (m_tokenRead) {
        then();
        return;
    }
    connect(this, &AccountValues::keyringAnswered, context, std::move(then), Qt::SingleShotConnection);
    // A keyring that refused may have been opened since: each operation asks it once more.
    if (!m_refusal.isEmpty() && !m_keyringBusy)
        askKeyring();
}

QString AccountValues::tokenFailure() const
{
    return m_tokenRead ? QString() : m_refusal;
}

void AccountValues::askKeyring() const
{
    m_keyringBusy = true;
    m_keyring->read();
}

StoreResult AccountValues::writeToFile(AccountField field, const QString& text)
{
    return noted(SettingsStore::write(settingsKey(field), text));
}

StoreResult AccountValues::noted(const StoreResult& result)
{
    const bool newlyFailing = !result && m_saveFailure.isEmpty();
    m_saveFailure = result.failure;
    if (newlyFailing)
        Q_EMIT saveFailed(result.failure);
    return result;
}

// One keyring call at a time, each taken when the last has answered: first what the user typed,
// then a token the settings file holds, then the first read.
void AccountValues::settleToken()
{
    if (m_keyringBusy || m_tokenPlace == TokenPlace::SettingsFile)
        return;
    if (m_tokenPlace == TokenPlace::Keyring && m_typedForKeyring) {
        m_writing = std::exchange(m_typedForKeyring, std::nullopt);
    } else if (const auto inFile = SettingsStore::find(SettingsKeys::Token)) {
        if (inFile == m_stuckInFile)
            return; // moved, but the file could not let go of it
        m_writing = inFile;
        m_moving = true;
    } else if (!m_token && m_refusal.isEmpty()) { // a refusal is asked again by the next operation only
        askKeyring();
        return;
    } else {
        return;
    }
    m_keyringBusy = true;
    m_keyring->write(*m_writing);
}

void AccountValues::keyringRead(bool reachable, const QString& token)
{
    m_keyringBusy = false;
    if (!m_token) // else typed while the keyring was asked: that stays
        m_token = token;
    m_tokenRead = true;
    m_refusal.clear();
    setTokenPlace(reachable ? TokenPlace::Keyring : TokenPlace::SettingsFile);
    Q_EMIT tokenRead();
    Q_EMIT keyringAnswered();
    settleToken();
}

void AccountValues::keyringRefused(const QString& reason)
{
    m_keyringBusy = false;
    // A token typed while the keyring was asked is the token; the keyring's is out of reach.
    m_tokenRead = m_token.has_value();
    m_refusal = reason;
    Q_EMIT keyringAnswered();
    settleToken();
}

void AccountValues::keyringWritten(bool stored)
{
    m_keyringBusy = false;
    const bool moved = std::exchange(m_moving, false);
    const QString written = *std::exchange(m_writing, std::nullopt);
    if (!stored) {
        // Locked and not opened, or gone: the token is kept in the file after all.
        setTokenPlace(TokenPlace::SettingsFile);
        m_typedForKeyring.reset();
        // Whatever was on its way, the file now holds the latest token.
        if (SettingsStore::find(SettingsKeys::Token) != m_token)
            writeToFile(AccountField::Token, *m_token);
        return;
    }
    setTokenPlace(TokenPlace::Keyring);
    // The file lets go of the token only once the keyring holds what it holds; a token typed
    // into the file in the meantime is moved next. One it cannot let go of is not moved again:
    // it would overwrite what is typed later.
    if (moved && SettingsStore::find(SettingsKeys::Token) == written
        && !noted(SettingsStore::remove(SettingsKeys::Token)))
        m_stuckInFile = written;
    settleToken();
}

void AccountValues::setTokenPlace(TokenPlace place)
{
    if (m_tokenPlace == place)
        return;
    m_tokenPlace = place;
    Q_EMIT tokenPlaceChanged(place);
}
