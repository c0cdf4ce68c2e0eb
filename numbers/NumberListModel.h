#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The recipients shown in the main window's list, in order. Holds plain texts, so a list of
// 100,000 numbers costs little more than the texts themselves.
class NumberListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QStringList& texts() const { return m_texts; }
    void append(const QStringList& texts);
    void setText(int row, const QString& text);
    void setTexts(const QStringList& texts);
    // Every row's text at once, in place: one change for the whole list.
    void replaceTexts(const QStringList& texts);
    void removeAt(int row);
    void clear();

private:
    QStringList m_texts;
};

// The list's operations by 1-based position, as every part of the program addresses it.
// A position outside the list raises RuntimeError("Index out of bounds").
class ListItems
{
public:
    explicit ListItems(NumberListModel& model)
        : m_model(model)
    {
    }

    int Count() const;
    QString Text(int position) const;
    void SetText(int position, const QString& text);
    void Add(const QString& text);
    void AddAll(const QStringList& texts); // one change for many items
    void SetAllTexts(const QStringList& texts); // as many texts as items, in place
    void Remove(int position);
    void Clear();

private:
    int row(int position) const;
    NumberListModel& m_model;
};
