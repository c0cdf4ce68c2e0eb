// SPDX-License-Identifier: MIT
#include "engine/RequestBatch.h"

#include "engine/ErrorTrap.h"
#include "engine/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The name a batch's working folder gets: the prefix, the id of the process that made it and six
// random characters. Folders of earlier versions have no id: "quorvane-" and the six characters.
const QString WorkingFolderPrefix = QStringLiteral("quorvane-");
const QRegularExpression WorkingFolderName(QStringLiteral("^quorvane-(?:([0-9]{1,19})-)?[A-Za-z0-9]{6}$"));

} // namespace

RequestBatch::RequestBatch(QObject* parent)
    : QObject(parent)
{
}

RequestBatch::~RequestBatch() = default;

bool RequestBatch::begin()
{
    if (m_running || m_ending)
        return false;
    m_running = true;
    return true;
}

void RequestBatch::end()
{
    m_running = false;
}

void RequestBatch::prepareWorkingFolder()
{
    // Until the folder exists no request may run: curl would send the message and then fail to
    // keep the reply, and the retries would send it again.
    m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + u'/' + WorkingFolderPrefix
        + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"));
    if (!m_folder->isValid()) {
        const QString reason = m_folder->errorString();
        m_folder.reset();
        throw RuntimeError(reason + QStringLiteral(": ") + QDir::toNativeSeparators(QDir::tempPath()));
    }
}

void RequestBatch::removeWorkingFolder()
{
    m_folder.reset(); // removes the folder and anything left in it
}

QString RequestBatch::workingFolder() const
{
    return m_folder ? m_folder->path() : QString();
}

void RequestBatch::shutDown()
{
    if (m_ending)
        return;
    m_ending = true;
    Q_EMIT shuttingDown(); // children are killed and reaped before their folder goes
    removeWorkingFolder();
    m_running = false;
}

void RemoveLeftWorkingFolders()
{
    // A folder goes only when the process that made it is gone: another instance of the program,
    // started on other settings, may be sending right now. Only the user's own are touched.
    const QDir temp(QDir::tempPath());
    for (const QFileInfo& folder :
        temp.entryInfoList({ WorkingFolderPrefix + u'*' }, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QRegularExpressionMatch name = WorkingFolderName.match(folder.fileName());
        if (!name.hasMatch() || folder.isSymLink() || folder.ownerId() != Platform::CurrentUserId())
            continue;
        const QString maker = name.captured(1);
        if (!maker.isEmpty() && Platform::ProcessRunning(maker.toLongLong()))
            continue;
        QDir(folder.absoluteFilePath()).removeRecursively();
    }
}
