// SPDX-License-Identifier: MIT
#pragma once

// What the account window tells a user who has no provider account yet.

#include <QString>

namespace Guidance {
// The provider's public web site.
inline const QString WebSite = QStringLiteral("https://www.twilio.com");

inline QString PricingCaption()
{
    return WebSite + QStringLiteral("/sms/pricing/");
}
inline QString PricingPage()
{
    return WebSite + QStringLiteral("/sms/pricing");
}
inline QString GettingStartedPage()
{
    return WebSite + QStringLiteral("/console/phone-numbers/getting-started");
}
inline QString FreeTrialPage()
{
    return WebSite
        + QStringLiteral("/docs/usage/tutorials/how-to-use-your-free-trial-account#get-your-first-twilio-phone-number");
}

QString InstructionsText();
QString VideoPath();
} // namespace Guidance
