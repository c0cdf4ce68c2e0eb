// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "engine/ErrorTrap.h"
#include "engine/SettingsStore.h"
#include "numbers/NumberListModel.h"
#include "numbers/NumberPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/MouseMoves.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestProgram.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// mkpath makes any missing parent folders first, so a file can go into a folder that does not
// exist yet. The file closes when it goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// What the main window finds as it starts: a skin and a hand pointer picture, each optional,
// beside the program or in the user's data folder, and reported without stopping the start when
// unreadable; and the home page, opened on one start in a hundred.
class MainWindowStartTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private:
    // Builds a path inside the program folder the fixture made for this test.
    QString programFile(const QString& name) const { return m_programFolder->filePath(name); }
    // Only dialogs with the "Application Error" caption count as reports, so other messages leave
    // the counts alone.
    QStringList reports() const
    {
        QStringList texts;
        for (const auto& shown : m_dialogs->shown) {
            if (shown.caption == QStringLiteral("Application Error"))
                texts.append(shown.text);
        }
        return texts;
    }

private Q_SLOTS:
    // There is no Program flag: each test writes its files first and then builds a TestProgram,
    // because the window looks for them while it is being built.
    void init() { startFixture(OwnProgramFolder); }
    void cleanup() { endFixture(); }

    void loadWithoutOptionalFiles()
    {
        TestProgram program;
        MainWindow& window = program.window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvane"));
        QCOMPARE(Dialogs::applicationTitle(), QStringLiteral("Quorvane"));
        QVERIFY(!window.windowIcon().isNull());
        // The icon must carry each of these four square sizes.
        for (const int size : { 32, 48, 128, 256 })
            QVERIFY(window.windowIcon().availableSizes().contains(QSize(size, size)));
        // Without a skin the style sheet is empty and the message frame does not fill its
        // background.
        QCOMPARE(window.styleSheet(), QString());
        QVERIFY(!Find<QGroupBox>(&window, "messageFrame")->autoFillBackground());
        // Hovering the add button puts the pointer into the Custom state, but with no picture
        // loaded the shape stays the arrow.
        MoveMouseOver(Find<QPushButton>(window.numbers(), "addNumbersButton"));
        QCOMPARE(window.pointer(), Pointer::Custom);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor); // the custom state without a picture
        QVERIFY(m_dialogs->shown.isEmpty());
        QVERIFY(m_dialogs->opened.isEmpty());
    }

    void skinFileIsAppliedAfterTheStyling()
    {
        // The skin is x/o.cjs beside the program. Its text becomes the window's style sheet
        // exactly as written.
        WriteFile(programFile(QStringLiteral("x/o.cjs")), "QPushButton { color: #123456; }");
        TestProgram program;
        MainWindow& window = program.window;
        QCOMPARE(window.styleSheet(), QStringLiteral("QPushButton { color: #123456; }"));
        // With a skin, the window, the message frame and the counter label take the button face
        // colour as their background, and the frame fills it.
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        QCOMPARE(window.palette().color(QPalette::Window), buttonFace);
        QCOMPARE(Find<QGroupBox>(&window, "messageFrame")->palette().color(QPalette::Window), buttonFace);
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->palette().color(QPalette::Window), buttonFace);
        QVERIFY(Find<QGroupBox>(&window, "messageFrame")->autoFillBackground());
        // The message field either does not fill its background or fills it with a colour other
        // than the button face.
        QVERIFY(!Find<MessageField>(&window, "messageEdit")->autoFillBackground()
            || Find<MessageField>(&window, "messageEdit")->palette().color(QPalette::Base) != buttonFace);
        QVERIFY(reports().isEmpty());
    }

    void aSkinCanBeTheUsersOwn()
    {
        // Added without root, in the user's data folder for the program; one beside the program
        // still comes first.
        const QString own
            = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/x/o.cjs");
        QDir().mkpath(QFileInfo(own).absolutePath());
        WriteFile(own, "QPushButton { color: #654321; }");
        {
            // The inner scope destroys the first program before the second one is built.
            TestProgram program;
            QCOMPARE(program.window.styleSheet(), QStringLiteral("QPushButton { color: #654321; }"));
        }
        // When both skins exist, the one beside the program wins.
        WriteFile(programFile(QStringLiteral("x/o.cjs")), "QPushButton { color: #123456; }");
        TestProgram program;
        QCOMPARE(program.window.styleSheet(), QStringLiteral("QPushButton { color: #123456; }"));
        // The skin in the user's data folder is removed here, since later tests should not find
        // it.
        QFile::remove(own);
    }

    void aSkinThatIsNotAStyleSheetIsReportedAndTheLoadGoesOn()
    {
        // A style sheet cut off partway through is rejected as a skin.
        WriteFile(programFile(QStringLiteral("x/o.cjs")), "QPushButton { color: ");
        // A stored list of two numbers shows whether the load carried on past the bad skin.
        SettingsStore::write(SettingsKeys::PhoneNumbers, QStringLiteral("+1;+2"));
        TestProgram program;
        MainWindow& window = program.window;
        QCOMPARE(reports().size(), 1);
        // The report names the load routine and a line in it, followed by two carriage returns.
        QVERIFY2(reports().first().contains(QStringLiteral("in Quorvane2021/08/31.Form1.Form_Load at line 102\r\r")),
            qPrintable(reports().first()));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvane"));
        // A skin that was refused leaves the style sheet empty.
        QCOMPARE(window.styleSheet(), QString());
        QCOMPARE(window.items().count(), 2);
    }

    void theShippedSampleSkinLoads()
    {
        QDir().mkpath(programFile(QStringLiteral("x")));
        // QUORVANE_SOURCE_DIR is a macro joined to the literal at compile time, so the sample is
        // taken from the source tree.
        QVERIFY(QFile::copy(
            QStringLiteral(QUORVANE_SOURCE_DIR "/resources/skin/o.cjs"), programFile(QStringLiteral("x/o.cjs"))));
        TestProgram program;
        MainWindow& window = program.window;
        QVERIFY(!window.styleSheet().isEmpty());
        QVERIFY(reports().isEmpty());
    }

    void aHiddenOrFolderSkinIsNoSkin()
    {
        // A skin file whose name starts with a dot, and a folder named o.cjs, are both ignored
        // without any report.
        WriteFile(programFile(QStringLiteral("x/.o.cjs")), "QPushButton { color: red; }");
        QDir().mkpath(programFile(QStringLiteral("x/o.cjs")));
        TestProgram program;
        MainWindow& window = program.window;
        QCOMPARE(window.styleSheet(), QString());
        QVERIFY(reports().isEmpty());
    }

    void handCursorFile()
    {
        QVERIFY(QFile::copy(
            QStringLiteral(QUORVANE_SOURCE_DIR "/resources/HAND-M.CUR"), programFile(QStringLiteral("HAND-M.CUR"))));
        TestProgram program;
        MainWindow& window = program.window;
        QCOMPARE(window.pointer(), Pointer::Default); // loading the picture does not change the state
        MoveMouseOver(Find<QPushButton>(&window, "sendButton"));
        // Over the send button the loaded picture shows as a 32 by 32 bitmap cursor with its hot
        // spot at (11, 1).
        QCOMPARE(window.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(window.cursor().hotSpot(), QPoint(11, 1));
        QCOMPARE(window.cursor().pixmap().size(), QSize(32, 32));
        QVERIFY(reports().isEmpty());
    }

    void aCursorFileThatIsNotACursorIsReportedAtLine108()
    {
        WriteFile(programFile(QStringLiteral("HAND-M.CUR")), "not a cursor at all");
        SettingsStore::write(SettingsKeys::PhoneNumbers, QStringLiteral("+15005550006"));
        TestProgram program;
        MainWindow& window = program.window;
        // ErrorReport::text builds the expected report from the message, the routine and the line,
        // so the test uses the same format as the program.
        QCOMPARE(reports(),
            QStringList {
                ErrorReport::text(QStringLiteral("Invalid picture"), QStringLiteral("Form1.Form_Load"), 108) });
        // The report has an exclamation icon and only an OK button.
        QCOMPARE(m_dialogs->shown.first().icon, MessageIcon::Exclamation);
        QCOMPARE(m_dialogs->shown.first().buttons, MessageButtons::Ok);
        // The stored number is still loaded after the report.
        QCOMPARE(window.items().count(), 1);
    }

    void homePageOnOneStartInAHundred_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("visits");
        // These rows bracket the band of draws that opens the home page. 0.06 and 0.0699 open it;
        // 0.0599 and 0.07 do not. So the lower edge is included and the upper edge is not.
        QTest::newRow("6") << 0.0599 << false;
        QTest::newRow("7, lowest draw") << 0.06 << true;
        QTest::newRow("7, highest draw") << 0.0699 << true;
        QTest::newRow("8") << 0.07 << false;
    }

    void homePageOnOneStartInAHundred()
    {
        QFETCH(double, draw);
        QFETCH(bool, visits);
        // TestProgram takes the draw as a function, which fixes the random value for each row.
        TestProgram program([draw] { return draw; });
        // opened records every address handed to the browser. A visit means exactly one, and no
        // visit means none.
        QCOMPARE(m_dialogs->opened,
            visits ? QList<QUrl> { QUrl(QStringLiteral("https://www.veldmark.example/")) } : QList<QUrl>());
        // Visiting the page shows no message.
        QVERIFY(m_dialogs->shown.isEmpty());
    }
};

QTEST_MAIN(MainWindowStartTest)
#include "tst_mainwindow_start.moc"
