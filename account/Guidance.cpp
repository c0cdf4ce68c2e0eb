// SPDX-License-Identifier: MIT
#include "account/Guidance.h"

#include "engine/ProgramFolder.h"

#include <QCoreApplication>

// Step 1 fills %1 with PricingCaption, the pricing address with its trailing slash. The example
// SID is a fixed literal outside translation, so it reads the same in every language.
QString Guidance::InstructionsText()
{
    // Each step a text of its own; the line breaks between them are the window's, not the language's.
    return QCoreApplication::translate("Guidance", "1. Please go to %1").arg(PricingCaption())
        + QStringLiteral("\r\r\n") + QCoreApplication::translate("Guidance", "2. Sign up and login into your account.")
        + QStringLiteral("\r\n\r\n")
        + QCoreApplication::translate("Guidance",
            "3. In the Dashboard, click 'Show API Credentials' and copy and paste the 'ACCOUNT SID' and "
            "'AUTH TOKEN' into this software. The 'ACCOUNT SID' should look something like this for example:")
        + QStringLiteral("\r\r") + QStringLiteral("EE3a2a6c7b1e5f85808120b0f8f4b7f4c5") + QStringLiteral("\r\n\r\n")
        + QCoreApplication::translate(
            "Guidance", "4. Obtain your phone number and paste that into the software as well.");
}

// Only the file's name is given here; ProgramFolder::locate turns it into a path, and the caller
// checks that the file exists before opening it.
QString Guidance::VideoPath()
{
    return ProgramFolder::locate(QStringLiteral("How To Get Twilio API Key.avi"));
}
