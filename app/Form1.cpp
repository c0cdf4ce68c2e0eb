// SPDX-License-Identifier: MIT
#include "Form1.h"

#include "BusyState.h"
#include "CaptionProgressBar.h"
#include "DeliveryWindow.h"
#include "EnterPressesButtons.h"
#include "ErrorTrap.h"
#include "Form2.h"
#include "MessageField.h"
#include "NumberListModel.h"
#include "NumberPanel.h"
#include "RequestBatch.h"
#include "SendJournal.h"
#include "SendRun.h"
#include "SmsSegments.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

// The flags list no maximise button, and buildControls fixes the size, so the window keeps one
// shape.
Form1::Form1(RequestBatch& batch, AccountValues& values, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_batch(batch)
    , m_values(values)
    , m_busy(new BusyState(this))
    , m_pointer(new PointerFeedback(this))
{
    // Controls come first: the connection below needs ProgressBar1, and Form_Load and items()
    // dereference m_numbers, which starts as nullptr.
    buildControls();
    new EnterPressesButtons(this);
    m_pointer->showBusyState(*m_busy);
    // Every wait for curl shows its counter here, whichever window started the request.
    connect(&m_batch, &RequestBatch::captionChanged, ProgressBar1, &CaptionProgressBar::setCaption);
    // The list is restored here, before the row signals are connected, so restoring does not
    // recompute the cost once per row; the single call after the connections covers it.
    Form_Load();
    const NumberListModel& list = items().model();
    // The cost label depends on the number count as well as the text, so each change to the list's
    // rows reruns it.
    for (const auto change : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(&list, change, this, &Form1::showSendCost);
    connect(&list, &QAbstractItemModel::modelReset, this, &Form1::showSendCost);
    showSendCost();
    CentreOnScreen(this);
    m_numbers->ListView1->setFocus();
}

Form1::~Form1()
{
    // The account window is deleted before the QWidget base destroys the children; if it is
    // already gone, the QPointer is null and the delete does nothing.
    delete m_account;
}

ListItems& Form1::items()
{
    return m_numbers->items();
}

bool Form1::isBusy() const
{
    return m_busy->isBusy();
}

void Form1::buildControls()
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(536, 585);
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    setFont(font);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    PushButton9 = MakeButton(
        this, "PushButton9", tr("Getting Started / Enter Your Twilio API Information"), Twips(120, 120, 7800, 405));
    m_numbers = new NumberPanel(*m_busy, *m_pointer, this);
    Frame2 = MakeControl<QGroupBox>(this, "Frame2", Twips(120, 4305, 7800, 3310));
    Frame2->setTitle(tr("Message"));
    Text5 = MakeControl<MessageField>(Frame2, "Text5", Twips(240, 300, 7320, 2550));
    lblLabels5 = MakeControl<QLabel>(Frame2, "lblLabels5", Twips(240, 2940, 1695, 225));
    lblLabels5->setText(tr("%n Characters Left", nullptr, MessageField::MaxLength));
    Text5->setAccessibleName(tr("Message"));
    Text5->setAccessibleDescription(tr("The text sent to every number, at most 960 characters."));
    // From the counter's end to the field's: room for the cost of the largest send.
    lblSegments = MakeControl<QLabel>(Frame2, "lblSegments", Twips(2040, 2940, 5520, 225));
    lblSegments->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PushButton17 = MakeButton(this, "PushButton17", tr("Send Message"), Twips(120, 7740, 7800, 405));
    ProgressBar1 = MakeControl<CaptionProgressBar>(this, "ProgressBar1", Twips(120, 8260, 7800, 405));

    const NumberPanel& numbers = *m_numbers;
    const QList<QWidget*> tabOrder { numbers.ListView1, numbers.PushButton6, numbers.PushButton3, numbers.PushButton2,
        numbers.PushButton4, numbers.PushButton1, numbers.PushButton8, numbers.PushButton5, Text5, PushButton17,
        ProgressBar1, Frame2, PushButton9 };
    // Each widget is chained to the one before it: 13 widgets make 12 calls, from ListView1 to
    // PushButton6 through to Frame2 to PushButton9.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    connect(Text5, &QPlainTextEdit::textChanged, this, &Form1::Text5_Change);
    connect(PushButton9, &QPushButton::clicked, this, &Form1::PushButton9_Click);
    connect(PushButton17, &QPushButton::clicked, this, &Form1::PushButton17_Click);

    for (QPushButton* button : { PushButton9, PushButton17 })
        m_pointer->setRole(button, PointerFeedback::Role::Hand);
    m_pointer->setRole(Frame2, PointerFeedback::Role::Arrow);
    m_pointer->setRole(m_numbers, PointerFeedback::Role::Arrow); // the gaps between the panel's controls
    for (QWidget* control : QList<QWidget*> { Text5, lblLabels5, lblSegments, ProgressBar1 })
        m_pointer->setRole(control, PointerFeedback::Role::Keep);
    // This runs after every role is set, so the pointer follows the full set of roles.
    m_pointer->follow();
}

void Form1::PushButton9_Click()
{
    ErrorTrap trap(QStringLiteral("Form1.PushButton9_Click"));
    // The account window is created only when none exists; the QPointer turns null once it is
    // destroyed, so a later press builds a new one.
    trap.step(100, [this] {
        if (!m_account)
            m_account = new Form2(m_values, m_batch, this);
        m_account->show();
    });
    // The main window hides, and the account window stands in for it; comeToFront relies on that.
    trap.step(102, [this] { hide(); });
}

void Form1::comeToFront()
{
    QWidget* front = m_account && m_account->isVisible() ? static_cast<QWidget*>(m_account) : this;
    // Only the minimised bit is cleared, and active is added: minimised|maximised becomes
    // maximised|active.
    front->setWindowState((front->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    front->show();
    front->raise();
    front->activateWindow();
}

Form2* Form1::accountWindow() const
{
    return m_account;
}

void Form1::checkDelivery(const QList<QPair<QString, QString>>& accepted)
{
    auto* window = new DeliveryWindow(m_batch, m_values, accepted, this);
    // This centres the new window on this one: a frame centre of (400,300) and a window rect
    // centre of (150,100) move it to (250,200).
    window->move(frameGeometry().center() - window->rect().center());
    window->show();
}
