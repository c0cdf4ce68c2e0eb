#include "AccountValues.h"

#include "SettingsStore.h"

namespace {
AccountValues::WorkingCopy& workingCopy()
{
    static AccountValues::WorkingCopy copy;
    return copy;
}
} // namespace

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

QString AccountValues::read(AccountField field)
{
    if (workingCopy())
        return workingCopy()(field);
    return stored(field);
}

QString AccountValues::stored(AccountField field)
{
    return SettingsStore::read(settingsKey(field));
}

bool AccountValues::store(AccountField field, const QString& text)
{
    return SettingsStore::write(settingsKey(field), text);
}

void AccountValues::setWorkingCopy(WorkingCopy copy)
{
    workingCopy() = std::move(copy);
}
