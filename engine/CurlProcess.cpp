// SPDX-License-Identifier: MIT
#include "engine/CurlProcess.h"

#include "engine/Platform.h"
#include "engine/ProgramFolder.h"
#include "engine/RequestBatch.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// What is kept of a child's output: a short report, never a flood.
constexpr qint64 MaxOutputBytes = 4096;
// curl runs without a window of its own.
constexpr int HiddenWindow = 0;
} // namespace

CurlProcess::CurlProcess(RequestBatch& batch, QObject* parent)
    : QObject(parent)
    , m_batch(batch)
{
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_poll.setTimerType(Qt::PreciseTimer);
    m_poll.setInterval(100);
    connect(&m_poll, &QTimer::timeout, this, &CurlProcess::showPoll);
    connect(&m_process, &QProcess::started, this, [this] {
        m_process.write(m_standardInput);
        m_process.closeWriteChannel();
        showPoll();
        m_poll.start();
    });
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
        if (m_process.bytesAvailable() > MaxOutputBytes)
            m_process.readAllStandardOutput(); // a flood is dropped; nothing that long is a report
    });
    // The wait ends the moment the child does; the poll timer only drives the caption.
    connect(&m_process, &QProcess::finished, this, &CurlProcess::ended);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Q_EMIT finished(RunStartFailure);
    });
    connect(&m_batch, &RequestBatch::shuttingDown, this, &CurlProcess::kill);
}

CurlProcess::~CurlProcess()
{
    kill();
}

void CurlProcess::start(const QString& program, const QStringList& arguments, const QByteArray& standardInput)
{
    m_polls = 0;
    m_output.clear();
    if (program.isEmpty() || m_batch.ending()) { // no request may start once the program is ending
        Q_EMIT finished(RunStartFailure);
        return;
    }
    m_standardInput = standardInput;
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    Platform::ApplyProcessSettings(m_process, HiddenWindow, m_maxFileBytes);
    m_process.start();
}

void CurlProcess::showPoll()
{
    m_batch.progress().setCaption(tr("Please wait.. %1").arg(++m_polls));
}

void CurlProcess::ended()
{
    m_poll.stop();
    m_output = m_process.readAllStandardOutput().left(MaxOutputBytes);
    m_batch.progress().setCaption(Progress::idleCaption());
    Q_EMIT finished(m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1);
}

void CurlProcess::kill()
{
    if (!isRunning())
        return;
    // No request may outlive the program: the child goes, and is reaped before its folder is removed.
    m_poll.stop();
    disconnect(&m_process, nullptr, this, nullptr);
    m_process.kill();
    m_process.waitForFinished(5000);
}

QString FindCurl()
{
    const QFileInfo beside(ProgramFolder::path() + u'/' + Platform::CurlExecutableName());
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    // Only absolute entries of the PATH: a relative one ("." or "bin") would take curl from
    // whatever folder the program was started in.
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable("PATH").split(QDir::listSeparator())) {
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    }
    return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(QStringLiteral("curl"), folders);
}
