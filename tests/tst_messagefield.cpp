// SPDX-License-Identifier: MIT
#include "app/MessageField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

// The message field at its limit: typing and pasting at every place near 960 characters cut
// only what comes in, the user's own text stays, and undo and redo go on working.
class MessageFieldTest : public QObject
{
    Q_OBJECT

private:
    // Puts the text on the clipboard and pastes it, just as the user would.
    static void paste(MessageField& field, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        field.paste();
    }
    // Moves the caret to the position without selecting anything.
    static void placeCursor(MessageField& field, int position)
    {
        QTextCursor cursor = field.textCursor();
        cursor.setPosition(position);
        field.setTextCursor(cursor);
    }

private Q_SLOTS:
    void pastesAreCutNeverTheUsersText_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("pasted");
        QTest::addColumn<int>("kept");
        // Each position is tried three ways: 10 characters pasted into 950 (they fit), 100 pasted
        // (only 10 are kept) and 5 pasted into a full field (none are kept).
        for (const int at : { 0, 1, 475, 950 }) {
            const QByteArray where = at == 0 ? "start" : at == 1 ? "second place" : at == 950 ? "end" : "middle";
            QTest::addRow("%s, fits", where.constData()) << 950 << at << 10 << 10;
            QTest::addRow("%s, too long", where.constData()) << 950 << at << 100 << 10;
            QTest::addRow("%s, full already", where.constData()) << 960 << std::min(at, 960) << 5 << 0;
        }
        // Five million characters pasted into an empty field keep exactly 960.
        QTest::newRow("huge paste into an empty field") << 0 << 0 << 5000000 << 960;
    }
    void pastesAreCutNeverTheUsersText()
    {
        QFETCH(int, own);
        QFETCH(int, at);
        QFETCH(int, pasted);
        QFETCH(int, kept);
        MessageField field;
        field.setPlainText(QString(own, u'o'));
        placeCursor(field, at);
        paste(field, QString(pasted, u'p'));
        // The expected text is the user's text before the caret, the kept part of the paste, then
        // the rest. At 475 with 100 pasted, that is 475 'o', 10 'p', 475 'o'.
        const QString expected = QString(at, u'o') + QString(kept, u'p') + QString(own - at, u'o');
        QCOMPARE(field.message(), expected);
        // One undo removes the whole cut paste and redo brings back the same cut text, so the
        // paste is a single undo step.
        field.undo();
        QCOMPARE(field.message(), QString(own, u'o'));
        field.redo();
        QCOMPARE(field.message(), expected);
        field.undo();
        // After undoing, typing goes on and still stays within the limit.
        QTest::keyClicks(&field, QStringLiteral("ab")); // typing still works after it
        QVERIFY(field.message().size() <= MessageField::MaxLength);
    }

    void typingAtTheLimitIsRefusedAndUndoStaysWhole()
    {
        MessageField field;
        QTest::keyClicks(&field, QStringLiteral("abc"));
        // This replaces the typed "abc". The undo below goes back to the 958 'x' and no further.
        field.setPlainText(QString(958, u'x'));
        placeCursor(field, 0);
        // Only two of the three characters fit, since 958 + 2 = 960. The third is refused.
        QTest::keyClicks(&field, QStringLiteral("123"));
        QCOMPARE(field.message(), QStringLiteral("12") + QString(958, u'x'));
        QTest::keyClick(&field, Qt::Key_Return); // a line break takes two: none is left
        QCOMPARE(field.message().size(), 960);
        // One undo removes both typed characters together.
        field.undo();
        QCOMPARE(field.message(), QString(958, u'x'));
        field.redo();
        QCOMPARE(field.message(), QStringLiteral("12") + QString(958, u'x'));
    }

    void aSelectionMakesRoomForWhatReplacesIt()
    {
        MessageField field;
        field.setPlainText(QString(960, u'x'));
        QTextCursor cursor = field.textCursor();
        // The selection covers the ten characters from 100 up to 110.
        cursor.setPosition(100);
        cursor.setPosition(110, QTextCursor::KeepAnchor);
        field.setTextCursor(cursor);
        // Replacing ten selected characters frees ten places, so 10 of the 13 pasted fit and "ABC"
        // is dropped.
        paste(field, QStringLiteral("0123456789ABC"));
        QCOMPARE(field.message(), QString(100, u'x') + QStringLiteral("0123456789") + QString(850, u'x'));
    }

    void pairsAreNeverCutInHalf_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a line break would need two") << QStringLiteral("\nbb") << QString();
        // A pasted CR LF counts as one two-character break, so only "a" fits.
        QTest::newRow("CR LF from another program") << QStringLiteral("a\r\nb") << QStringLiteral("a");
        QTest::newRow("an emoji is one character of two halves") << QStringLiteral("\U0001F600b") << QString();
    }
    void pairsAreNeverCutInHalf()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        MessageField field;
        // Each row starts with 959 characters, which leaves room for just one more.
        field.setPlainText(QString(959, u'x'));
        field.moveCursor(QTextCursor::End);
        paste(field, pasted);
        QCOMPARE(field.message(), QString(959, u'x') + kept);
    }

    void aNulCharacterNeverGetsIn()
    {
        MessageField field;
        // A NUL is kept out of pastes, out of setPlainText and out of key events.
        paste(field, QStringLiteral("cut") + QChar(0) + QStringLiteral("short"));
        QCOMPARE(field.message(), QStringLiteral("cutshort"));
        field.setPlainText(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
        QCOMPARE(field.message(), QStringLiteral("ab"));
        QKeyEvent nul(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0)));
        QApplication::sendEvent(&field, &nul);
        QCOMPARE(field.message(), QStringLiteral("ab"));
    }

    void lineBreaksOfAnyKindArriveAsCrLf()
    {
        MessageField field;
        // A lone CR, a lone LF and CR LF all become CR LF.
        paste(field, QStringLiteral("one\r\ntwo\rthree\nfour"));
        QCOMPARE(field.message(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    }
};

QTEST_MAIN(MessageFieldTest)
#include "tst_messagefield.moc"
