// SPDX-License-Identifier: MIT
#pragma once

// What the program's provider requests share: the rule of one batch at a time, the working
// folder of the current batch, the pacing of pauses, the progress the bar shows, and the end of
// all requests when the program ends. The application makes one and hands it to every window
// and operation that sends; tests make a fresh one each.

#include "engine/Pacing.h"
#include "engine/Progress.h"

#include <QObject>
#include <QString>

#include <memory>

class QTemporaryDir;

class RequestBatch : public QObject
{
    Q_OBJECT

public:
    explicit RequestBatch(QObject* parent = nullptr);
    ~RequestBatch() override;

    // Takes the one batch; false when another batch is under way or the program is ending.
    bool begin();
    // Gives the batch back.
    void end();
    bool running() const { return m_running; }

    // Makes a private working folder for the batch's replies. Raises RuntimeError when it cannot
    // be made; no request may run then.
    void prepareWorkingFolder();
    // The working folder goes, with anything left in it. Never fails.
    void removeWorkingFolder();
    // Empty while there is none.
    QString workingFolder() const;

    Pacing& pacing() { return m_pacing; }
    Progress& progress() { return m_progress; }

    // Ends every request for good: running children are killed, no request or batch starts any
    // more, every operation stops where it is, and the working folder goes.
    void shutDown();
    bool ending() const { return m_ending; }

Q_SIGNALS:
    void shuttingDown();

private:
    bool m_running = false;
    bool m_ending = false;
    std::unique_ptr<QTemporaryDir> m_folder;
    Pacing m_pacing;
    Progress m_progress;
};

// Removes the working folders that killed runs left in the temporary folder, each only once the
// process that made it is gone.
void RemoveLeftWorkingFolders();
