// SPDX-License-Identifier: MIT
#include "engine/Files.h"
#include "numbers/ListFile.h"
#include "tests/support/TestFiles.h"

#include <QTest>

// Tests of the list-file reader and two helpers beside it: how line ends, byte-order marks,
// overlong lines and chunk boundaries shape the numbers read, how runs of backslashes in a path
// collapse, and which country codes are accepted.
class ListFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("numbers");
        const QStringList three { QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3") };
        // Each row pairs raw file bytes with the numbers expected. CR LF, a lone CR and LF all end
        // a line, but only a final LF leaves an empty number behind: "+1\n+2\n+3\n" gives four
        // entries, the last empty, while the CR LF form gives three; likewise "\n" alone gives two
        // empty numbers and "\r\n" gives one.
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("CR LF with a final CR LF") << QByteArray("+1\r\n+2\r\n+3\r\n") << three;
        QTest::newRow("CR LF without a final one") << QByteArray("+1\r\n+2\r\n+3") << three;
        QTest::newRow("lone CR") << QByteArray("+1\r+2\r+3\r") << three;
        QTest::newRow("LF without a final one") << QByteArray("+1\n+2\n+3") << three;
        QTest::newRow("a final LF adds an empty number")
            << QByteArray("+1\n+2\n+3\n") << three + QStringList { QString() };
        QTest::newRow("LF splits within a CR LF line") << QByteArray("+1\n+2\r\n+3\r\n") << three;
        QTest::newRow("LF CR gives an empty number between")
            << QByteArray("+1\n\r+2") << QStringList { QStringLiteral("+1"), QString(), QStringLiteral("+2") };
        QTest::newRow("blank line") << QByteArray("+1\r\n\r\n+2\r\n")
                                    << QStringList { QStringLiteral("+1"), QString(), QStringLiteral("+2") };
        QTest::newRow("spaces and tabs stay") << QByteArray("  +1 \t\r\n") << QStringList { QStringLiteral("  +1 \t") };
        QTest::newRow("only CR LF") << QByteArray("\r\n") << QStringList { QString() };
        QTest::newRow("only LF") << QByteArray("\n") << QStringList { QString(), QString() };
        QTest::newRow("utf-8") << QByteArray("M\xC3\xBCller +49\r\n")
                               << QStringList { QStringLiteral("M\u00FCller +49") };
        // The expected value is whatever QString::fromUtf8 makes of the same 11 bytes, so this row
        // checks only that feeding them one byte at a time decodes them identically, replacement
        // characters included.
        QTest::newRow("invalid utf-8 decodes the same in any chunks") << QByteArray("M\xFE\0\0\xE0\0`\xC3l\xE3*",
            11) << QStringList { QString::fromUtf8(QByteArray("M\xFE\0\0\xE0\0`\xC3l\xE3*", 11)) };
        // A NUL byte and 0x01 do not split a line, and the explicit length 7 keeps the embedded
        // NUL from ending the literal early.
        QTest::newRow("binary bytes") << QByteArray("a\0b\x01\r\nc", 7)
                                      << QStringList { QString::fromUtf8("a\0b\x01", 4), QStringLiteral("c") };
    }
    void lineRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, numbers);
        QCOMPARE(ReadListFileBytes(bytes), numbers);
        // The same numbers whatever the chunks the file arrives in.
        ListFileReader reader;
        QStringList collected;
        for (const char byte : bytes) {
            reader.feed(QByteArray(1, byte));
            // Numbers are taken after every single byte, so a number once handed out must never be
            // changed by a later byte, such as an LF arriving after a CR.
            collected += reader.takeNumbers();
        }
        // finish hands out a last line that has no line end, as in "+1\r\n+2\r\n+3"; without it
        // "+3" would be missing from collected.
        reader.finish();
        collected += reader.takeNumbers();
        QCOMPARE(collected, numbers);
    }

    void collapseBackslashes_data()
    {
        // Inside the path each pair of backslashes becomes one in a single left-to-right pass, so
        // two give one, three give two and four give two; the leading run always comes out as
        // exactly two, whether it held one, two or four.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("collapsed");
        QTest::newRow("plain join") << "C:\\lists\\a.txt"
                                    << "C:\\lists\\a.txt";
        QTest::newRow("root folder") << "C:\\\\a.txt"
                                     << "C:\\a.txt";
        QTest::newRow("three in a row, one pass") << "C:\\\\\\a.txt"
                                                  << "C:\\\\a.txt";
        QTest::newRow("four in a row") << "C:\\x\\\\\\\\a.txt"
                                       << "C:\\x\\\\a.txt";
        QTest::newRow("network path keeps two") << "\\\\server\\share\\\\a.txt"
                                                << "\\\\server\\share\\a.txt";
        QTest::newRow("longer leading run shrinks to two") << "\\\\\\\\server\\a.txt"
                                                           << "\\\\server\\a.txt";
        QTest::newRow("single leading grows to two") << "\\server\\a.txt"
                                                     << "\\\\server\\a.txt";
        QTest::newRow("no backslash") << "a.txt"
                                      << "a.txt";
        QTest::newRow("empty") << ""
                               << "";
    }
    void collapseBackslashes()
    {
        QFETCH(QString, path);
        QFETCH(QString, collapsed);
        QCOMPARE(CollapseBackslashes(path), collapsed);
    }

    void countryCodeValidation_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        // Valid means at least one character, at most one plus sign and only at the start, then
        // ASCII digits; "+" alone passes, 300 digits pass, and a digit from another script is
        // refused.
        QTest::newRow("1") << "1" << true;
        QTest::newRow("+1") << "+1" << true;
        QTest::newRow("+ alone") << "+" << true;
        QTest::newRow("long") << QString(300, u'9') << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("space") << "+1 " << false;
        QTest::newRow("hyphen") << "1-1" << false;
        QTest::newRow("plus later") << "1+" << false;
        QTest::newRow("two plus") << "++1" << false;
        QTest::newRow("letter") << "a" << false;
        QTest::newRow("other digits") << "\u0661" << false;
    }
    void countryCodeValidation()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(IsValidCountryCode(code), valid);
    }

    void theSameNumbersHoweverTheFileIsCut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("numbers");
        // A byte-order mark is dropped where it starts a line, as when two files are simply
        // concatenated, but kept as U+FEFF inside a number.
        const QByteArray bom = "\xEF\xBB\xBF";
        QTest::newRow("two files with byte-order marks joined") << bom + "+1\r\n+2\r\n" + bom
                + "+3\r\n" << QStringList { QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3") };
        QTest::newRow("joined files with LF line ends")
            << bom + "+1\n" + bom + "+2" << QStringList { QStringLiteral("+1"), QStringLiteral("+2") };
        QTest::newRow("a mark inside a number stays")
            << QByteArray("+1" + bom + "2") << QStringList { QStringLiteral("+1\uFEFF2") };
        // A 5000-byte run is dropped whole while exactly 1000 bytes is kept, and the numbers on
        // either side of the overlong line survive.
        QTest::newRow("an overlong piece between numbers") << "+1\r\n" + QByteArray(5000, '9')
                + "\r\n+2" << QStringList { QStringLiteral("+1"), QStringLiteral("+2") };
        QTest::newRow("exactly as long as allowed") << QByteArray(1000, '9') << QStringList { QString(1000, u'9') };
        QTest::newRow("multi-byte characters") << QByteArray(
            "M\xC3\xBCller\r\n\xE2\x82\xAC"
            "5\r\n") << QStringList { QStringLiteral("M\u00FCller"), QStringLiteral("\u20AC5") };
    }
    void theSameNumbersHoweverTheFileIsCut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, numbers);
        // Every split point from 0 to the full size is tried, so each BOM, each CR LF pair and
        // each multi-byte character is cut between the two feeds at some point; cuts 0 and size
        // feed one empty chunk.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            ListFileReader reader;
            reader.feed(bytes.left(cut));
            reader.feed(bytes.mid(cut));
            reader.finish();
            QCOMPARE(reader.takeNumbers(), numbers);
        }
    }

    void piecesTooLongAreCountedNeverHeld()
    {
        ListFileReader reader;
        // 1 << 20 is 1,048,576 bytes, fed 100 times with no line end; the whole run is counted
        // once by tooLong and yields no number, and the CR LF after it still ends it so "+1" reads
        // normally.
        for (int i = 0; i < 100; ++i)
            reader.feed(QByteArray(1 << 20, '5')); // 100 MB on one line
        reader.feed("\r\n+1\r\n");
        reader.finish();
        QCOMPARE(reader.takeNumbers(), QStringList { QStringLiteral("+1") });
        QCOMPARE(reader.tooLong(), 1);
    }
};

QTEST_GUILESS_MAIN(ListFileTest)
#include "tst_listfile.moc"
