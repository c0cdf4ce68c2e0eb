// SPDX-License-Identifier: MIT
#include "numbers/ListItems.h"

#include "engine/ErrorTrap.h"
#include "numbers/ListFile.h"

#include <algorithm>

int ListItems::count() const
{
    return m_model.rowCount();
}

// Position 1 is row 0; with three items, position 3 gives row 2, and positions 0 or 4 throw.
int ListItems::row(int position) const
{
    if (position < 1 || position > count())
        throw RuntimeError(QStringLiteral("Index out of bounds"));
    return position - 1;
}

QString ListItems::text(int position) const
{
    return m_model.text(row(position));
}

void ListItems::setText(int position, const QString& text)
{
    m_model.setText(row(position), text);
}

void ListItems::add(const QString& text)
{
    // A single item goes through the same append, so views see one inserted row.
    m_model.append(QStringList { text });
}

void ListItems::addAll(const QStringList& texts)
{
    m_model.append(texts);
}

int ListItems::addWithinLimit(const QStringList& texts)
{
    // Example: with 999,998 items and 5 texts, room is 2, two are added and 3 returned; a full
    // list adds none and returns them all.
    const qsizetype room = std::max(0, MaxListSize - count());
    addAll(texts.mid(0, room));
    return int(std::max<qsizetype>(0, texts.size() - room));
}

void ListItems::setAllTexts(const QStringList& texts)
{
    m_model.replaceTexts(texts);
}

void ListItems::remove(int position)
{
    m_model.removeAt(row(position));
}

void ListItems::clear()
{
    m_model.clear();
}
