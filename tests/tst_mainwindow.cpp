// SPDX-License-Identifier: MIT
#include "account/AccountWindow.h"
#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "numbers/NumberPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/MouseMoves.h"
#include "tests/support/ProgramFixture.h"
#include "ui/BusyState.h"
#include "ui/CaptionProgressBar.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

// The main window itself: each control in its place with its caption and font, the frame, the
// focus order, the names a screen reader says, the pointer over each control, the titles of
// other windows left alone, and coming to the front.
class MainWindowTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a fresh fixture holding the program and m_window; tests that need the window
    // on screen call show and wait for it to be exposed themselves.
    void init() { startFixture(OwnProgramFolder | Program); }
    void cleanup() { endFixture(); }

    void controlTable_data()
    {
        // Positions are in twips and the test divides each by 15 to get pixels, so 7800 × 405
        // becomes 520 × 27. The messageEdit and charactersLeftLabel rows are measured from the
        // message frame, the rest from the window.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("accountButton") << "accountButton"
                                       << "Getting Started / Enter Your Twilio API Information"
                                       << QRect(120, 120, 7800, 405);
        QTest::newRow("numberList") << "numberList"
                                    << "" << QRect(120, 630, 7800, 1590);
        QTest::newRow("addNumbersButton") << "addNumbersButton"
                                          << "Add Phone Number or Numbers" << QRect(120, 2310, 3840, 405);
        QTest::newRow("loadFileButton") << "loadFileButton"
                                        << "Load Numbers From Text File" << QRect(4080, 2310, 3840, 405);
        QTest::newRow("addCountryCodeButton") << "addCountryCodeButton"
                                              << "Add Country Code To All Numbers" << QRect(120, 2820, 3840, 405);
        QTest::newRow("removeCountryCodeButton") << "removeCountryCodeButton"
                                                 << "Subtract Country Code From All" << QRect(4080, 2820, 3840, 405);
        QTest::newRow("clearListButton") << "clearListButton"
                                         << "Clear List" << QRect(120, 3330, 3840, 405);
        QTest::newRow("loadSampleButton") << "loadSampleButton"
                                          << "Load Sample/Example Numbers" << QRect(4080, 3330, 3840, 405);
        QTest::newRow("countryCodesButton") << "countryCodesButton"
                                            << "What Country Calling Code Do I Use?" << QRect(120, 3840, 7800, 405);
        QTest::newRow("messageFrame") << "messageFrame"
                                      << "Message" << QRect(120, 4305, 7800, 3310);
        QTest::newRow("messageEdit") << "messageEdit"
                                     << "" << QRect(240, 300, 7320, 2550);
        QTest::newRow("charactersLeftLabel") << "charactersLeftLabel"
                                             << "960 Characters Left" << QRect(240, 2940, 1695, 225);
        QTest::newRow("sendButton") << "sendButton"
                                    << "Send Message" << QRect(120, 7740, 7800, 405);
        QTest::newRow("progressBar") << "progressBar"
                                     << "Progress Bar" << QRect(120, 8260, 7800, 405);
    }

    void controlTable()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        MainWindow& window = *m_window;
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY(control);
        // Where the table puts it: on the window, or inside the message frame.
        QWidget* frame = control->parentWidget() == window.numbers() ? &window : control->parentWidget();
        QCOMPARE(QRect(control->mapTo(frame, QPoint(0, 0)), control->size()),
            QRect(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                qRound(twips.height() / 15.0)));
        // Controls matched by none of the casts below, the number list and messageEdit, leave
        // shown empty, which is how their empty captions pass.
        QString shown;
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            shown = button->text();
            // Each button row also checks the font: bold Arial at 11.25 points, larger than the
            // window's 9.
            QCOMPARE(button->font().family(), QStringLiteral("Arial"));
            QCOMPARE(button->font().pointSizeF(), 11.25);
            QVERIFY(button->font().bold());
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            shown = frame->title();
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            shown = label->text();
        } else if (auto* bar = qobject_cast<CaptionProgressBar*>(control)) {
            shown = bar->text();
            // The bar must start at 0, with its caption shown as its text.
            QCOMPARE(bar->value(), 0);
        }
        QCOMPARE(shown, caption);
    }

    void windowFrame()
    {
        MainWindow& window = *m_window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // 536 × 585 pixels with minimum equal to maximum, so the window cannot be resized, and it
        // offers a minimize button but no maximize button.
        QCOMPARE(window.size(), QSize(536, 585));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.font().family(), QStringLiteral("Arial"));
        QCOMPARE(window.font().pointSizeF(), 9.0);
        QVERIFY(window.font().bold());
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
        // The number list must hold focus as soon as the window appears.
        QCOMPARE(QApplication::focusWidget(), Find<QTreeView>(window.numbers(), "numberList"));
        QCOMPARE(Find<QTreeView>(window.numbers(), "numberList")->model()->headerData(0, Qt::Horizontal).toString(),
            QStringLiteral("Phone Numbers With Country Codes"));
        QCOMPARE(Find<QTreeView>(window.numbers(), "numberList")->header()->sectionSize(0), 467);
        QCOMPARE(Find<QTreeView>(window.numbers(), "numberList")->toolTip(),
            QStringLiteral(
                "Double-click item to remove it. Move | line to right and out of window to reveal full names."));
        // Tab order: the focusable controls in the order of their tab indexes.
        const QList<QWidget*> expected { Find<QTreeView>(window.numbers(), "numberList"),
            Find<QPushButton>(window.numbers(), "addNumbersButton"),
            Find<QPushButton>(window.numbers(), "loadFileButton"),
            Find<QPushButton>(window.numbers(), "addCountryCodeButton"),
            Find<QPushButton>(window.numbers(), "removeCountryCodeButton"),
            Find<QPushButton>(window.numbers(), "clearListButton"),
            Find<QPushButton>(window.numbers(), "loadSampleButton"),
            Find<QPushButton>(window.numbers(), "countryCodesButton"), Find<MessageField>(&window, "messageEdit"),
            Find<QPushButton>(&window, "sendButton"), Find<QPushButton>(&window, "accountButton") };
        QList<QWidget*> order;
        QWidget* widget = Find<QTreeView>(window.numbers(), "numberList");
        // Walks the focus chain once round, from the number list back to it, keeping only
        // tab-focusable widgets from the expected list, so any other widget in the chain is
        // skipped; the account button, though placed at the top, must come last.
        do {
            if (widget->focusPolicy() & Qt::TabFocus && expected.contains(widget))
                order.append(widget);
            widget = widget->nextInFocusChain();
        } while (widget != Find<QTreeView>(window.numbers(), "numberList"));
        QCOMPARE(order, expected);
    }

    void pointerFeedback()
    {
        MainWindow& window = *m_window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MoveMouseOver(Find<QPushButton>(&window, "accountButton"));
        QCOMPARE(window.pointer(), Pointer::Custom);
        MoveMouseOver(Find<MessageField>(&window, "messageEdit")->viewport()); // the message keeps the last state
        MoveMouseOver(Find<CaptionProgressBar>(&window, "progressBar"));
        MoveMouseOver(Find<QLabel>(&window, "charactersLeftLabel"));
        // The pointer must still read Custom after passing over the message, the progress bar and
        // the label.
        QCOMPARE(window.pointer(), Pointer::Custom);
        MoveMouseOver(Find<QGroupBox>(&window, "messageFrame"));
        QCOMPARE(window.pointer(), Pointer::Default);
        // Each Default check follows a move over a button, so a state left over from the previous
        // check cannot make the next one pass; the list's viewport and its header's viewport are
        // checked separately.
        MoveMouseOver(Find<QPushButton>(window.numbers(), "clearListButton"));
        MoveMouseOver(Find<QTreeView>(window.numbers(), "numberList")->viewport());
        QCOMPARE(window.pointer(), Pointer::Default);
        MoveMouseOver(Find<QPushButton>(window.numbers(), "clearListButton"));
        MoveMouseOver(Find<QTreeView>(window.numbers(), "numberList")->header()->viewport());
        QCOMPARE(window.pointer(), Pointer::Default);
        MoveMouseOver(Find<QPushButton>(window.numbers(), "addCountryCodeButton"));
        MoveMouseOver(&window);
        QCOMPARE(window.pointer(), Pointer::Default);
        // While sending, every control passed over below, down to the bare window, must show the
        // busy pointer, and the window's own cursor must be the wait cursor.
        window.busyState().setBusy(BusyState::Work::Sending, true);
        for (QWidget* over : QList<QWidget*> { Find<QPushButton>(window.numbers(), "loadFileButton"),
                 Find<QTreeView>(window.numbers(), "numberList")->viewport(), Find<QGroupBox>(&window, "messageFrame"),
                 &window })
            MoveMouseOver(over);
        QCOMPARE(window.pointer(), Pointer::Busy);
        QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
    }

    void theProgramLeavesOtherWindowsTitlesAlone()
    {
        // The application title is the program's own: Qt's display name, which it would append to
        // every other window's title ("Application Error — Quorvane"), stays unset.
        QCOMPARE(Dialogs::applicationTitle(), QStringLiteral("Quorvane"));
        // applicationDisplayName falls back to the application name when none is set, so equality
        // here shows that no display name was given.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    void theListAndTheMessageHaveNames()
    {
        QCOMPARE(Find<QTreeView>(m_window->numbers(), "numberList")->accessibleName(),
            QStringLiteral("Phone Numbers With Country Codes"));
        QCOMPARE(Find<MessageField>(m_window, "messageEdit")->accessibleName(), QStringLiteral("Message"));
        // The list must also carry a non-empty accessible description; its wording is left free.
        QVERIFY(!Find<QTreeView>(m_window->numbers(), "numberList")->accessibleDescription().isEmpty());
    }

    void comingToTheFront()
    {
        MainWindow& window = *m_window;
        window.show();
        window.showMinimized();
        // comeToFront must both show and restore a minimized main window.
        window.comeToFront();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        Find<QPushButton>(&window, "accountButton")->click(); // the account window stands in for the main window
        // With the account window open, comeToFront must restore that window instead and leave the
        // main window hidden.
        window.accountWindow()->showMinimized();
        window.comeToFront();
        QVERIFY(!window.accountWindow()->isMinimized());
        QVERIFY(window.accountWindow()->isVisible());
        QVERIFY(!window.isVisible());
    }
};

// QTEST_MAIN creates a QApplication, which these widget tests need, unlike the GUI-less main of
// the list-file test.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
