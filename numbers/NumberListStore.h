// SPDX-License-Identifier: MIT
#pragma once

// The number list in the settings store: the item texts in order, joined with ";".

#include <QString>
#include <QStringList>

class ListItems;

// The stored value's items: split at every ";", empty parts skipped, texts kept exactly.
QStringList SplitStoredList(const QString& stored);

// Adds the stored numbers to the (empty) list.
void RestoreNumberList(ListItems& items);
