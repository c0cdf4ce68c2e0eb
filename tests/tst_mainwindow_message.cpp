// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "numbers/NumberListModel.h"
#include "tests/support/Controls.h"
#include "tests/support/ProgramFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

// The message in the main window: the characters left, the cost of the whole send, and never
// more than 960 characters, however the text comes.
class MainWindowMessageTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private Q_SLOTS:
    // The Program flag gives every test a ready window in m_window, so these tests build none of
    // their own.
    void init() { startFixture(OwnProgramFolder | Program); }
    void cleanup() { endFixture(); }

    void characterCounter()
    {
        MainWindow& window = *m_window;
        // The counter starts at the 960 limit.
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->text(), QStringLiteral("960 Characters Left"));
        QTest::keyClicks(Find<MessageField>(&window, "messageEdit"), QStringLiteral("Hello"));
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->text(), QStringLiteral("955 Characters Left"));
        // The label reads: segments, the encoding, times the number count, equals the total. With
        // no numbers the total is 0.
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("1 segment (GSM-7) \u00D7 0 = 0"));
        QTest::keyClick(Find<MessageField>(&window, "messageEdit"), Qt::Key_Return);
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->text(),
            QStringLiteral("953 Characters Left")); // a line break is CR LF
        // Return adds CR LF, two characters, which is why the counter dropped from 955 to 953.
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), QStringLiteral("Hello\r\n"));
    }

    void theCostOfTheWholeSendFollowsMessageAndList()
    {
        MainWindow& window = *m_window;
        // With three numbers and an empty message the total is 0 segments times 3.
        window.items().addAll({ QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3") });
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("0 segments (GSM-7) \u00D7 3 = 0"));
        // 161 GSM-7 characters are one more than a single SMS segment holds, so the send takes 2
        // segments, and 2 × 3 = 6.
        QTest::keyClicks(Find<MessageField>(&window, "messageEdit"), QString(161, u'a'));
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("2 segments (GSM-7) \u00D7 3 = 6"));
        // The total follows the list as it changes: 2 × 2 = 4.
        window.items().remove(1);
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("2 segments (GSM-7) \u00D7 2 = 4"));
        // Clearing the list keeps the message's segment count while the total falls to 0.
        window.items().clear();
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("2 segments (GSM-7) \u00D7 0 = 0"));
        // The largest send still fits beside the counter, unclipped.
        const QString largest = QStringLiteral("15 segments (Unicode) \u00D7 1,000,000 = 15,000,000");
        // The widest text the label can show must fit within its width.
        QVERIFY(Find<QLabel>(&window, "sendCostLabel")->fontMetrics().horizontalAdvance(largest)
            <= Find<QLabel>(&window, "sendCostLabel")->width());
        // The cost label starts to the right of the counter, so the two never overlap.
        QVERIFY(Find<QLabel>(&window, "sendCostLabel")->geometry().left()
            >= Find<QLabel>(&window, "charactersLeftLabel")->geometry().right());
        // The cost label lies fully inside the message frame.
        QVERIFY(Find<QGroupBox>(&window, "messageFrame")
                    ->rect()
                    .contains(Find<QLabel>(&window, "sendCostLabel")->geometry()));
    }

    void theMessageNeverExceeds960Characters()
    {
        MainWindow& window = *m_window;
        // A paste of 1000 characters is cut to 960.
        QApplication::clipboard()->setText(QString(1000, u'x'));
        Find<MessageField>(&window, "messageEdit")->paste();
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message().size(), 960);
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->text(), QStringLiteral("0 Characters Left"));
        // 960 GSM-7 characters need 7 segments, since concatenated parts hold 153 each: 6 × 153 =
        // 918 is too few.
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("7 segments (GSM-7) \u00D7 0 = 0"));
        // Typing into a full field is refused.
        QTest::keyClicks(Find<MessageField>(&window, "messageEdit"), QStringLiteral("y"));
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), QString(960, u'x'));
        // Line breaks count two; a pair is never cut in half.
        Find<MessageField>(&window, "messageEdit")->clear();
        // 958 characters plus a line break, which becomes CR LF, fill exactly 960, so "bb" is
        // dropped.
        QApplication::clipboard()->setText(QString(958, u'a') + QStringLiteral("\nbb"));
        Find<MessageField>(&window, "messageEdit")->paste();
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), QString(958, u'a') + QStringLiteral("\r\n"));
        Find<MessageField>(&window, "messageEdit")->clear();
        // The emoji is two UTF-16 halves and only one place is left, so the whole emoji is dropped
        // rather than half of it.
        QApplication::clipboard()->setText(QString(959, u'a') + QStringLiteral("\U0001F600"));
        Find<MessageField>(&window, "messageEdit")->paste();
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), QString(959, u'a'));
        Find<MessageField>(&window, "messageEdit")->clear();
        // Quotes, shell and percent signs, a backslash, a no-break space, non-Latin text, an
        // emoji, a tab and markup all arrive unchanged, with no escaping and no rich-text reading.
        const QString everything = QStringLiteral("\"'`$()%PATH%&;|@\\ \u00A0\u00FC\u4E2D\U0001F600\t<b>");
        QApplication::clipboard()->setText(everything);
        Find<MessageField>(&window, "messageEdit")->paste();
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), everything);
    }
};

QTEST_MAIN(MainWindowMessageTest)
#include "tst_mainwindow_message.moc"
