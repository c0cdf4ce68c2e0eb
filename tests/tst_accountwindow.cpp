// SPDX-License-Identifier: MIT
#include "account/AccountWindow.h"
#include "app/MainWindow.h"
#include "engine/SettingsStore.h"
#include "tests/support/Controls.h"
#include "tests/support/MouseMoves.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestAccount.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

// The account window itself: its controls and frame, the focus, the names a screen reader says,
// the pointer, a field's text selected as it is entered and cut from its menu, and its closing,
// alone or with the main window.
class AccountWindowTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private Q_SLOTS:
    // init and cleanup run around every test function and every data row, so each row starts with
    // a fresh program and window, and is checked afterwards under the flags given to endFixture.
    void init() { startFixture(Provider | OwnProgramFolder | Program | ShownWindow); }
    void cleanup() { endFixture(NothingLeftInTemp | AccountWindowGone); }

    // Each row pairs an object name with its exact caption. Frames carry it as their group-box
    // title and buttons as their text. The link buttons show the full address, and the pricing one
    // keeps a trailing slash.
    void layoutAndCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("guidanceFrame")
            << "guidanceFrame"
            << "A Twilio Account is required to use this software. Here are some things to read.";
        QTest::newRow("sidFrame") << "sidFrame"
                                  << "Enter Your Twilio Account SID";
        QTest::newRow("tokenFrame") << "tokenFrame"
                                    << "Enter Your Twilio Auth Token";
        QTest::newRow("sendingNumberFrame") << "sendingNumberFrame"
                                            << "Enter Your Twilio Phone Number With Country Code";
        QTest::newRow("verifiedNumberFrame") << "verifiedNumberFrame"
                                             << "Enter Your Own Verified By Twilio Phone Number With Country Code";
        QTest::newRow("instructionsButton") << "instructionsButton"
                                            << "Instructions";
        QTest::newRow("videoButton") << "videoButton"
                                     << "Video Mini-instructions";
        QTest::newRow("pricingButton") << "pricingButton"
                                       << "https://www.twilio.com/sms/pricing/";
        QTest::newRow("gettingStartedButton") << "gettingStartedButton"
                                              << "https://www.twilio.com/console/phone-numbers/getting-started";
        QTest::newRow("freeTrialButton")
            << "freeTrialButton"
            << "https://www.twilio.com/docs/usage/tutorials/how-to-use-your-free-trial-account"
               "#get-your-first-twilio-phone-number";
        QTest::newRow("sidHelpButton") << "sidHelpButton"
                                       << "?";
        QTest::newRow("tokenHelpButton") << "tokenHelpButton"
                                         << "?";
        QTest::newRow("sendingNumberHelpButton") << "sendingNumberHelpButton"
                                                 << "?";
        QTest::newRow("verifiedNumberHelpButton") << "verifiedNumberHelpButton"
                                                  << "?";
        QTest::newRow("closeButton") << "closeButton"
                                     << "Close";
        QTest::newRow("testButton") << "testButton"
                                    << "Test Account Settings";
    }

    // Any control that is not a QGroupBox is taken as a QPushButton, so every row must name one of
    // these two types, or the cast gives null.
    void layoutAndCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        AccountWindow& window = openAccountWindow();
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY(control);
        if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            QCOMPARE(frame->title(), caption);
            // Frames use a 9-point bold font and buttons an 11.25-point bold one, compared
            // exactly.
            QCOMPARE(frame->font().pointSizeF(), 9.0);
            QVERIFY(frame->font().bold());
        } else {
            auto* button = qobject_cast<QPushButton*>(control);
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->font().pointSizeF(), 11.25);
            QVERIFY(button->font().bold());
            // The button's rectangle, mapped from its own origin into window coordinates, must lie
            // wholly inside the window, so no button is cut off by the fixed window size.
            QVERIFY(window.rect().contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size())));
        }
    }

    void theWindow()
    {
        // Restarts with no token and no numbers stored, the state a first run sees.
        restartWithAccount(QString(), QString(), QString());
        AccountWindow& window = openAccountWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.width(), 536);
        // Equal minimum and maximum sizes fix the size. Together with the missing minimize and
        // maximize hints, the window can be neither resized nor minimized nor maximized.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvane"));
        QVERIFY(!window.windowIcon().isNull());
        // The background takes the application's button colour, not its window colour.
        QCOMPARE(window.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(Find<QLineEdit>(&window, "tokenEdit")->echoMode(), QLineEdit::Normal); // the token is shown in clear
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(&window, "sidEdit"));
        // Opening the account window hides the main window.
        QVERIFY(!m_window->isVisible());
        // Tab goes from each field to its own help button, starting with the SID field.
        QCOMPARE(Find<QLineEdit>(&window, "sidEdit")->nextInFocusChain(), Find<QPushButton>(&window, "sidHelpButton"));
    }

    // Reading a stored value through AccountValues must not create the account window. That window
    // would be a second top-level widget.
    void readingAValueOpensNoWindow()
    {
        restartWithAccount(TestToken, QString(), QString());
        QCOMPARE(m_program->values.accountSid(), TestSid);
        QVERIFY(!m_window->accountWindow());
        QCOMPARE(QApplication::topLevelWidgets().size(), 1);
        QVERIFY(m_window->isVisible());
    }

    // Close only hides the window and keeps the same object. The title bar's close deletes it, and
    // a new load then reads the stored values. Those still hold the number typed before Close, so
    // the typing itself was stored.
    void closeKeepsTheWindowTitleBarCloseUnloadsIt()
    {
        restartWithAccount(TestToken, QString(), QString());
        AccountWindow& window = openAccountWindow();
        Find<QLineEdit>(&window, "sendingNumberEdit")->setText(QStringLiteral("+15005550006"));
        Find<QPushButton>(&window, "closeButton")->click(); // Close
        QVERIFY(m_window->isVisible());
        QVERIFY(!window.isVisible());
        // Selects after hiding to show that reopening does not reset the selection. In
        // "+15005550006", start 1 with length 3 gives "150".
        Find<QLineEdit>(&window, "sendingNumberEdit")->setSelection(1, 3);
        QCOMPARE(&openAccountWindow(), &window); // no new load: the fields keep their text and selection
        QCOMPARE(Find<QLineEdit>(&window, "sendingNumberEdit")->text(), QStringLiteral("+15005550006"));
        QCOMPARE(Find<QLineEdit>(&window, "sendingNumberEdit")->selectedText(), QStringLiteral("150"));

        // QPointer turns null when the window is deleted, so the test can wait for a deferred
        // deletion without touching a dangling reference.
        const QPointer<AccountWindow> closed(&window);
        window.close(); // the title bar's close
        QVERIFY(m_window->isVisible());
        // QTRY_VERIFY keeps the event loop turning until this holds, which a deferred deletion
        // needs.
        QTRY_VERIFY(!closed); // gone once no handler of it runs any more
        QVERIFY(!m_window->accountWindow());
        AccountWindow& again = openAccountWindow();
        QCOMPARE(Find<QLineEdit>(&again, "sendingNumberEdit")->text(),
            QStringLiteral("+15005550006")); // a new load restores the values
    }

    // Focus given by Tab or by the mouse focus reason selects the whole text, so typing replaces
    // it. A real click on the field instead puts the cursor where the click lands.
    void enteringAFieldSelectsItsText()
    {
        restartWithAccount(TestToken, QStringLiteral("+15005550006"), QString());
        AccountWindow& window = openAccountWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Focus reaches a field only in the active window, so the window is made active first.
        QApplication::setActiveWindow(&window);
        Find<QLineEdit>(&window, "tokenEdit")->setFocus(Qt::TabFocusReason);
        // Waited for, since the selection can be applied after setFocus returns.
        QTRY_COMPARE(Find<QLineEdit>(&window, "tokenEdit")->selectedText(), TestToken);
        Find<QLineEdit>(&window, "sendingNumberEdit")->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(Find<QLineEdit>(&window, "sendingNumberEdit")->selectedText(), QStringLiteral("+15005550006"));
        // The typed characters replace the selected old number, leaving only the new one.
        QTest::keyClicks(Find<QLineEdit>(&window, "sendingNumberEdit"), QStringLiteral("+15005550001"));
        QCOMPARE(Find<QLineEdit>(&window, "sendingNumberEdit")->text(), QStringLiteral("+15005550001"));
        // A click that brings the focus places the cursor where it was made.
        QTest::mouseClick(Find<QLineEdit>(&window, "sidEdit"), Qt::LeftButton, Qt::NoModifier,
            QPoint(30, Find<QLineEdit>(&window, "sidEdit")->height() / 2));
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(&window, "sidEdit"));
        // An empty selection shows that the click's cursor placement won over select-all.
        QCOMPARE(Find<QLineEdit>(&window, "sidEdit")->selectedText(), QString());
    }

    // Buttons show the custom pointer and frames the default one, except the free-trial link
    // button. Fields leave whatever pointer was set last.
    void pointerFeedback()
    {
        AccountWindow& window = openAccountWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MoveMouseOver(Find<QPushButton>(&window, "testButton"));
        QCOMPARE(window.pointer(), Pointer::Custom);
        MoveMouseOver(Find<QGroupBox>(&window, "guidanceFrame"));
        QCOMPARE(window.pointer(), Pointer::Default);
        MoveMouseOver(Find<QPushButton>(&window, "freeTrialButton")); // no hand over the tutorial link
        QCOMPARE(window.pointer(), Pointer::Default);
        MoveMouseOver(Find<QPushButton>(&window, "sidHelpButton"));
        // Moving from the help button onto the SID field keeps the help button's custom pointer.
        MoveMouseOver(Find<QLineEdit>(&window, "sidEdit")); // the fields leave it alone
        QCOMPARE(window.pointer(), Pointer::Custom);
        MoveMouseOver(Find<QGroupBox>(&window, "verifiedNumberFrame"));
        QCOMPARE(window.pointer(), Pointer::Default);
    }

    // The four fields and four help buttons each need a screen-reader name that is not empty and
    // not the bare "?" caption. Each help button's name is its field's name after "Help: ".
    void aScreenReaderCanTellEveryFieldAndTipApart()
    {
        AccountWindow& window = openAccountWindow();
        QStringList names;
        for (QWidget* control : QList<QWidget*> { Find<QLineEdit>(&window, "sidEdit"),
                 Find<QLineEdit>(&window, "tokenEdit"), Find<QLineEdit>(&window, "sendingNumberEdit"),
                 Find<QLineEdit>(&window, "verifiedNumberEdit"), Find<QPushButton>(&window, "sidHelpButton"),
                 Find<QPushButton>(&window, "tokenHelpButton"), Find<QPushButton>(&window, "sendingNumberHelpButton"),
                 Find<QPushButton>(&window, "verifiedNumberHelpButton") })
            names.append(control->accessibleName());
        QCOMPARE(names.size(), 8);
        // The set drops duplicates, so a size of 8 proves all eight names differ.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 8); // no two alike, none empty
        QVERIFY(!names.contains(QString()) && !names.contains(QStringLiteral("?")));
        QCOMPARE(
            Find<QLineEdit>(&window, "sidEdit")->accessibleName(), QStringLiteral("Enter Your Twilio Account SID"));
        QCOMPARE(Find<QPushButton>(&window, "sidHelpButton")->accessibleName(),
            QStringLiteral("Help: Enter Your Twilio Account SID"));
    }

    // The context menu's Cut removes only the selected part. Opening and closing the menu without
    // a pick must keep the selection.
    void theContextMenuCutsOnlyWhatIsSelected()
    {
        restartWithAccount(QStringLiteral("token-value"), QStringLiteral("+15005550006"), QString());
        AccountWindow& window = openAccountWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        Find<QLineEdit>(&window, "tokenEdit")->setFocus(Qt::TabFocusReason);
        Find<QLineEdit>(&window, "tokenEdit")->setSelection(0, 5); // "token"
        // The menu opens on a right click; the user looks, closes it, opens it again and picks Cut.
        const auto openMenuAndPick = [&window](const QString& pick) {
            // A context menu runs its own event loop inside sendEvent, so the pick is queued on a
            // zero timer. The timer fires once the menu is up, triggers the matching action and
            // closes the menu, which lets sendEvent return.
            QTimer::singleShot(0, &window, [pick] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction* action : menu->actions()) {
                    // Mnemonic ampersands are stripped before matching. An empty pick matches
                    // nothing, so the menu is only closed.
                    if (!pick.isEmpty() && action->text().remove(u'&').startsWith(pick))
                        action->trigger();
                }
                menu->close();
            });
            const QPoint inside(10, Find<QLineEdit>(&window, "tokenEdit")->height() / 2);
            QContextMenuEvent event(
                QContextMenuEvent::Mouse, inside, Find<QLineEdit>(&window, "tokenEdit")->mapToGlobal(inside));
            QApplication::sendEvent(Find<QLineEdit>(&window, "tokenEdit"), &event);
        };
        openMenuAndPick(QString());
        // Lets the event loop settle after the first menu before the selection is read.
        QTest::qWait(10);
        QCOMPARE(Find<QLineEdit>(&window, "tokenEdit")->selectedText(),
            QStringLiteral("token")); // the menu's closing kept it
        openMenuAndPick(QStringLiteral("Cut"));
        // Cutting the first five characters of "token-value" leaves "-value".
        QTRY_COMPARE(Find<QLineEdit>(&window, "tokenEdit")->text(), QStringLiteral("-value"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("token"));
        // The cut reaches the settings store straight away, without Close.
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), QStringLiteral("-value"));
    }

    // Closing the main window while the account window is open must hide the account window too,
    // and leave the batch ending.
    void closingTheMainWindowEndsTheAccountWindowToo()
    {
        openAccountWindow();
        m_window->show();
        m_window->close();
        QVERIFY(!m_window->accountWindow()->isVisible());
        QVERIFY(m_program->batch.ending());
    }
};

// QTEST_MAIN makes the application object and runs each private slot in turn, with init and
// cleanup around each one.
QTEST_MAIN(AccountWindowTest)
#include "tst_accountwindow.moc"
