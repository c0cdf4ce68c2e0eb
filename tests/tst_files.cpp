// SPDX-License-Identifier: MIT
#include "engine/ErrorTrap.h"
#include "engine/Files.h"
#include "engine/Pacing.h"
#include "engine/Texts.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Tests of the small file and text helpers and of the pause draw. m_dir is one temporary folder
// shared by every test function of this object.
class FilesTest : public QObject
{
    Q_OBJECT

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;

private Q_SLOTS:
    void trimSpacesRemovesOnlySpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("both sides") << QStringLiteral("  +1 555  ") << QStringLiteral("+1 555");
        // Only the space character is trimmed. Tabs at either end stay.
        QTest::newRow("tabs stay") << QStringLiteral("\t1 \t") << QStringLiteral("\t1 \t");
        // Input that is all spaces gives an empty string, and so does empty input.
        QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void trimSpacesRemovesOnlySpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(TrimSpaces(text), trimmed);
    }

    void fileExists()
    {
        write(QStringLiteral("present.txt"), "x");
        QVERIFY(FileExists(path(QStringLiteral("present.txt"))));
        // A folder counts as existing. A path under missing folders does not, and neither does an
        // empty path.
        QVERIFY(FileExists(m_dir.path())); // a folder counts
        QVERIFY(!FileExists(path(QStringLiteral("absent.txt"))));
        QVERIFY(!FileExists(path(QStringLiteral("absent/folder/file.txt"))));
        QVERIFY(!FileExists(QString()));
    }

    void deleteFileSilently()
    {
        write(QStringLiteral("readonly.txt"), "x");
        // The file is read-only for its owner, yet DeleteFileSilently must still remove it.
        QFile::setPermissions(path(QStringLiteral("readonly.txt")), QFileDevice::ReadOwner);
        DeleteFileSilently(path(QStringLiteral("readonly.txt")));
        QVERIFY(!QFile::exists(path(QStringLiteral("readonly.txt"))));
        DeleteFileSilently(path(QStringLiteral("never-there.txt"))); // nothing happens, nothing raised
        // An empty path is also accepted without an exception.
        DeleteFileSilently(QString());
    }

    void readWholeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("empty file");
        // The byte-order mark FF FE is kept, as U+FEFF at the start of the text, rather than
        // stripped.
        QTest::newRow("utf-16 with byte-order mark keeps it")
            << QByteArray("\xFF\xFE{\0\"\0", 6) << QString(QChar(0xFEFF)) + QStringLiteral("{\"");
        // Bytes are paired low byte first, so FE followed by 41 gives U+41FE.
        QTest::newRow("first byte FE is taken as utf-16") << QByteArray("\xFE"
                                                                        "A",
            2) << QString(QChar(0x41FE));
        // The five bytes are the mark, "A" with its zero byte, and a final "B" with no partner,
        // which is dropped.
        QTest::newRow("a lone last byte of utf-16 is dropped") << QByteArray("\xFF\xFE"
                                                                             "A\0"
                                                                             "B",
            5) << QString(QChar(0xFEFF)) + QStringLiteral("A");
        // Plain ASCII, CR LF included, passes through unchanged.
        QTest::newRow("8-bit local encoding")
            << QByteArray("{\"code\": 21211}\r\n") << QStringLiteral("{\"code\": 21211}\r\n");
        QTest::newRow("utf-8 reply") << QByteArray("{\"body\": \"Gr\xC3\xBC\xC3\x9F"
                                                   "e\"}")
                                     << QStringLiteral("{\"body\": \"Gr\u00FC\u00DFe\"}");
    }
    void readWholeFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        write(QStringLiteral("reply.txt"), bytes);
        QCOMPARE(ReadWholeFile(path(QStringLiteral("reply.txt"))), text);
    }

    void readWholeFileOfAMissingFileIsEmpty() { QCOMPARE(ReadWholeFile(path(QStringLiteral("none.txt"))), QString()); }

    // A folder cannot be read as a file and raises RuntimeError. A missing file, by contrast, just
    // gives an empty string.
    void readWholeFileRaisesForAFolder() { QVERIFY_THROWS_EXCEPTION(RuntimeError, ReadWholeFile(m_dir.path())); }

    void randomPauseSecondsMapsDrawsToQuarters_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("seconds");
        // The rows fit 3 + floor(4 × draw): 0.2499999 gives 3, 0.25 gives 4, 0.5 gives 5 and
        // 0.9999999 gives 6.
        QTest::newRow("0") << 0.0 << 3;
        QTest::newRow("just below a quarter") << 0.2499999 << 3;
        QTest::newRow("a quarter") << 0.25 << 4;
        QTest::newRow("a half") << 0.5 << 5;
        QTest::newRow("just below 1") << 0.9999999 << 6;
    }
    void randomPauseSecondsMapsDrawsToQuarters()
    {
        QFETCH(double, draw);
        QFETCH(int, seconds);
        Pacing pacing;
        // The random source is fixed, so each row maps one known draw.
        pacing.setRandomSource([draw] { return draw; });
        QCOMPARE(RandomPauseSeconds(pacing), seconds);
    }

    void randomPauseSecondsYieldsOnlyThreeToSix()
    {
        // With the default source, 2000 draws must all fall from 3 to 6 and must hit all four
        // values. If the four are equally likely, the chance of a given value never showing is
        // (3/4)^2000.
        Pacing pacing;
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int seconds = RandomPauseSeconds(pacing);
            QVERIFY2(seconds >= 3 && seconds <= 6, qPrintable(QString::number(seconds)));
            seen.insert(seconds);
        }
        QCOMPARE(seen.size(), 4);
    }
};

QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
