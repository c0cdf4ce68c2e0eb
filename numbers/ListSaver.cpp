// SPDX-License-Identifier: MIT
#include "numbers/ListSaver.h"

#include <optional>

// Lives on the saver's thread; takes the latest list handed over and writes it.
class ListWriter : public QObject
{
    Q_OBJECT

public:
    // Hands over a list; true when no write was waiting yet (one must be started).
    bool hand(const QString& stored)
    {
        QMutexLocker lock(&m_mutex);
        const bool idle = !m_pending.has_value();
        m_pending = stored;
        return idle;
    }

    // Writes the list handed over last, if any is still waiting.
    StoreResult writePending()
    {
        std::optional<QString> stored;
        {
            QMutexLocker lock(&m_mutex);
            stored.swap(m_pending);
        }
        if (!stored)
            return m_last;
        if (m_written == stored) // already on disk (closing right after a change)
            return m_last;
        m_last = SettingsStore::write(SettingsKeys::PhoneNumbers, *stored);
        m_written = m_last ? stored : std::nullopt;
        Q_EMIT written(m_last);
        return m_last;
    }

Q_SIGNALS:
    void written(const StoreResult& result);

private:
    QMutex m_mutex;
    std::optional<QString> m_pending;
    StoreResult m_last;
    std::optional<QString> m_written; // what the last write that worked put on disk
};

ListSaver::ListSaver(QObject* parent)
    : QObject(parent)
    , m_writer(new ListWriter)
{
    qRegisterMetaType<StoreResult>();
    m_writer->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
    connect(m_writer, &ListWriter::written, this, &ListSaver::saved); // back on this object's thread
    m_thread.start();
}

ListSaver::~ListSaver()
{
    // A thread's loop may end before the write it was last asked for has run (Windows' does): the
    // list handed over last is written first, on the writer's thread, and only then does it end.
    QMetaObject::invokeMethod(m_writer, &ListWriter::writePending, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void ListSaver::save(const QString& stored)
{
    if (m_writer->hand(stored))
        QMetaObject::invokeMethod(m_writer, &ListWriter::writePending, Qt::QueuedConnection);
}

StoreResult ListSaver::saveNow(const QString& stored)
{
    m_writer->hand(stored);
    StoreResult result;
    QMetaObject::invokeMethod(
        m_writer, [this, &result] { result = m_writer->writePending(); }, Qt::BlockingQueuedConnection);
    return result;
}

#include "ListSaver.moc"
