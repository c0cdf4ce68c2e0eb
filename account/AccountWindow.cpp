// SPDX-License-Identifier: MIT
#include "account/AccountWindow.h"
#include "BuildSettings.h"

#include "account/AccountTest.h"
#include "account/Guidance.h"
#include "engine/ErrorTrap.h"
#include "engine/Files.h"
#include "engine/ReportLocations.h"
#include "engine/RequestBatch.h"
#include "ui/Desktop.h"
#include "ui/Dialogs.h"
#include "ui/EnterPressesButtons.h"
#include "ui/Shell.h"
#include "ui/WrappingButton.h"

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
#include <QUrl>

#include <limits>

namespace {

// A titled group box placed at the given rectangle inside its parent; the frames here hold either
// the guidance buttons or one field with its help button.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* frame = MakeControl<QGroupBox>(parent, name, geometry);
    frame->setTitle(caption);
    return frame;
}

} // namespace

// The window is created without a parent, so it is top-level. The order below matters:
// buildControls connects each field to setValue before load fills the fields, so each loaded value
// passes through setValue once, and showTokenPlace then sets the first fixed size.
AccountWindow::AccountWindow(AccountValues& values, RequestBatch& batch, QWidget* mainWindow)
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
    connect(&m_values, &AccountValues::tokenPlaceChanged, this, &AccountWindow::showTokenPlace);
    connect(&m_values, &AccountValues::tokenRead, this, &AccountWindow::showArrivedToken);
    buildControls();
    new EnterPressesButtons(this);
    // Escape clicks Close, so it hides the window rather than closing it through closeEvent.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, closeButton, &QPushButton::click);
    load();
    showTokenPlace();
    CentreOnScreen(this);
    // This first focus selects the SID field's text through the event filter, since no field has
    // had the focus yet.
    sidEdit->setFocus();
}

AccountWindow::~AccountWindow() = default;

void AccountWindow::buildControls()
{
    setObjectName(QStringLiteral("AccountWindow"));
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    setFont(font);

    guidanceFrame = MakeFrame(this, "guidanceFrame",
        tr("A Twilio Account is required to use this software. Here are some things to read."), QRect(8, 4, 520, 180));
    instructionsButton = MakeButton(guidanceFrame, "instructionsButton", tr("Instructions"), QRect(8, 22, 248, 30));
    videoButton = MakeButton(guidanceFrame, "videoButton", tr("Video Mini-instructions"), QRect(264, 22, 248, 30));
    pricingButton
        = MakeButton<WrappingButton>(guidanceFrame, "pricingButton", Guidance::PricingCaption(), QRect(8, 56, 504, 30));
    gettingStartedButton = MakeButton<WrappingButton>(
        guidanceFrame, "gettingStartedButton", Guidance::GettingStartedPage(), QRect(8, 90, 504, 30));
    freeTrialButton = MakeButton<WrappingButton>(
        guidanceFrame, "freeTrialButton", Guidance::FreeTrialPage(), QRect(8, 124, 504, 48));

    // Each row names one field, its frame and its help button; the loop writes the created widgets
    // through the member pointers.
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
        { "sidFrame", tr("Enter Your Twilio Account SID"), "sidEdit", "sidHelpButton", &sidFrame, &sidEdit,
            &sidHelpButton },
        { "tokenFrame", tr("Enter Your Twilio Auth Token"), "tokenEdit", "tokenHelpButton", &tokenFrame, &tokenEdit,
            &tokenHelpButton },
        { "sendingNumberFrame", tr("Enter Your Twilio Phone Number With Country Code"), "sendingNumberEdit",
            "sendingNumberHelpButton", &sendingNumberFrame, &sendingNumberEdit, &sendingNumberHelpButton },
        { "verifiedNumberFrame", tr("Enter Your Own Verified By Twilio Phone Number With Country Code"),
            "verifiedNumberEdit", "verifiedNumberHelpButton", &verifiedNumberFrame, &verifiedNumberEdit,
            &verifiedNumberHelpButton },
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
        // Frames start at 188 and step by 58: 188, 246, 304 and 362, so the last one, 54 high,
        // ends at 416, above the Close and Test buttons at 424.
        top += 58;
    }
    // The label sits at 466, just under the buttons' bottom edge at 460, which is why showing it
    // needs the taller window that showTokenPlace sets.
    tokenPlaceLabel = MakeControl<QLabel>(this, "tokenPlaceLabel", QRect(8, 466, 520, 18));
    QFont quiet(QStringLiteral("Arial"), 8, QFont::Normal);
    tokenPlaceLabel->setFont(quiet);
    tokenPlaceLabel->setForegroundRole(QPalette::PlaceholderText);
    tokenPlaceLabel->setTextInteractionFlags(Qt::TextSelectableByMouse); // the path can be copied
    tokenPlaceLabel->hide();
    closeButton = MakeButton(this, "closeButton", tr("Close"), QRect(8, 424, 256, 36));
    testButton = MakeButton(this, "testButton", tr("Test Account Settings"), QRect(272, 424, 256, 36));

    const QList<QWidget*> tabOrder { sidEdit, sidHelpButton, tokenEdit, tokenHelpButton, sendingNumberEdit,
        sendingNumberHelpButton, verifiedNumberEdit, verifiedNumberHelpButton, testButton, closeButton,
        instructionsButton, videoButton, pricingButton, gettingStartedButton, freeTrialButton };
    // setTabOrder is called pair by pair, so Tab walks the list in order from the SID field
    // through the buttons to the free trial link.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    // textChanged fires for setText as well as for typing, which is why load stores what it shows
    // and showArrivedToken blocks the signal.
    for (const AccountField value :
        { AccountField::Sid, AccountField::Token, AccountField::SendingNumber, AccountField::VerifiedNumber }) {
        // Every change, typed or restored, is stored at once, untrimmed. A store that cannot be
        // written leaves the typed text in its field.
        connect(field(value), &QLineEdit::textChanged, this,
            [this, value](const QString& text) { m_values.setValue(value, text); });
    }

    const QList<std::pair<QPushButton*, void (AccountWindow::*)()>> handlers { { pricingButton,
                                                                                   &AccountWindow::openPricing },
        { instructionsButton, &AccountWindow::showInstructions }, { testButton, &AccountWindow::testAccountSettings },
        { videoButton, &AccountWindow::playVideo }, { sidHelpButton, &AccountWindow::explainSid },
        { closeButton, &AccountWindow::closeToMainWindow }, { tokenHelpButton, &AccountWindow::explainToken },
        { sendingNumberHelpButton, &AccountWindow::explainSendingNumber },
        { gettingStartedButton, &AccountWindow::openGettingStarted },
        { verifiedNumberHelpButton, &AccountWindow::explainVerifiedNumber },
        { freeTrialButton, &AccountWindow::openFreeTrial } };
    // Each button in the table is wired to its handler once, and its pointer role is set in the
    // same pass.
    for (const auto& [button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this, handler);
        // Every push button shows the hand, except the tutorial link.
        m_pointer->setRole(
            button, button == freeTrialButton ? PointerFeedback::Role::Keep : PointerFeedback::Role::Hand);
    }
    // Frames show the arrow and fields keep their own pointer; follow is called only after every
    // role is set.
    for (QWidget* frame :
        QList<QWidget*> { guidanceFrame, sidFrame, verifiedNumberFrame, tokenFrame, sendingNumberFrame })
        m_pointer->setRole(frame, PointerFeedback::Role::Arrow);
    for (QWidget* text : QList<QWidget*> { sidEdit, tokenEdit, sendingNumberEdit, verifiedNumberEdit })
        m_pointer->setRole(text, PointerFeedback::Role::Keep);
    m_pointer->follow();
}

void AccountWindow::load()
{
    ErrorTrap trap(ReportLocation::AccountWindowLoad);
    trap.step(100, [this] { ApplyWindowStyling(this); });
    trap.step(102, [this] { setWindowIcon(ProgramIcon()); });
    trap.step(104, [this] { setWindowTitle(QStringLiteral("Quorvane")); });
    bool cursorFile = false;
    // The hand cursor file is loaded only when it exists; otherwise the pointer's hand cursor is
    // left as it was.
    trap.step(106, [&cursorFile] { cursorFile = FileExists(HandCursorPath()); });
    if (cursorFile)
        trap.step(108, [this] { m_pointer->setHandCursor(LoadCursorFile(HandCursorPath())); });
    // The fields are filled in enum order, each as its own trap step numbered 110, 112, 114 and
    // 116.
    int line = 110;
    for (const AccountField value :
        { AccountField::Sid, AccountField::Token, AccountField::SendingNumber, AccountField::VerifiedNumber }) {
        // For the token, the value is empty until the settings file or the keyring has given it; a
        // keyring answer that comes later reaches the field through showArrivedToken.
        trap.step(line, [this, value] { field(value)->setText(m_values.value(value)); });
        line += 2;
    }
}

QLineEdit* AccountWindow::field(AccountField value) const
{
    switch (value) {
    case AccountField::Sid:
        return sidEdit;
    case AccountField::Token:
        return tokenEdit;
    case AccountField::SendingNumber:
        return sendingNumberEdit;
    case AccountField::VerifiedNumber:
        return verifiedNumberEdit;
    }
    // Reached only for a value outside the enum; the SID field is returned so callers never get
    // null.
    return sidEdit;
}

void AccountWindow::showTokenPlace()
{
    // Said only when the token is not in a keyring, quietly, below everything else: the window
    // grows by the line rather than moving any control.
    const bool inFile = m_values.tokenPlace() == AccountValues::TokenPlace::SettingsFile;
    if (inFile) {
        // The full path goes into the tooltip and the accessible name, while the label shows it
        // cut in the middle to fit its 520-pixel width.
        const QString line = tr("Your Auth Token is kept in a file only you can read: %1")
                                 .arg(SettingsStore::location(SettingsKeys::Token));
        tokenPlaceLabel->setText(
            tokenPlaceLabel->fontMetrics().elidedText(line, Qt::ElideMiddle, tokenPlaceLabel->width()));
        tokenPlaceLabel->setToolTip(line);
        tokenPlaceLabel->setAccessibleName(line);
    }
    tokenPlaceLabel->setVisible(inFile);
    // Called at construction and on every tokenPlaceChanged, so the window shrinks back when the
    // token moves into the keyring.
    setFixedSize(TwipsToPixels(8040), TwipsToPixels(7050) + (inFile ? 22 : 0));
}

void AccountWindow::showArrivedToken()
{
    // The keyring answered after the window opened; what the user typed meanwhile stays.
    if (tokenEdit->text().isEmpty()) {
        // Blocking textChanged keeps the token just read from going back through setValue, which,
        // with the token kept in the settings file, would write it to the file again.
        const QSignalBlocker alreadyStored(tokenEdit);
        tokenEdit->setText(m_values.authToken());
    }
}

void AccountWindow::closeToMainWindow()
{
    ErrorTrap trap(ReportLocation::CloseAccountWindow);
    // Close shows the main window first, then hides this one; no closeEvent runs, so the window
    // and its fields stay for the next time.
    trap.step(104, [this] {
        if (m_mainWindow)
            m_mainWindow->show();
    });
    trap.step(106, [this] { hide(); });
}

void AccountWindow::closeEvent(QCloseEvent* event)
{
    // Closed from the title bar the window goes (its fields with it) and the main window comes back. The
    // deletion waits until no handler of this window is still running.
    event->accept();
    deleteLater();
    // The main window is not shown again while the batch reports that it is ending.
    if (m_mainWindow && !m_batch.ending())
        m_mainWindow->show();
}

bool AccountWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // The whole text is selected when the user enters a field (the keyboard, a click, the
        // window's first appearance), so that typing replaces the old value; a click then places
        // the cursor where it was made. Focus that comes back from a context menu or another
        // window leaves the user's selection alone, so that the menu's Cut takes just that.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool entered = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
        auto* text = qobject_cast<QLineEdit*>(watched);
        // m_entered lets the very first focus select all even when its reason is window
        // activation, as when the window first appears; later focus from activation keeps the
        // selection.
        if (text && (entered || !m_entered)) {
            m_entered = true;
            text->selectAll();
        }
    }
    // The event is passed on and not consumed, so the field still takes the focus itself.
    return QWidget::eventFilter(watched, event);
}

void AccountWindow::testAccountSettings()
{
    // One batch of requests at a time: a press during a send or another test starts nothing.
    auto* test = new AccountTest(m_batch, m_values, this, m_pointer, m_mainWindow);
    // The test gets this window, its pointer feedback and the main window; if it cannot start it
    // deletes itself and only a beep is heard.
    if (!test->start())
        QApplication::beep();
}

void AccountWindow::openTarget(const QString& location, const QString& target, bool localFile)
{
    ErrorTrap trap(location);
    QUrl url;
    // A local file becomes a file URL; any other target is parsed as a URL as it stands.
    trap.step(100, [&] { url = localFile ? QUrl::fromLocalFile(target) : QUrl(target); });
    // A video that is not there shows nothing, as a failed shell request would.
    trap.step(102, [&] {
        if (!localFile || FileExists(target))
            Desktop::open(url);
    });
}

void AccountWindow::showTip(const QString& location, const QString& text)
{
    ErrorTrap trap(location);
    // Each tip is a message box over this window, run as one trap step under the caller's
    // location.
    trap.step(100, [&] { Dialogs::message(this, text); });
}

void AccountWindow::openPricing()
{
    // Pricing, getting started and free trial open web targets from Guidance; only the video is a
    // local file.
    openTarget(ReportLocation::OpenPricing, Guidance::PricingPage());
}

void AccountWindow::openGettingStarted()
{
    openTarget(ReportLocation::OpenGettingStarted, Guidance::GettingStartedPage());
}

void AccountWindow::openFreeTrial()
{
    openTarget(ReportLocation::OpenFreeTrial, Guidance::FreeTrialPage());
}

void AccountWindow::playVideo()
{
    openTarget(ReportLocation::PlayVideo, Guidance::VideoPath(), true);
}

void AccountWindow::showInstructions()
{
    showTip(ReportLocation::ShowInstructions, Guidance::InstructionsText());
}

void AccountWindow::explainSid()
{
    showTip(ReportLocation::ExplainSid, tr("Enter your SID such as 'AC0a1b2c3d4e5f60718293a4b5c6d7e8f9' here."));
}

void AccountWindow::explainToken()
{
    showTip(ReportLocation::ExplainToken, tr("Enter your token such as 'a0b1c2d3e4f5061728394a5b6c7d8e9f' here."));
}

void AccountWindow::explainSendingNumber()
{
    showTip(ReportLocation::ExplainSendingNumber,
        tr("Enter your Twilio number such as '+15550100123' here with Live Credentials.\r\n\r\n"
           "Use +15005550006 with Test Credentials."));
}

void AccountWindow::explainVerifiedNumber()
{
    // The verified number help shows the support address fixed at build time instead of an example
    // number.
    showTip(ReportLocation::ExplainVerifiedNumber, tr("Email %1").arg(QStringLiteral(QUORVANE_SUPPORT_EMAIL)));
}
