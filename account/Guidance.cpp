// SPDX-License-Identifier: MIT
#include "Guidance.h"

#include "Main.h"

QString Guidance::InstructionsText()
{
    return QStringLiteral("1. Please go to ") + PricingCaption() + QStringLiteral("\r\r\n")
        + QStringLiteral("2. Sign up and login into your account.") + QStringLiteral("\r\n\r\n")
        + QStringLiteral(
            "3. In the Dashboard, click 'Show API Credentials' and copy and paste the 'ACCOUNT SID' and "
            "'AUTH TOKEN' into this software. The 'ACCOUNT SID' should look something like this for example:")
        + QStringLiteral("\r\r") + QStringLiteral("EE3a2a6c7b1e5f85808120b0f8f4b7f4c5") + QStringLiteral("\r\n\r\n")
        + QStringLiteral("4. Obtain your phone number and paste that into the software as well.");
}

QString Guidance::VideoPath()
{
    return ProgramFolder::locate(QStringLiteral("How To Get Twilio API Key.avi"));
}
