// SPDX-License-Identifier: MIT
// The account window's guidance: the provider's pages, the video, the instructions and the tips.

#include "Form2.h"

#include "Desktop.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "Guidance.h"
#include "Main.h"

#include <QUrl>

// The trap is named "Form2." plus the handler, so each button's steps are told apart; the address
// is built in step 100 and opened in step 102.
void Form2::openTarget(const char* handler, const QString& target, bool localFile)
{
    ErrorTrap trap(QStringLiteral("Form2.") + QString::fromLatin1(handler));
    QUrl url;
    // A local file becomes a file URL from its path; any other target is parsed as a web address.
    trap.step(100, [&] { url = localFile ? QUrl::fromLocalFile(target) : QUrl(target); });
    // A video that is not there shows nothing, as a failed shell request would.
    trap.step(102, [&] {
        if (!localFile || FileExists(target))
            Desktop::open(url);
    });
}

// The tip is shown in a message box, under a trap named for the button's handler in the same way
// as openTarget's.
void Form2::showTip(const char* handler, const QString& text)
{
    ErrorTrap trap(QStringLiteral("Form2.") + QString::fromLatin1(handler));
    trap.step(100, [&] { Dialogs::message(this, text); });
}

void Form2::PushButton1_Click()
{
    openTarget("PushButton1_Click", Guidance::PricingPage());
}

void Form2::PushButton9_Click()
{
    openTarget("PushButton9_Click", Guidance::GettingStartedPage());
}

void Form2::PushButton11_Click()
{
    openTarget("PushButton11_Click", Guidance::FreeTrialPage());
}

void Form2::PushButton4_Click()
{
    // Passed as a local file, so a video missing from the program folder is skipped without a
    // message.
    openTarget("PushButton4_Click", Guidance::VideoPath(), true);
}

void Form2::PushButton2_Click()
{
    showTip("PushButton2_Click", Guidance::InstructionsText());
}

void Form2::PushButton5_Click()
{
    // The example value is shown to the user exactly as written, inside the translatable text.
    showTip("PushButton5_Click", tr("Enter your SID such as 'AC0a1b2c3d4e5f60718293a4b5c6d7e8f9' here."));
}

void Form2::PushButton7_Click()
{
    showTip("PushButton7_Click", tr("Enter your token such as 'a0b1c2d3e4f5061728394a5b6c7d8e9f' here."));
}

void Form2::PushButton8_Click()
{
    showTip("PushButton8_Click",
        tr("Enter your Twilio number such as '+15550100123' here with Live Credentials.\r\n\r\n"
           "Use +15005550006 with Test Credentials."));
}

void Form2::PushButton10_Click()
{
    // QStringLiteral needs a string literal, so QUORVANE_SUPPORT_EMAIL must expand to one at
    // compile time.
    showTip("PushButton10_Click", tr("Email %1").arg(QStringLiteral(QUORVANE_SUPPORT_EMAIL)));
}
