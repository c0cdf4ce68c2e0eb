// SPDX-License-Identifier: MIT
// The main window's load sequence and the end of the program.

#include "Form1.h"

#include "Desktop.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "Form2.h"
#include "Main.h"
#include "NumberPanel.h"
#include "RequestBatch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace {

// Qt reports a style sheet it cannot parse only as a warning; the skin step turns it into an error.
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

void Form1::Form_Load()
{
    ErrorTrap trap(QStringLiteral("Form1.Form_Load"));
    trap.step(102, [this] { applySkin(); });
    trap.step(104, [this] { setWindowTitle(QStringLiteral("Quorvane")); });
    trap.step(104, [this] { setWindowIcon(ProgramIcon()); });
    trap.step(104, [this] { Dialogs::setApplicationTitle(ApplicationTitleFrom(windowTitle())); });
    bool cursorFile = false;
    trap.step(106, [&cursorFile] { cursorFile = FileExists(HandCursorPath()); });
    if (cursorFile)
        trap.step(108, [this] { m_pointer->setHandCursor(LoadCursorFile(HandCursorPath())); });
    trap.step(110, [this] {
        if (QUORVANE_HOME_PAGE_VISITS && static_cast<int>(m_batch.pacing().uniform() * 100) + 1 == 7)
            Desktop::open(QUrl(QStringLiteral(QUORVANE_HOME_PAGE)));
    });
    trap.step(128, [this] { m_numbers->setUpColumn(); });
    trap.step(132, [this] { m_numbers->RestoreNumberList(); });
}

void Form1::applySkin()
{
    const QFileInfo skin(ProgramFolder::locate(QStringLiteral("x/o.cjs")));
    if (!skin.isFile() || skin.isHidden())
        return;
    ApplyWindowStyling(this);
    QFile file(skin.filePath());
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(file.errorString() + QStringLiteral(": ") + skin.filePath());
    const QString styleSheet = QString::fromUtf8(file.readAll());
    QStringList warnings;
    styleSheetWarnings = &warnings;
    previousHandler = qInstallMessageHandler(CollectStyleSheetWarning);
    setStyleSheet(styleSheet);
    ensurePolished();
    for (QWidget* child : findChildren<QWidget*>())
        child->ensurePolished();
    qInstallMessageHandler(previousHandler);
    styleSheetWarnings = nullptr;
    if (!warnings.isEmpty()) {
        setStyleSheet(QString());
        throw RuntimeError(QStringLiteral("The skin file is not a valid style sheet: ") + skin.filePath());
    }
}

bool Form1::Form_QueryUnload()
{
    ErrorTrap trap(QStringLiteral("Form1.Form_QueryUnload"));
    QString failure;
    trap.step(100, [&] { failure = m_numbers->SaveNumberList(); });
    if (failure.isEmpty())
        return true;
    // A list that cannot be kept is not given up without asking.
    DialogAnswer answer = DialogAnswer::No;
    trap.step(102, [&] {
        answer = Dialogs::message(this, tr("The number list could not be saved: %1. Close anyway?").arg(failure),
            MessageButtons::YesNoDefaultNo);
    });
    return answer == DialogAnswer::Yes;
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded && !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    Form_Unload();
}

void Form1::unloadUnattended()
{
    if (m_unloaded)
        return;
    const QString failure = m_numbers->SaveNumberList();
    if (!failure.isEmpty())
        qWarning("The number list could not be saved: %s", qPrintable(failure));
    Form_Unload();
    hide();
}

void Form1::Form_Unload()
{
    // The program ends at once, every window with it, even in the middle of a send.
    if (std::exchange(m_unloaded, true))
        return;
    if (m_account)
        m_account->hide();
    m_batch.shutDown(); // the running curl goes, no request starts after it, the working folder goes
    Q_EMIT unloaded();
}
