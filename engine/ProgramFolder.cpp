// SPDX-License-Identifier: MIT
#include "engine/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Set by tests only: where the program's optional files are looked for instead.
QString programFolderOverride;

} // namespace

QString ProgramFolder::path()
{
    return programFolderOverride.isEmpty() ? QCoreApplication::applicationDirPath() : programFolderOverride;
}

void ProgramFolder::setPath(const QString& folder)
{
    programFolderOverride = folder;
}

QString ProgramFolder::locate(const QString& relative)
{
    const QString beside = path() + u'/' + relative;
    if (QFileInfo::exists(beside))
        return beside;
    const QString found = QStandardPaths::locate(QStandardPaths::AppDataLocation, relative);
    return found.isEmpty() ? beside : found;
}
