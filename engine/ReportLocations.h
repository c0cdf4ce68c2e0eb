// SPDX-License-Identifier: MIT
#pragma once

// Where an error report says a failure happened ("in Quorvane2021/08/31.Form1.PushButton17_Click
// at line 124"). Support has always read these names in the reports users send, so they stay as
// they are whatever the code that runs is called: each operation takes its name from here.

#include <QString>

namespace ReportLocation {
// The main window.
inline const QString MainWindowLoad = QStringLiteral("Form1.Form_Load");
inline const QString MainWindowClose = QStringLiteral("Form1.Form_QueryUnload");
inline const QString OpenAccountSettings = QStringLiteral("Form1.PushButton9_Click");
inline const QString SendMessage = QStringLiteral("Form1.PushButton17_Click");
inline const QString CheckDelivery = QStringLiteral("Form1.CheckDelivery");
// The number list's buttons.
inline const QString AddNumbers = QStringLiteral("Form1.PushButton6_Click");
inline const QString LoadNumbersFromFiles = QStringLiteral("Form1.PushButton3_Click");
inline const QString AddCountryCode = QStringLiteral("Form1.PushButton2_Click");
inline const QString RemoveCountryCodeFromAll = QStringLiteral("Form1.PushButton4_Click");
inline const QString ClearList = QStringLiteral("Form1.PushButton1_Click");
inline const QString LoadSampleNumbers = QStringLiteral("Form1.PushButton8_Click");
inline const QString ShowCountryCodes = QStringLiteral("Form1.PushButton5_Click");
// The account settings window.
inline const QString AccountWindowLoad = QStringLiteral("Form2.Form_Load");
inline const QString CloseAccountWindow = QStringLiteral("Form2.PushButton6_Click");
inline const QString TestAccountSettings = QStringLiteral("Form2.PushButton3_Click");
inline const QString OpenPricing = QStringLiteral("Form2.PushButton1_Click");
inline const QString ShowInstructions = QStringLiteral("Form2.PushButton2_Click");
inline const QString PlayVideo = QStringLiteral("Form2.PushButton4_Click");
inline const QString OpenGettingStarted = QStringLiteral("Form2.PushButton9_Click");
inline const QString OpenFreeTrial = QStringLiteral("Form2.PushButton11_Click");
inline const QString ExplainSid = QStringLiteral("Form2.PushButton5_Click");
inline const QString ExplainToken = QStringLiteral("Form2.PushButton7_Click");
inline const QString ExplainSendingNumber = QStringLiteral("Form2.PushButton8_Click");
inline const QString ExplainVerifiedNumber = QStringLiteral("Form2.PushButton10_Click");
// The engine.
inline const QString ProviderRequest = QStringLiteral("CurlFunctions.ReadCurl");
inline const QString ReadReply = QStringLiteral("PhoneText.Undelivered");
inline const QString RemoveCountryCode = QStringLiteral("PhoneText.RemoveCountryCode");
} // namespace ReportLocation
