// SPDX-License-Identifier: MIT
#include "numbers/CountryCodeAction.h"

#include "engine/ErrorTrap.h"
#include "engine/PhoneNumbers.h"
#include "engine/ReportLocations.h"
#include "numbers/ListFile.h"
#include "numbers/ListItems.h"
#include "numbers/NumberListModel.h"
#include "ui/Desktop.h"
#include "ui/Dialogs.h"

#include <QUrl>
#include <QWidget>

// The panel becomes the QObject parent, so the action is deleted with it; the items are held by
// reference and must outlive the action.
CountryCodeAction::CountryCodeAction(ListItems& items, QWidget* panel)
    : QObject(panel)
    , m_items(items)
    , m_panel(panel)
{
}

void CountryCodeAction::changeEveryNumber(
    const QString& location, const std::function<QString(const QString&, const QString&)>& change)
{
    ErrorTrap trap(location);
    QString code;
    trap.step(100, [&] { code = Dialogs::input(m_panel, tr("Enter Country Code (for example 1, +1): ")); });
    // An empty answer ends the action without any message.
    if (code.isEmpty())
        return;
    // For example "+1" and "44" pass, while "1+" or "+-1" are refused with a message and nothing
    // changes.
    if (!IsValidCountryCode(code)) {
        trap.step(
            110, [this] { Dialogs::message(m_panel, tr("Country Code must be numeric with optional leading +.")); });
        return;
    }
    // With an empty list nothing is changed and "Done." is not shown.
    if (m_items.count() == 0)
        return;
    trap.step(114, [&] {
        QStringList changed;
        changed.reserve(m_items.count());
        // Positions run from 1 to count, as ListItems numbers them; with addToAll and code "+1",
        // "5550100" becomes "+15550100".
        for (int position = 1; position <= m_items.count(); ++position)
            changed.append(change(m_items.text(position), code));
        // One new text per item replaces them all in one call, so views get a single change for
        // the whole list.
        m_items.setAllTexts(changed);
    });
    trap.step(118, [this] { Dialogs::message(m_panel, tr("Done.")); });
}

void CountryCodeAction::addToAll()
{
    // The code is put straight in front with no separator, so a number that already has one gets a
    // second.
    changeEveryNumber(
        ReportLocation::AddCountryCode, [](const QString& number, const QString& code) { return code + number; });
}

void CountryCodeAction::removeFromAll()
{
    changeEveryNumber(ReportLocation::RemoveCountryCodeFromAll, &RemoveCountryCode);
}

void CountryCodeAction::showCodes()
{
    ErrorTrap trap(ReportLocation::ShowCountryCodes);
    DialogAnswer answer = DialogAnswer::No;
    trap.step(100, [&] {
        answer = Dialogs::message(m_panel,
            tr("If you are sending a text message to US or Canada, put a +1 in front of the number.\r\n\r\n"
               "Would you like to see numbers for other country codes?"),
            MessageButtons::YesNo);
    });
    if (answer != DialogAnswer::Yes)
        return;
    trap.step(104, [] {
        Desktop::open(QUrl(QStringLiteral(
            "http://en.wikipedia.org/wiki/List_of_country_calling_codes#Zone_1:_North_American_Numbering_Plan_Area")));
    });
}
