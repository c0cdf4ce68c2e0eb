// SPDX-License-Identifier: MIT
#pragma once

// Writes the number list to the settings store on a thread of its own: writing a list of a
// million numbers takes half a second, which the window must not wait for at every change. The
// latest list is what gets written; a list is never written over a newer one.

#include "engine/SettingsStore.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

class ListWriter;

class ListSaver : public QObject
{
    Q_OBJECT

public:
    explicit ListSaver(QObject* parent = nullptr);
    // Waits for the write under way: what was saved is on disk when the saver goes.
    ~ListSaver() override;

    // Returns at once; saved() follows once the list (or a newer one) is on disk.
    void save(const QString& stored);
    // Writes now and waits for it (closing the window): the result of this very write.
    StoreResult saveNow(const QString& stored);

Q_SIGNALS:
    void saved(const StoreResult& result);

private:
    QThread m_thread;
    ListWriter* m_writer;
};
