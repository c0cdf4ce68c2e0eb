// SPDX-License-Identifier: MIT
#include "AccountValues.h"

AccountValues::AccountValues(QObject* parent)
    : QObject(parent)
{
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
    std::optional<QString>& kept = m_values.at(static_cast<size_t>(field));
    if (!kept)
        kept = SettingsStore::read(settingsKey(field));
    return *kept;
}

StoreResult AccountValues::setValue(AccountField field, const QString& text)
{
    m_values.at(static_cast<size_t>(field)) = text;
    const StoreResult result = SettingsStore::write(settingsKey(field), text);
    const bool newlyFailing = !result && m_saveFailure.isEmpty();
    m_saveFailure = result.failure;
    if (newlyFailing)
        Q_EMIT saveFailed(result.failure);
    return result;
}
