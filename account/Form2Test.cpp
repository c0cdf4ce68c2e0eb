// "Test Account Settings": one real message from the sending number to the user's own number.

#include "Form2.h"

#include "CurlFunctions.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "Main.h"
#include "PhoneText.h"
#include "SendRun.h"

#include <QApplication>
#include <QLineEdit>

void Form2::PushButton3_Click()
{
    // One batch of requests at a time: a press during a send or another test starts nothing.
    BatchGuard batch;
    if (!batch.acquired()) {
        QApplication::beep();
        return;
    }
    ErrorTrap trap(QStringLiteral("Form2.PushButton3_Click"));
    trap.step(100, [this] { m_pointer->setPointer(Pointer::Busy); });
    trap.step(102, [] { WriteWorkingFiles(); });
    QString reply;
    trap.step(104, [this, &reply] {
        const QString recipient = NormalizeNumber(TrimSpaces(Text4->text()));
        reply = ReadCurl(recipient, QStringLiteral("Test Account Settings"));
    });
    trap.step(106, [] { DeleteWorkingFiles(); });
    QString reason;
    trap.step(108, [&] { reason = Undelivered(reply); });
    if (!reason.isEmpty()) {
        trap.step(112, [&] {
            Dialogs::message(this,
                QStringLiteral("Test failed.\r\n\r\nTwilio Account SID, Auth Token and/or Phone Number are incorrect. "
                               "Please check your settings.\r\n")
                    + reason);
        });
    } else {
        trap.step(114, [this] { Dialogs::message(this, QStringLiteral("Test successful.")); });
    }
    trap.step(116, [this] { m_pointer->setPointer(Pointer::Default); });
}
