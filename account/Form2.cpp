// SPDX-License-Identifier: MIT
#include "Form2.h"

#include "AccountTest.h"
#include "Dialogs.h"
#include "EnterPressesButtons.h"
#include "ErrorTrap.h"
#include "Guidance.h"
#include "Main.h"
#include "RequestBatch.h"
#include "Shell.h"
#include "WrappingButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include <limits>

namespace {

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* frame = MakeControl<QGroupBox>(parent, name, geometry);
    frame->setTitle(caption);
    return frame;
}

} // namespace

Form2::Form2(AccountValues& values, RequestBatch& batch, QWidget* mainWindow)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_values(values)
    , m_batch(batch)
    , m_mainWindow(mainWindow)
    , m_pointer(new PointerFeedback(this))
{
    // Told once the keystroke that found it is over, not from inside the field's own handler.
    connect(
        &m_values, &AccountValues::saveFailed, this,
        [this](const QString& reason) {
            Dialogs::message(this, tr("The account settings could not be saved: ") + reason + u'.');
        },
        Qt::QueuedConnection);
    connect(&m_values, &AccountValues::tokenPlaceChanged, this, &Form2::showTokenPlace);
    connect(&m_values, &AccountValues::tokenRead, this, &Form2::showArrivedToken);
    buildControls();
    new EnterPressesButtons(this);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, PushButton6, &QPushButton::click);
    Form_Load();
    showTokenPlace();
    CentreOnScreen(this);
    Text1->setFocus();
}

Form2::~Form2() = default;

void Form2::buildControls()
{
    setObjectName(QStringLiteral("Form2"));
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    setFont(font);

    Frame1 = MakeFrame(this, "Frame1",
        tr("A Twilio Account is required to use this software. Here are some things to read."), QRect(8, 4, 520, 180));
    PushButton2 = MakeButton(Frame1, "PushButton2", tr("Instructions"), QRect(8, 22, 248, 30));
    PushButton4 = MakeButton(Frame1, "PushButton4", tr("Video Mini-instructions"), QRect(264, 22, 248, 30));
    PushButton1 = MakeButton<WrappingButton>(Frame1, "PushButton1", Guidance::PricingCaption(), QRect(8, 56, 504, 30));
    PushButton9
        = MakeButton<WrappingButton>(Frame1, "PushButton9", Guidance::GettingStartedPage(), QRect(8, 90, 504, 30));
    PushButton11
        = MakeButton<WrappingButton>(Frame1, "PushButton11", Guidance::FreeTrialPage(), QRect(8, 124, 504, 48));

    const struct
    {
        const char* frameName;
        QString caption;
        const char* fieldName;
        const char* tipName;
        QGroupBox** frame;
        QLineEdit** field;
        QPushButton** tip;
    } rows[] = {
        { "Frame2", tr("Enter Your Twilio Account SID"), "Text1", "PushButton5", &Frame2, &Text1, &PushButton5 },
        { "Frame4", tr("Enter Your Twilio Auth Token"), "Text2", "PushButton7", &Frame4, &Text2, &PushButton7 },
        { "Frame5", tr("Enter Your Twilio Phone Number With Country Code"), "Text3", "PushButton8", &Frame5, &Text3,
            &PushButton8 },
        { "Frame3", tr("Enter Your Own Verified By Twilio Phone Number With Country Code"), "Text4", "PushButton10",
            &Frame3, &Text4, &PushButton10 },
    };
    int top = 188;
    for (const auto& row : rows) {
        *row.frame = MakeFrame(this, row.frameName, row.caption, QRect(8, top, 520, 54));
        *row.field = MakeControl<QLineEdit>(*row.frame, row.fieldName, QRect(8, 22, 462, 24));
        *row.tip = MakeButton(*row.frame, row.tipName, QStringLiteral("?"), QRect(476, 20, 36, 28));
        (*row.field)->setMaxLength(std::numeric_limits<int>::max()); // a value of any length stays whole
        // A screen reader names each field by its frame and each "?" by what it explains.
        (*row.field)->setAccessibleName(row.caption);
        (*row.tip)->setAccessibleName(tr("Help: %1").arg(row.caption));
        (*row.tip)->setAccessibleDescription(tr("Shows what to enter here, with an example."));
        (*row.field)->installEventFilter(this); // select the whole text on focus
        top += 58;
    }
    TokenPlaceLine = MakeControl<QLabel>(this, "TokenPlaceLine", QRect(8, 466, 520, 18));
    QFont quiet(QStringLiteral("Arial"), 8, QFont::Normal);
    TokenPlaceLine->setFont(quiet);
    TokenPlaceLine->setForegroundRole(QPalette::PlaceholderText);
    TokenPlaceLine->setTextInteractionFlags(Qt::TextSelectableByMouse); // the path can be copied
    TokenPlaceLine->hide();
    PushButton6 = MakeButton(this, "PushButton6", tr("Close"), QRect(8, 424, 256, 36));
    PushButton3 = MakeButton(this, "PushButton3", tr("Test Account Settings"), QRect(272, 424, 256, 36));

    const QList<QWidget*> tabOrder { Text1, PushButton5, Text2, PushButton7, Text3, PushButton8, Text4, PushButton10,
        PushButton3, PushButton6, PushButton2, PushButton4, PushButton1, PushButton9, PushButton11 };
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    for (const AccountField value :
        { AccountField::Sid, AccountField::Token, AccountField::SendingNumber, AccountField::VerifiedNumber }) {
        // Every change, typed or restored, is stored at once, untrimmed. A store that cannot be
        // written leaves the typed text in its field.
        connect(field(value), &QLineEdit::textChanged, this,
            [this, value](const QString& text) { m_values.setValue(value, text); });
    }

    const QList<std::pair<QPushButton*, void (Form2::*)()>> handlers { { PushButton1, &Form2::PushButton1_Click },
        { PushButton2, &Form2::PushButton2_Click }, { PushButton3, &Form2::PushButton3_Click },
        { PushButton4, &Form2::PushButton4_Click }, { PushButton5, &Form2::PushButton5_Click },
        { PushButton6, &Form2::PushButton6_Click }, { PushButton7, &Form2::PushButton7_Click },
        { PushButton8, &Form2::PushButton8_Click }, { PushButton9, &Form2::PushButton9_Click },
        { PushButton10, &Form2::PushButton10_Click }, { PushButton11, &Form2::PushButton11_Click } };
    for (const auto& [button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this, handler);
        // Every push button shows the hand, except the tutorial link.
        m_pointer->setRole(button, button == PushButton11 ? PointerFeedback::Role::Keep : PointerFeedback::Role::Hand);
    }
    for (QWidget* frame : QList<QWidget*> { Frame1, Frame2, Frame3, Frame4, Frame5 })
        m_pointer->setRole(frame, PointerFeedback::Role::Arrow);
    for (QWidget* text : QList<QWidget*> { Text1, Text2, Text3, Text4 })
        m_pointer->setRole(text, PointerFeedback::Role::Keep);
    m_pointer->follow();
}

void Form2::Form_Load()
{
    ErrorTrap trap(QStringLiteral("Form2.Form_Load"));
    trap.step(100, [this] { ApplyWindowStyling(this); });
    trap.step(102, [this] { setWindowIcon(ProgramIcon()); });
    trap.step(104, [this] { setWindowTitle(QStringLiteral("Quorvane")); });
    bool cursorFile = false;
    trap.step(106, [&cursorFile] { cursorFile = FileExists(HandCursorPath()); });
    if (cursorFile)
        trap.step(108, [this] { m_pointer->setHandCursor(LoadCursorFile(HandCursorPath())); });
    int line = 110;
    for (const AccountField value :
        { AccountField::Sid, AccountField::Token, AccountField::SendingNumber, AccountField::VerifiedNumber }) {
        trap.step(line, [this, value] { field(value)->setText(m_values.value(value)); });
        line += 2;
    }
}

QLineEdit* Form2::field(AccountField value) const
{
    switch (value) {
    case AccountField::Sid:
        return Text1;
    case AccountField::Token:
        return Text2;
    case AccountField::SendingNumber:
        return Text3;
    case AccountField::VerifiedNumber:
        return Text4;
    }
    return Text1;
}

void Form2::showTokenPlace()
{
    // Said only when the token is not in a keyring, quietly, below everything else: the window
    // grows by the line rather than moving any control.
    const bool inFile = m_values.tokenPlace() == AccountValues::TokenPlace::SettingsFile;
    if (inFile) {
        const QString line = tr("Your Auth Token is kept in a file only you can read: %1")
                                 .arg(SettingsStore::location(SettingsKeys::Token));
        TokenPlaceLine->setText(
            TokenPlaceLine->fontMetrics().elidedText(line, Qt::ElideMiddle, TokenPlaceLine->width()));
        TokenPlaceLine->setToolTip(line);
        TokenPlaceLine->setAccessibleName(line);
    }
    TokenPlaceLine->setVisible(inFile);
    setFixedSize(TwipsToPixels(8040), TwipsToPixels(7050) + (inFile ? 22 : 0));
}

void Form2::showArrivedToken()
{
    // The keyring answered after the window opened; what the user typed meanwhile stays.
    if (Text2->text().isEmpty()) {
        const QSignalBlocker alreadyStored(Text2);
        Text2->setText(m_values.authToken());
    }
}

void Form2::PushButton6_Click()
{
    ErrorTrap trap(QStringLiteral("Form2.PushButton6_Click"));
    trap.step(104, [this] {
        if (m_mainWindow)
            m_mainWindow->show();
    });
    trap.step(106, [this] { hide(); });
}

void Form2::closeEvent(QCloseEvent* event)
{
    // Form_Unload: the window goes (its fields with it) and the main window comes back. The
    // deletion waits until no handler of this window is still running.
    event->accept();
    deleteLater();
    if (m_mainWindow && !m_batch.ending())
        m_mainWindow->show();
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // The whole text is selected when the user enters a field (the keyboard, a click, the
        // window's first appearance), so that typing replaces the old value; a click then places
        // the cursor where it was made. Focus that comes back from a context menu or another
        // window leaves the user's selection alone, so that the menu's Cut takes just that.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool entered = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
        auto* text = qobject_cast<QLineEdit*>(watched);
        if (text && (entered || !m_entered)) {
            m_entered = true;
            text->selectAll();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form2::PushButton3_Click()
{
    // One batch of requests at a time: a press during a send or another test starts nothing.
    auto* test = new AccountTest(m_batch, m_values, this, m_pointer, m_mainWindow);
    if (!test->start())
        QApplication::beep();
}
