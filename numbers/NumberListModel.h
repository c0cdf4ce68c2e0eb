// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

#include <functional>

// The recipients shown in the main window's list, in order. The texts live side by side in one
// buffer, each item a span of it, so that a list of 100,000 numbers is restored without 100,000
// allocations and costs little more than its characters.
class NumberListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString text(int row) const;
    QStringList texts() const;
    void append(const QStringList& texts);
    // Appends the items of a stored list value: split at every ";", empty parts skipped.
    void appendStored(const QString& stored);
    // The list as it is stored: every item, joined with ";".
    QString stored() const;
    void setText(int row, const QString& text);
    // Every row's text at once, in place: one change for the whole list.
    void replaceTexts(const QStringList& texts);
    void removeAt(int row);
    void clear();

private:
    struct Span
    {
        qsizetype start;
        qsizetype length;
    };
    QStringView view(int row) const { return QStringView(m_buffer).mid(m_spans.at(row).start, m_spans.at(row).length); }
    void appendRows(const std::function<void()>& add, qsizetype added);
    void compactWhenMostlyUnused();

    QString m_buffer;
    QList<Span> m_spans;
    qsizetype m_used = 0; // characters of the buffer that some item still shows
};
