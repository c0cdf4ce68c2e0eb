// SPDX-License-Identifier: MIT
#include "account/AccountWindow.h"
#include "app/DeliveryWindow.h"
#include "app/MainWindow.h"
#include "numbers/NumberPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestAccount.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

// Each push button of the window, taken from the window itself: a button added later is
// pressed here too.
QList<QPushButton*> ButtonsOf(const QWidget* window)
{
    return window->findChildren<QPushButton*>();
}

// A key as the keyboard gives it: pressed and released on the widget with the focus.
void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->focusWidget(), key, modifiers);
}

} // namespace

// The keyboard in every window: Tab and Shift+Tab move on from the message field, Enter and
// keypad Enter press the focused button, Escape closes the account and delivery windows as
// their Close does.
class KeyboardTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private:
    [[nodiscard]] static bool activate(QWidget* window)
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    // Every button of the window, pressed by each kind of Enter with the focus on it.
    static void enterPressesEveryButton(QWidget* window)
    {
        const QList<QPushButton*> buttons = ButtonsOf(window);
        QVERIFY(!buttons.isEmpty());
        for (QPushButton* button : buttons) {
            QSignalSpy pressed(button, &QPushButton::clicked);
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Return);
            QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
            QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(button, &held); // a key held down presses once
            QVERIFY2(pressed.size() == 2, qPrintable(button->objectName() + u' ' + button->text()));
        }
    }

private Q_SLOTS:
    void init() { startFixture(Program); }
    void cleanup() { endFixture(); }

    void tabMovesOnFromTheMessageFieldAndAPastedTabStays()
    {
        MainWindow& window = m_program->window;
        QVERIFY(activate(&window));
        Find<MessageField>(&window, "messageEdit")->setFocus(Qt::TabFocusReason);
        Press(&window, Qt::Key_Tab);
        QCOMPARE(window.focusWidget(), Find<QPushButton>(&window, "sendButton"));
        Press(&window, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(window.focusWidget(), Find<MessageField>(&window, "messageEdit"));
        Press(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(window.focusWidget(), Find<QPushButton>(window.findChild<NumberPanel*>(), "countryCodesButton"));
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), QString());
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->text(), QStringLiteral("960 Characters Left"));

        Find<MessageField>(&window, "messageEdit")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(Find<MessageField>(&window, "messageEdit"), QStringLiteral("a"));
        Press(&window, Qt::Key_Return); // a line break still
        Press(&window, Qt::Key_Enter, Qt::KeypadModifier);
        QApplication::clipboard()->setText(QStringLiteral("b\tc"));
        Press(&window, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), QStringLiteral("a\r\n\r\nb\tc"));
        QCOMPARE(window.focusWidget(), Find<MessageField>(&window, "messageEdit"));
    }

    void enterPressesEveryButtonOfTheMainWindow()
    {
        MainWindow& window = m_program->window;
        QVERIFY(activate(&window));
        enterPressesEveryButton(&window);
        QVERIFY(m_program->awaitBatchEnd());
        // What the presses did, as clicks do it: asked for numbers, for a file, for a country code.
        QStringList kinds;
        for (const ScriptedDialogs::Shown& shown : m_dialogs->shown)
            kinds.append(shown.kind);
        QVERIFY2(kinds.count(QStringLiteral("input")) >= 2 && kinds.contains(QStringLiteral("files")),
            qPrintable(kinds.join(u' ')));
    }

    void enterPressesEveryButtonAndEscapeClosesTheAccountWindow()
    {
        m_program->window.show();
        Find<QPushButton>(&m_program->window, "accountButton")->click();
        AccountWindow* account = m_program->window.accountWindow();
        QVERIFY(activate(account));
        enterPressesEveryButton(account);
        QVERIFY(!m_dialogs->opened.isEmpty()); // the guidance buttons opened their pages

        QVERIFY(activate(account));
        Find<QLineEdit>(account, "sidEdit")->setFocus();
        Press(account, Qt::Key_Escape);
        QVERIFY(!account->isVisible());
        QVERIFY(m_program->window.isVisible()); // as Close does: the main window is back
        QCOMPARE(m_program->window.accountWindow(), account);
    }

    void enterPressesEveryButtonAndEscapeClosesTheDeliveryWindow()
    {
        startProvider();
        StoreTestAccount();
        startProgram(); // reads the account just stored
        m_dialogs->answerMessage(DialogAnswer::CheckDelivery);
        m_program->window.show();
        m_program->pressSend({ QStringLiteral("+15550100101") });
        QVERIFY(QTest::qWaitFor([this] { return m_program->window.findChild<DeliveryWindow*>(); }, 60000));
        QPointer<DeliveryWindow> delivery = m_program->window.findChild<DeliveryWindow*>();
        QVERIFY(m_program->awaitBatchEnd());
        QVERIFY(activate(delivery));
        enterPressesEveryButton(delivery);
        QCOMPARE(QApplication::clipboard()->text().section(u'\n', 1, 1).section(u'\t', 0, 0),
            QStringLiteral("+15550100101")); // Copy was pressed
        QVERIFY(m_program->awaitBatchEnd());

        QVERIFY(activate(delivery));
        delivery->table()->setFocus();
        Press(delivery, Qt::Key_Escape);
        QTRY_VERIFY(delivery.isNull()); // closed, and gone as its title bar's close leaves it
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
