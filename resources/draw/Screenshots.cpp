// SPDX-License-Identifier: MIT
// Pictures of the two windows for the README, drawn offscreen with a few sample values:
//   screenshots <output folder>

#include "account/AccountWindow.h"
#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "engine/SettingsStore.h"
#include "numbers/NumberListModel.h"
#include "tests/support/Controls.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestProgram.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Without an argument the pictures go to the current folder.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    TestEnvironment environment; // the user's own list and account stay out of the pictures
    ScriptedDialogs dialogs;
    // The sample numbers are written in several formats and stored as one ";"-separated value, the
    // form the number list restores from.
    SettingsStore::write(SettingsKeys::PhoneNumbers,
        QStringLiteral("+15550100199;+1 (555) 010-0142;+44 20 7946 0958;+61 2 5550 1234;+15005550006"));
    SettingsStore::write(SettingsKeys::Sid, QStringLiteral("AC0a1b2c3d4e5f60718293a4b5c6d7e8f9"));
    SettingsStore::write(SettingsKeys::Token, QStringLiteral("a0b1c2d3e4f5061728394a5b6c7d8e9f"));
    SettingsStore::write(SettingsKeys::SendingNumber, QStringLiteral("+15005550006"));
    SettingsStore::write(SettingsKeys::VerifiedNumber, QStringLiteral("+1 (555) 010-0199"));

    TestProgram program; // the middle of the random draws: no home-page visit
    MainWindow& main = program.window;
    // The window must be shown and exposed before grab() can draw it; if it never shows, the
    // program ends with 1 and saves no pictures.
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    Find<MessageField>(&main, "messageEdit")
        ->setPlainText(QStringLiteral("Hello from the Corner Bakery!\nOur holiday opening hours: 7 am to 2 pm, "
                                      "Monday to Saturday. Reply STOP to opt out."));
    // Lets the new message text reach the layout and repaint before the window is drawn.
    QApplication::processEvents();
    main.grab().save(folder + QStringLiteral("/main-window.png"));

    // Clicking the button is what opens the account window, which the main window then hands out
    // through accountWindow().
    Find<QPushButton>(&main, "accountButton")->click();
    AccountWindow* account = main.accountWindow();
    if (!QTest::qWaitForWindowExposed(account))
        return 1;
    // Clears any selection in the token field, so the picture shows no highlighted text.
    Find<QLineEdit>(account, "tokenEdit")->deselect();
    QApplication::processEvents();
    account->grab().save(folder + QStringLiteral("/account-window.png"));
    return 0;
}
