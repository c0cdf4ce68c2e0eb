// SPDX-License-Identifier: MIT
#include "numbers/NumberListModel.h"

#include "engine/ErrorTrap.h"
#include "numbers/ListFile.h"

int NumberListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the root has rows, one per span.
    return parent.isValid() ? 0 : int(m_spans.size());
}

QVariant NumberListModel::data(const QModelIndex& index, int role) const
{
    // Invalid indexes and rows past the end give an empty value; display and edit both show the
    // item's text.
    if (!index.isValid() || index.row() >= m_spans.size())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text(index.row());
    return QVariant();
}

QVariant NumberListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Phone Numbers With Country Codes");
    return QVariant();
}

QString NumberListModel::text(int row) const
{
    return view(row).toString();
}

QStringList NumberListModel::texts() const
{
    QStringList all;
    all.reserve(m_spans.size());
    for (int row = 0; row < m_spans.size(); ++row)
        all.append(text(row));
    return all;
}

void NumberListModel::appendRows(const std::function<void()>& add, qsizetype added)
{
    // Nothing is announced when nothing is added; otherwise the new rows, from count to
    // count+added-1, are announced around the change.
    if (added == 0)
        return;
    beginInsertRows(QModelIndex(), int(m_spans.size()), int(m_spans.size() + added - 1));
    add();
    endInsertRows();
}

void NumberListModel::append(const QStringList& texts)
{
    appendRows(
        [&] {
            m_spans.reserve(m_spans.size() + texts.size());
            for (const QString& text : texts) {
                // Each text goes to the end of the buffer and its span records where it starts and
                // how long it is.
                m_spans.append(Span { m_buffer.size(), text.size() });
                m_buffer.append(text);
                m_used += text.size();
            }
        },
        texts.size());
}

void NumberListModel::appendStored(const QString& stored)
{
    const qsizetype base = m_buffer.size();
    QList<Span> found;
    found.reserve(stored.count(u';') + 1);
    // Example: stored "a;;bc" on a buffer of 10 characters gives spans at 10 of length 1 and at 13
    // of length 2; the empty part is skipped.
    for (qsizetype from = 0; from < stored.size();) {
        qsizetype end = stored.indexOf(u';', from);
        if (end < 0)
            end = stored.size();
        if (end > from)
            found.append(Span { base + from, end - from });
        from = end + 1;
    }
    appendRows(
        [&] {
            m_buffer.append(stored); // the separators stay in the buffer, unused
            m_spans.append(found);
            for (const Span& span : found)
                m_used += span.length;
        },
        found.size());
}

QString NumberListModel::stored() const
{
    QString joined;
    // Room for every character plus one separator per item.
    joined.reserve(m_used + m_spans.size());
    for (int row = 0; row < m_spans.size(); ++row) {
        if (row > 0)
            joined.append(u';');
        joined.append(view(row));
    }
    return joined;
}

void NumberListModel::setText(int row, const QString& text)
{
    // The new text is appended rather than written over the old, whose length may differ; the old
    // characters stay unused until compaction.
    m_used += text.size() - m_spans.at(row).length;
    m_spans[row] = Span { m_buffer.size(), text.size() };
    m_buffer.append(text);
    compactWhenMostlyUnused();
    Q_EMIT dataChanged(index(row), index(row));
}

void NumberListModel::replaceTexts(const QStringList& texts)
{
    Q_ASSERT(texts.size() == m_spans.size());
    // The buffer is rebuilt from the texts alone, dropping all unused characters; the row count
    // stays the same, so only a data change is sent.
    m_buffer.clear();
    m_spans.clear();
    m_used = 0;
    for (const QString& text : texts) {
        m_spans.append(Span { m_buffer.size(), text.size() });
        m_buffer.append(text);
        m_used += text.size();
    }
    if (!m_spans.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_spans.size()) - 1));
}

void NumberListModel::removeAt(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    // The span goes but its characters stay in the buffer until a compaction.
    m_used -= m_spans.at(row).length;
    m_spans.removeAt(row);
    compactWhenMostlyUnused();
    endRemoveRows();
}

void NumberListModel::clear()
{
    beginResetModel();
    m_buffer.clear();
    m_spans.clear();
    m_used = 0;
    endResetModel();
}

void NumberListModel::compactWhenMostlyUnused()
{
    // Removed and rewritten items leave their old characters behind; once they are most of the
    // buffer, it is written anew, so it never grows beyond twice what the items hold.
    if (m_buffer.size() <= 2 * m_used + 1024)
        return;
    // Example: with 500 characters in use, a buffer of 2,100 (above 2 × 500 + 1024) gets here and
    // is rewritten, one of 2,000 does not.
    QString compact;
    compact.reserve(m_used);
    // Spans are rewritten in row order, so the new buffer holds only the items' characters,
    // without the separators appendStored left behind.
    for (Span& span : m_spans) {
        const QStringView text = QStringView(m_buffer).mid(span.start, span.length);
        span.start = compact.size();
        compact.append(text);
    }
    m_buffer = std::move(compact);
}
