// SPDX-License-Identifier: MIT
#pragma once

// The owner of the program's provider requests: the working folder of the current batch, the
// resolved curl, the rule of one batch at a time, the progress caption that every curl wait
// shows, the pacing of pauses, and the end of all requests when the program ends. The
// application makes one and hands it to every window and operation that sends; tests make a
// fresh one each.

#include "Pacing.h"

#include <QObject>
#include <QString>
#include <QStringList>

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

    // Prepares the batch's files: resolves curl (beside the program first, then the PATH) and
    // makes a private working folder for the reply file. Raises RuntimeError when the folder
    // cannot be made; no request may run then.
    void WriteWorkingFiles();
    // The reply file and the working folder go. Never fails.
    void DeleteWorkingFiles();

    QString curlPath() const { return m_curlPath; }
    QString workingFolder() const;
    QString replyFilePath() const { return m_replyFilePath; }
    // The arguments of the most recent request.
    QStringList curlArguments() const { return m_curlArguments; }
    void setCurlArguments(const QStringList& arguments) { m_curlArguments = arguments; }

    // The progress caption of the current wait ("Please wait.. N", "Progress Bar").
    void showCaption(const QString& caption) { Q_EMIT captionChanged(caption); }
    // The caption of a progress bar with nothing under way, "Progress Bar" in the user's language.
    static QString idleCaption();

    Pacing& pacing() { return m_pacing; }

    // Ends every request for good: running children are killed, no request or batch starts any
    // more, every operation stops where it is, and the working folder goes.
    void shutDown();
    bool ending() const { return m_ending; }

Q_SIGNALS:
    void captionChanged(const QString& caption);
    void shuttingDown();

private:
    bool m_running = false;
    bool m_ending = false;
    QString m_curlPath;
    QString m_replyFilePath;
    QStringList m_curlArguments;
    std::unique_ptr<QTemporaryDir> m_folder;
    Pacing m_pacing;
};

// Removes the working folders that killed runs left in the temporary folder, each only once the
// process that made it is gone.
void RemoveLeftWorkingFolders();
