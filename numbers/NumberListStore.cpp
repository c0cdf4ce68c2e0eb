#include "NumberListStore.h"

#include "NumberListModel.h"
#include "SettingsStore.h"

QStringList SplitStoredList(const QString& stored)
{
    return stored.split(u';', Qt::SkipEmptyParts);
}

QString JoinNumberList(const QStringList& texts)
{
    return texts.join(u';');
}

void RestoreNumberList(ListItems& items)
{
    SettingsStore::moveNumberList();
    const QString stored = SettingsStore::read(SettingsKeys::PhoneNumbers);
    if (stored.isEmpty())
        return;
    items.AddAll(SplitStoredList(stored));
}

bool SaveNumberList(const ListItems& items)
{
    QStringList texts;
    texts.reserve(items.Count());
    for (int position = 1; position <= items.Count(); ++position)
        texts.append(items.Text(position));
    return SettingsStore::write(SettingsKeys::PhoneNumbers, JoinNumberList(texts));
}
