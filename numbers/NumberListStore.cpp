// SPDX-License-Identifier: MIT
#include "NumberListStore.h"

#include "ListItems.h"
#include "NumberListModel.h"
#include "SettingsStore.h"

QStringList SplitStoredList(const QString& stored)
{
    NumberListModel model;
    model.appendStored(stored);
    return model.texts();
}

void RestoreNumberList(ListItems& items)
{
    SettingsStore::moveNumberList();
    items.model().appendStored(SettingsStore::read(SettingsKeys::PhoneNumbers));
}
