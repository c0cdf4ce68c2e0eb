// SPDX-License-Identifier: MIT
#pragma once

// Runs curl (or any program) with its arguments (each arrives whole, no shell) and reports its
// end, while the event loop goes on: the batch's progress caption shows "Please wait.. N" at the
// start and every 100 ms, and "Progress Bar" when the child has ended.

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

class RequestBatch;

// What a run reports when the program cannot be started.
constexpr int RunStartFailure = -2147221504 + 53;

class CurlProcess : public QObject
{
    Q_OBJECT

public:
    explicit CurlProcess(RequestBatch& batch, QObject* parent = nullptr);
    ~CurlProcess() override;

    // Starts the program; standardInput is written to it and then closed. finished() follows,
    // with RunStartFailure and the caption left alone when it cannot be started (also when the
    // program is ending), or with the exit code.
    void start(const QString& program, const QStringList& arguments, const QByteArray& standardInput = {});
    // The largest file a child may write, where the system can bound it; 0 (the default): no bound.
    void setMaxFileBytes(qint64 bytes) { m_maxFileBytes = bytes; }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // What the child wrote on its standard output (its first 4 KiB), once it has ended.
    QByteArray standardOutput() const { return m_output; }

Q_SIGNALS:
    void finished(int exitCode);

private:
    void showPoll();
    void ended();
    void kill();

    RequestBatch& m_batch;
    QProcess m_process;
    QTimer m_poll;
    QByteArray m_standardInput;
    QByteArray m_output;
    int m_polls = 0;
    qint64 m_maxFileBytes = 0;
};

// The curl to run: the one beside the program first (it is the one tested with it), then the
// first on the PATH; empty when there is none.
QString FindCurl();
