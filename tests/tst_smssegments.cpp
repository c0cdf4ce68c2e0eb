// SPDX-License-Identifier: MIT
#include "engine/SmsSegments.h"

#include <QTest>

class SmsSegmentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a message with the label its estimate gets. The rows fix these limits: a
    // GSM-7 message fits 160 septets in one segment and 153 in each of several, and a Unicode one
    // fits 70 UTF-16 units alone and 67 in each of several.
    void estimate_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("label");
        // One Basic Multilingual Plane character takes one UTF-16 unit and lies outside GSM-7.
        const QString han(1, QChar(0x4E2D));
        // It lies outside the Basic Multilingual Plane, so the QString holds it as a surrogate
        // pair of two UTF-16 units.
        const QString emoji = QStringLiteral("\U0001F600");
        QTest::newRow("empty") << QString() << "0 segments (GSM-7)";
        QTest::newRow("short") << "Hello"
                               << "1 segment (GSM-7)";
        QTest::newRow("GSM basic set beyond ASCII")
            << QStringLiteral("\u00C5\u00E9\u00DF\u0394 \u00A3\u00A5\u00BF") << "1 segment (GSM-7)";
        QTest::newRow("160") << QString(160, u'a') << "1 segment (GSM-7)";
        // One past the single-segment limit splits the message into parts of 153.
        QTest::newRow("161") << QString(161, u'a') << "2 segments (GSM-7)";
        QTest::newRow("153 x 2") << QString(306, u'a') << "2 segments (GSM-7)";
        // 307 = 2 × 153 + 1, so the last character needs a third part.
        QTest::newRow("153 x 2 + 1") << QString(307, u'a') << "3 segments (GSM-7)";
        // The euro sign takes an escape plus a code: 159 + 2 = 161 septets, one too many for a
        // single segment.
        QTest::newRow("extension counts two") << QString(159, u'a') + QStringLiteral("\u20AC") << "2 segments (GSM-7)";
        QTest::newRow("extension 158 + 2 = 160") << QString(158, u'a') + u'{' << "1 segment (GSM-7)";
        // 152 + 2 + 152 = 306 would fill two parts of 153. The caret's two septets do not fit in
        // the one left after 152, so part one holds 152, part two the caret and 151, and part
        // three the last a.
        QTest::newRow("extension never split at a boundary")
            << QString(152, u'a') + u'^' + QString(152, u'a') << "3 segments (GSM-7)";
        // Both characters count: 159 + 2 = 161.
        QTest::newRow("line break is CR LF") << QString(159, u'a') + QStringLiteral("\r\n") << "2 segments (GSM-7)";
        QTest::newRow("c cedilla is not GSM-7") << QStringLiteral("\u00E7") << "1 segment (Unicode)";
        QTest::newRow("70 UCS-2") << han.repeated(70) << "1 segment (Unicode)";
        QTest::newRow("71 UCS-2") << han.repeated(71) << "2 segments (Unicode)";
        QTest::newRow("67 x 2") << han.repeated(134) << "2 segments (Unicode)";
        // 135 = 2 × 67 + 1.
        QTest::newRow("67 x 2 + 1") << han.repeated(135) << "3 segments (Unicode)";
        // Once the whole message is Unicode, its 101 units exceed 70 and need two parts of 67.
        QTest::newRow("one non-GSM character makes it all UCS-2") << QString(100, u'a') + han << "2 segments (Unicode)";
        // 69 + 2 = 71 units, one over the single-segment limit.
        QTest::newRow("emoji counts two") << han.repeated(69) + emoji << "2 segments (Unicode)";
        // 66 + 2 + 66 = 134 = 2 × 67, but the pair does not fit in the one unit left after 66, so
        // a third part is needed.
        QTest::newRow("emoji never split at a boundary")
            << han.repeated(66) + emoji + han.repeated(66) << "3 segments (Unicode)";
        // Its two units still fit one segment.
        QTest::newRow("emoji alone") << emoji << "1 segment (Unicode)";
    }
    void estimate()
    {
        QFETCH(QString, message);
        QFETCH(QString, label);
        // The estimate is checked only through its label, so each row also fixes the wording and
        // the GSM-7 or Unicode tag.
        QCOMPARE(SegmentLabel(EstimateSegments(message)), label);
    }

    void theWholeSendCosts_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<QString>("label");
        // With no numbers, the message still counts as one segment and the total is zero.
        QTest::newRow("no numbers") << QStringLiteral("Hi") << 0 << QStringLiteral("1 segment (GSM-7) \u00D7 0 = 0");
        QTest::newRow("three numbers, two segments")
            << QString(161, u'a') << 3 << QStringLiteral("2 segments (GSM-7) \u00D7 3 = 6");
        // 960 units in parts of 67 need 15 parts, since 14 × 67 = 938. The total of 15,000,000
        // still fits an int and is shown with its thousands grouped.
        QTest::newRow("the largest list, the longest message") << QString(
            960, u'\u4E2D') << 1000000 << QStringLiteral("15 segments (Unicode) \u00D7 1,000,000 = 15,000,000");
    }
    void theWholeSendCosts()
    {
        QFETCH(QString, message);
        QFETCH(int, numbers);
        QFETCH(QString, label);
        QCOMPARE(SendCostLabel(EstimateSegments(message), numbers), label);
    }
};

// Runs under a QCoreApplication without windows.
QTEST_GUILESS_MAIN(SmsSegmentsTest)
#include "tst_smssegments.moc"
