#include "AccountValues.h"

#include "SettingsStore.h"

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

bool AccountValues::setValue(AccountField field, const QString& text)
{
    m_values.at(static_cast<size_t>(field)) = text;
    return SettingsStore::write(settingsKey(field), text);
}
