// SPDX-License-Identifier: MIT
#pragma once

#include "numbers/NumberListModel.h"

#include <QString>
#include <QStringList>

// The list's operations by 1-based position, as every part of the program addresses it.
// A position outside the list raises RuntimeError("Index out of bounds").
class ListItems
{
public:
    explicit ListItems(NumberListModel& model)
        : m_model(model)
    {
    }

    int count() const;
    QString text(int position) const;
    void setText(int position, const QString& text);
    void add(const QString& text);
    void addAll(const QStringList& texts); // one change for many items
    // Adds as many as the list's limit leaves room for; returns how many did not fit.
    int addWithinLimit(const QStringList& texts);
    void setAllTexts(const QStringList& texts); // as many texts as items, in place
    void remove(int position);
    void clear();

    NumberListModel& model() const { return m_model; }

private:
    int row(int position) const;
    NumberListModel& m_model;
};
