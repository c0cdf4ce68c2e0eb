// SPDX-License-Identifier: MIT
#include "engine/ErrorTrap.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// The real message boxes, as a user sees them: exact caption, icon and buttons; CR LF and CR
// shown as line breaks; the text selectable, so that a report can be copied.
class DialogsTest : public QObject
{
    Q_OBJECT

private:
    // What the box showed. Button texts are stored without their & mnemonics, and defaultButton
    // stays empty when the box has none.
    struct Seen
    {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        Qt::TextInteractionFlags flags;
        QString defaultButton;
    };

    // Shows a box, reads it from inside its own event loop, and presses one of its buttons.
    Seen showAndPress(const std::function<void()>& show, QMessageBox::StandardButton press)
    {
        Seen seen;
        // The zero timer fires only once show() is inside the box's modal loop, so
        // activeModalWidget is the box. Capturing seen by reference is sound because show()
        // returns only after the click closes the box.
        QTimer::singleShot(0, this, [&seen, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no message box on screen, nothing is recorded or pressed.
            if (!box)
                return;
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                seen.buttons.append(button->text().remove(u'&'));
            // qt_msgbox_label is the object name of the label QMessageBox uses for its text.
            seen.flags = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->textInteractionFlags();
            if (box->defaultButton())
                seen.defaultButton = box->defaultButton()->text().remove(u'&');
            // Clicking the chosen standard button ends the box's loop, so show() returns with that
            // answer.
            box->button(press)->click();
        });
        show();
        return seen;
    }

private Q_SLOTS:
    // A plain message's caption is compared with this display name.
    void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvane")); }

    void theFinalReport()
    {
        const Seen box = showAndPress(
            [] {
                QCOMPARE(Dialogs::message(nullptr,
                             QStringLiteral("Done.\r\r\nMessage was not sent to the following:\r\n+1, Unknown error.")),
                    DialogAnswer::Ok);
            },
            QMessageBox::Ok);
        QCOMPARE(box.caption, QStringLiteral("Quorvane"));
        // "\r\r\n" became two line breaks and each "\r\n" one, while every other character stayed
        // as written.
        QCOMPARE(box.text, QStringLiteral("Done.\n\nMessage was not sent to the following:\n+1, Unknown error."));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QStringList { QStringLiteral("OK") });
        QVERIFY(box.flags & Qt::TextSelectableByMouse);
        QVERIFY(box.flags & Qt::TextSelectableByKeyboard);
    }

    void boxesShowLineBreaksButKeepTheTextExact()
    {
        // A lone CR and a CR LF each become one LF: "\r\r\n" gives "\n\n".
        QCOMPARE(Dialogs::displayText(QStringLiteral("Done.\r\r\nMessage\r\na, b")),
            QStringLiteral("Done.\n\nMessage\na, b"));
    }

    void theErrorReport()
    {
        // Error reports are routed to a message box. setSink({}) afterwards removes that route, so
        // later tests show no boxes.
        Dialogs::installErrorReport();
        const Seen box = showAndPress(
            [] {
                ErrorTrap trap(QStringLiteral("Form1.Form_Load"));
                // The exception thrown in step 108 is caught by the trap and reported with the
                // trap's name and that line number.
                trap.step(108, [] { throw RuntimeError(QStringLiteral("Invalid picture")); });
            },
            QMessageBox::Ok);
        ErrorReport::setSink({});
        QCOMPARE(box.caption, QStringLiteral("Application Error"));
        QCOMPARE(box.text,
            QStringLiteral("Invalid picture\nin Quorvane2021/08/31.Form1.Form_Load at line 108\n\n"
                           "Please email screenshot of this message to support@veldmark.example"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QStringList { QStringLiteral("OK") });
        QVERIFY(box.flags & Qt::TextSelectableByMouse);
    }

    void aQuestion_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        // The columns hold ints; the enums are cast back after QFETCH.
        QTest::newRow("yes") << int(QMessageBox::Yes) << int(DialogAnswer::Yes);
        QTest::newRow("no") << int(QMessageBox::No) << int(DialogAnswer::No);
    }
    void aQuestion()
    {
        QFETCH(int, press);
        QFETCH(int, answer);
        // Starts at Ok, which neither row expects, so an answer that was never set fails the
        // comparison.
        DialogAnswer pressed = DialogAnswer::Ok;
        const Seen box = showAndPress(
            [&pressed] { pressed = Dialogs::message(nullptr, QStringLiteral("Go on?"), MessageButtons::YesNo); },
            QMessageBox::StandardButton(press));
        QCOMPARE(int(pressed), answer);
        QCOMPARE(box.buttons.size(), 2);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
    }

    void aQuestionThatGivesSomethingUpDefaultsToNo()
    {
        DialogAnswer pressed = DialogAnswer::Ok;
        const Seen box = showAndPress(
            [&pressed] {
                pressed = Dialogs::message(nullptr, QStringLiteral("Close anyway?"), MessageButtons::YesNoDefaultNo);
            },
            QMessageBox::No);
        // The default button is read from the box itself, not from which button was pressed.
        QCOMPARE(box.defaultButton, QStringLiteral("No"));
        QCOMPARE(box.buttons.size(), 2);
        QCOMPARE(pressed, DialogAnswer::No);
    }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
