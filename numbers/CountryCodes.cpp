// SPDX-License-Identifier: MIT
// The number panel's country-code operations.

#include "NumberPanel.h"

#include "Desktop.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "ListFile.h"
#include "NumberListModel.h"
#include "PhoneText.h"

#include <QUrl>

void NumberPanel::ChangeEveryNumber(
    const char* handler, const std::function<QString(const QString&, const QString&)>& change)
{
    // The trap's location is "Form1." followed by the handler's name, for example
    // "Form1.PushButton2_Click".
    ErrorTrap trap(QStringLiteral("Form1.") + QString::fromLatin1(handler));
    QString code;
    trap.step(100, [&] { code = Dialogs::input(this, tr("Enter Country Code (for example 1, +1): ")); });
    // An empty answer ends here without any message.
    if (code.isEmpty())
        return;
    // The code must be digits with at most one leading "+"; "+44" passes, "4+4" is refused and
    // nothing changes.
    if (!IsValidCountryCode(code)) {
        trap.step(110, [this] { Dialogs::message(this, tr("Country Code must be numeric with optional leading +.")); });
        return;
    }
    // An empty list is left alone and no "Done." is shown.
    if (m_items->Count() == 0)
        return;
    trap.step(114, [&] {
        QStringList changed;
        changed.reserve(m_items->Count());
        // Positions are 1-based; the changed texts all go back in one call, exactly one per item,
        // as the list requires.
        for (int position = 1; position <= m_items->Count(); ++position)
            changed.append(change(m_items->Text(position), code));
        m_items->SetAllTexts(changed);
    });
    trap.step(118, [this] { Dialogs::message(this, tr("Done.")); });
}

void NumberPanel::PushButton2_Click()
{
    // Puts the code directly in front: code "1" and "5550100" give "15550100".
    ChangeEveryNumber("PushButton2_Click", [](const QString& number, const QString& code) { return code + number; });
}

void NumberPanel::PushButton4_Click()
{
    ChangeEveryNumber("PushButton4_Click", &RemoveCountryCode);
}

void NumberPanel::PushButton5_Click()
{
    ErrorTrap trap(QStringLiteral("Form1.PushButton5_Click"));
    // Starts as No, so anything but a Yes answer leaves without opening the page.
    DialogAnswer answer = DialogAnswer::No;
    trap.step(100, [&] {
        answer = Dialogs::message(this,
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
