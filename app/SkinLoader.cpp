// SPDX-License-Identifier: MIT
#include "app/SkinLoader.h"

#include "engine/ErrorTrap.h"
#include "engine/ProgramFolder.h"
#include "ui/Shell.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace {

// Qt reports a style sheet it cannot parse only as a warning; the skin turns it into an error.
// A message handler is a plain function: this is where it finds the list of the skin being read.
QStringList* styleSheetWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

void CollectStyleSheetWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (styleSheetWarnings && message.contains(QStringLiteral("Could not parse")))
        styleSheetWarnings->append(message);
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void SkinLoader::apply(QWidget& window)
{
    const QFileInfo skin(ProgramFolder::locate(QStringLiteral("x/o.cjs")));
    if (!skin.isFile() || skin.isHidden())
        return;
    ApplyWindowStyling(&window);
    QFile file(skin.filePath());
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(file.errorString() + QStringLiteral(": ") + skin.filePath());
    const QString styleSheet = QString::fromUtf8(file.readAll());
    QStringList warnings;
    styleSheetWarnings = &warnings;
    previousHandler = qInstallMessageHandler(CollectStyleSheetWarning);
    window.setStyleSheet(styleSheet);
    window.ensurePolished();
    for (QWidget* child : window.findChildren<QWidget*>())
        child->ensurePolished();
    qInstallMessageHandler(previousHandler);
    styleSheetWarnings = nullptr;
    if (!warnings.isEmpty()) {
        window.setStyleSheet(QString());
        throw RuntimeError(QStringLiteral("The skin file is not a valid style sheet: ") + skin.filePath());
    }
}
