// The main window's load sequence and the end of the program.

#include "Form1.h"

#include "Desktop.h"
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
    trap.step(104, [this] { QGuiApplication::setApplicationDisplayName(ApplicationTitleFrom(windowTitle())); });
    bool cursorFile = false;
    trap.step(106, [&cursorFile] { cursorFile = FileExists(HandCursorPath()); });
    if (cursorFile)
        trap.step(108, [this] { m_pointer->setHandCursor(LoadCursorFile(HandCursorPath())); });
    trap.step(110, [this] {
        if (static_cast<int>(m_batch.pacing().uniform() * 100) + 1 == 7)
            Desktop::open(QUrl(QStringLiteral(QUORVANE_HOME_PAGE)));
    });
    trap.step(128, [this] { m_numbers->setUpColumn(); });
    trap.step(132, [this] { m_numbers->RestoreNumberList(); });
}

void Form1::applySkin()
{
    const QFileInfo skin(ProgramFolder::path() + QStringLiteral("/x/o.cjs"));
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

void Form1::Form_QueryUnload()
{
    ErrorTrap trap(QStringLiteral("Form1.Form_QueryUnload"));
    trap.step(100, [this] { m_numbers->SaveNumberList(); });
}

void Form1::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    // Form_Unload: the program ends at once, every window with it, even in the middle of a send.
    event->accept();
    if (m_account)
        m_account->hide();
    m_batch.shutDown(); // the running curl goes, no request starts after it, the working folder goes
    Q_EMIT unloaded();
}
