// SPDX-License-Identifier: MIT
#include "numbers/NumberListStore.h"

#include "engine/SettingsStore.h"
#include "numbers/ListItems.h"
#include "numbers/NumberListModel.h"

// Splits by loading the text into a throwaway model, so splitting follows the same rules as
// restoring through appendStored.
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
