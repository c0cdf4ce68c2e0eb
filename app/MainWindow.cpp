// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"
#include "BuildSettings.h"

#include "account/AccountWindow.h"
#include "app/DeliveryWindow.h"
#include "app/MessageField.h"
#include "app/SendController.h"
#include "app/SkinLoader.h"
#include "engine/ErrorTrap.h"
#include "engine/Files.h"
#include "engine/ReportLocations.h"
#include "engine/RequestBatch.h"
#include "engine/SmsSegments.h"
#include "numbers/ListItems.h"
#include "numbers/NumberListModel.h"
#include "numbers/NumberPanel.h"
#include "ui/BusyState.h"
#include "ui/CaptionProgressBar.h"
#include "ui/Desktop.h"
#include "ui/Dialogs.h"
#include "ui/EnterPressesButtons.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>

#include <utility>

MainWindow::MainWindow(RequestBatch& batch, AccountValues& values, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_batch(batch)
    , m_values(values)
    , m_busy(new BusyState(this))
    , m_pointer(new PointerFeedback(this))
{
    // Controls come first: the connections below use progressBar, and load() and items()
    // dereference m_numbers, which starts as nullptr.
    buildControls();
    new EnterPressesButtons(this);
    m_pointer->showBusyState(*m_busy);
    // Every operation's progress shows here, whichever window started it.
    connect(&m_batch.progress(), &Progress::captionChanged, progressBar, &CaptionProgressBar::setCaption);
    connect(&m_batch.progress(), &Progress::valueChanged, progressBar, &CaptionProgressBar::setValue);
    // load() restores the numbers before the row signals are connected, so the restore does not
    // trigger one cost update per row; the call below shows the cost once for the whole list.
    load();
    const NumberListModel& list = items().model();
    for (const auto change : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(&list, change, this, &MainWindow::showSendCost);
    connect(&list, &QAbstractItemModel::modelReset, this, &MainWindow::showSendCost);
    showSendCost();
    CentreOnScreen(this);
    m_numbers->setFocus(); // the list
}

MainWindow::~MainWindow()
{
    // The account window goes before the QWidget base destroys the children; a null QPointer makes
    // this a no-op.
    delete m_account;
}

ListItems& MainWindow::items()
{
    return m_numbers->items();
}

void MainWindow::buildControls()
{
    setObjectName(QStringLiteral("MainWindow"));
    setFixedSize(536, 585);
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    setFont(font);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    accountButton = MakeButton(
        this, "accountButton", tr("Getting Started / Enter Your Twilio API Information"), Twips(120, 120, 7800, 405));
    m_numbers = new NumberPanel(*m_busy, *m_pointer, this);
    messageFrame = MakeControl<QGroupBox>(this, "messageFrame", Twips(120, 4305, 7800, 3310));
    messageFrame->setTitle(tr("Message"));
    messageEdit = MakeControl<MessageField>(messageFrame, "messageEdit", Twips(240, 300, 7320, 2550));
    charactersLeftLabel = MakeControl<QLabel>(messageFrame, "charactersLeftLabel", Twips(240, 2940, 1695, 225));
    charactersLeftLabel->setText(tr("%n Characters Left", nullptr, MessageField::MaxLength));
    messageEdit->setAccessibleName(tr("Message"));
    messageEdit->setAccessibleDescription(tr("The text sent to every number, at most 960 characters."));
    // From the counter's end to the field's: room for the cost of the largest send.
    sendCostLabel = MakeControl<QLabel>(messageFrame, "sendCostLabel", Twips(2040, 2940, 5520, 225));
    sendCostLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sendButton = MakeButton(this, "sendButton", tr("Send Message"), Twips(120, 7740, 7800, 405));
    progressBar = MakeControl<CaptionProgressBar>(this, "progressBar", Twips(120, 8260, 7800, 405));
    // The controller takes the list and the field by reference, so it is built only after both
    // exist.
    m_send = new SendController(m_batch, m_values, items(), *messageEdit, *m_busy, this);
    connect(m_send, &SendController::deliveryCheckWanted, this, &MainWindow::checkDelivery);

    // The panel's own order comes first, then the five widgets here, each chained to the previous
    // one: k panel widgets give k+4 setTabOrder calls.
    const QList<QWidget*> tabOrder
        = m_numbers->tabOrder() + QList<QWidget*> { messageEdit, sendButton, progressBar, messageFrame, accountButton };
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    connect(messageEdit, &QPlainTextEdit::textChanged, this, &MainWindow::showCharactersLeft);
    connect(accountButton, &QPushButton::clicked, this, &MainWindow::openAccountSettings);
    connect(sendButton, &QPushButton::clicked, this, &MainWindow::sendMessage);

    for (QPushButton* button : { accountButton, sendButton })
        m_pointer->setRole(button, PointerFeedback::Role::Hand);
    m_pointer->setRole(messageFrame, PointerFeedback::Role::Arrow);
    m_pointer->setRole(m_numbers, PointerFeedback::Role::Arrow); // the gaps between the panel's controls
    for (QWidget* control : QList<QWidget*> { messageEdit, charactersLeftLabel, sendCostLabel, progressBar })
        m_pointer->setRole(control, PointerFeedback::Role::Keep);
    // This is called after every role is assigned, so all of them are followed.
    m_pointer->follow();
}

void MainWindow::openAccountSettings()
{
    ErrorTrap trap(ReportLocation::OpenAccountSettings);
    trap.step(100, [this] {
        // The window is created lazily and reused while it lives; once destroyed, the QPointer is
        // null and a new one is built.
        if (!m_account)
            m_account = new AccountWindow(m_values, m_batch, this);
        m_account->show();
    });
    // Hiding the main window leaves the account window standing in for it, which comeToFront
    // checks through isVisible.
    trap.step(102, [this] { hide(); });
}

void MainWindow::comeToFront()
{
    QWidget* front = m_account && m_account->isVisible() ? static_cast<QWidget*>(m_account) : this;
    // Only the minimised bit is cleared, and the window is marked active: minimised|maximised
    // becomes maximised|active.
    front->setWindowState((front->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    front->show();
    front->raise();
    front->activateWindow();
}

AccountWindow* MainWindow::accountWindow() const
{
    return m_account;
}

void MainWindow::checkDelivery(const QList<QPair<QString, QString>>& accepted)
{
    auto* window = new DeliveryWindow(m_batch, m_values, accepted, this);
    // Centres over this window: a frame centre of (400,300) and a window rect centre of (150,100)
    // give a position of (250,200).
    window->move(frameGeometry().center() - window->rect().center());
    window->show();
}

void MainWindow::sendMessage()
{
    m_send->sendMessage();
}

void MainWindow::showCharactersLeft()
{
    const QString message = messageEdit->message();
    // message() turns each line break into CR LF, so a break counts two: "Hi", a break and "there"
    // make 9, and the label shows MaxLength minus 9.
    charactersLeftLabel->setText(tr("%n Characters Left", nullptr, int(MessageField::MaxLength - message.size())));
    showSendCost();
}

void MainWindow::showSendCost()
{
    // The cost needs both the text and the number count, so both text edits and list changes call
    // this.
    sendCostLabel->setText(SendCostLabel(EstimateSegments(messageEdit->message()), items().count()));
}

void MainWindow::load()
{
    ErrorTrap trap(ReportLocation::MainWindowLoad);
    trap.step(102, [this] { SkinLoader::apply(*this); });
    trap.step(104, [this] { setWindowTitle(QStringLiteral("Quorvane")); });
    trap.step(104, [this] { setWindowIcon(ProgramIcon()); });
    trap.step(104, [this] { Dialogs::setApplicationTitle(ApplicationTitleFrom(windowTitle())); });
    bool cursorFile = false;
    // The cursor file is loaded only if the existence check said it is there.
    trap.step(106, [&cursorFile] { cursorFile = FileExists(HandCursorPath()); });
    if (cursorFile)
        trap.step(108, [this] { m_pointer->setHandCursor(LoadCursorFile(HandCursorPath())); });
    trap.step(110, [this] {
        // This opens only when the macro is non-zero and the truncated uniform()*100 plus one is
        // 7: 0.065 gives 6+1=7 and opens the page, while 0.5 gives 51 and does not.
        if (QUORVANE_HOME_PAGE_VISITS && static_cast<int>(m_batch.pacing().uniform() * 100) + 1 == 7)
            Desktop::open(QUrl(QStringLiteral(QUORVANE_HOME_PAGE)));
    });
    trap.step(128, [this] { m_numbers->setUpColumn(); });
    // The column is set up before the saved numbers are put into it.
    trap.step(132, [this] { m_numbers->restoreNumbers(); });
}

bool MainWindow::mayClose()
{
    ErrorTrap trap(ReportLocation::MainWindowClose);
    QString failure;
    // An empty string means the list was saved; otherwise it holds the reason it was not.
    trap.step(100, [&] { failure = m_numbers->saveNumbers(); });
    if (failure.isEmpty())
        return true;
    // A list that cannot be kept is not given up without asking.
    DialogAnswer answer = DialogAnswer::No;
    // No is the default, so unless this step sets Yes, the window stays open.
    trap.step(102, [&] {
        answer = Dialogs::message(this, tr("The number list could not be saved: %1. Close anyway?").arg(failure),
            MessageButtons::YesNoDefaultNo);
    });
    return answer == DialogAnswer::Yes;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Once the program has ended, for example unattended, a later close goes through without
    // saving or asking again.
    if (!m_ended && !mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

void MainWindow::endProgramUnattended()
{
    if (m_ended)
        return;
    // This saves without asking, because nobody may be there to answer; a failure goes only to
    // qWarning.
    const QString failure = m_numbers->saveNumbers();
    if (!failure.isEmpty())
        qWarning("The number list could not be saved: %s", qPrintable(failure));
    endProgram();
    // No close event runs on this path, so the window is hidden here after the program ends.
    hide();
}

void MainWindow::endProgram()
{
    // The program ends at once, every window with it, even in the middle of a send.
    if (std::exchange(m_ended, true))
        return;
    // The account window is only hidden here; the destructor deletes it.
    if (m_account)
        m_account->hide();
    m_batch.shutDown(); // the running curl goes, no request starts after it, the working folder goes
    Q_EMIT programEnded();
}
