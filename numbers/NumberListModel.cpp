#include "NumberListModel.h"

#include "ErrorTrap.h"

int NumberListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant NumberListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_texts.size())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_texts.at(index.row());
    return QVariant();
}

QVariant NumberListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QStringLiteral("Phone Numbers With Country Codes");
    return QVariant();
}

void NumberListModel::append(const QStringList& texts)
{
    if (texts.isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(m_texts.size()), int(m_texts.size() + texts.size() - 1));
    m_texts.append(texts);
    endInsertRows();
}

void NumberListModel::setText(int row, const QString& text)
{
    m_texts[row] = text;
    Q_EMIT dataChanged(index(row), index(row));
}

void NumberListModel::setTexts(const QStringList& texts)
{
    beginResetModel();
    m_texts = texts;
    endResetModel();
}

void NumberListModel::replaceTexts(const QStringList& texts)
{
    Q_ASSERT(texts.size() == m_texts.size());
    m_texts = texts;
    if (!m_texts.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_texts.size()) - 1));
}

void NumberListModel::removeAt(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_texts.removeAt(row);
    endRemoveRows();
}

void NumberListModel::clear()
{
    setTexts(QStringList());
}

int ListItems::Count() const
{
    return m_model.rowCount();
}

int ListItems::row(int position) const
{
    if (position < 1 || position > Count())
        throw RuntimeError(QStringLiteral("Index out of bounds"));
    return position - 1;
}

QString ListItems::Text(int position) const
{
    return m_model.texts().at(row(position));
}

void ListItems::SetText(int position, const QString& text)
{
    m_model.setText(row(position), text);
}

void ListItems::Add(const QString& text)
{
    m_model.append(QStringList { text });
}

void ListItems::AddAll(const QStringList& texts)
{
    m_model.append(texts);
}

void ListItems::SetAllTexts(const QStringList& texts)
{
    m_model.replaceTexts(texts);
}

void ListItems::Remove(int position)
{
    m_model.removeAt(row(position));
}

void ListItems::Clear()
{
    m_model.clear();
}
