// SPDX-License-Identifier: MIT
#include "account/AccountWindow.h"
#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "engine/ErrorTrap.h"
#include "engine/ProgramFolder.h"
#include "engine/SettingsStore.h"
#include "numbers/NumberListModel.h"
#include "numbers/NumberPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/MouseMoves.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestProgram.h"
#include "ui/BusyState.h"
#include "ui/CaptionProgressBar.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <cstdio>

#include <memory>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // Missing folders are made first. QVERIFY here returns only from this helper.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Tests of the main window, built over scripted dialogs and a temporary program folder. init gives
// each test function fresh ones, and cleanup clears the folder path before the dialogs and the
// environment are destroyed.
class Form1Test : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_programFolder;

    QString programFile(const QString& name) const { return m_programFolder->filePath(name); }
    // Only boxes captioned "Application Error" count as error reports. Other messages are left
    // out.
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
    void init()
    {
        m_environment = std::make_unique<TestEnvironment>();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_programFolder = std::make_unique<QTemporaryDir>();
        // Files the program looks for beside itself, such as skins and cursors, are read from this
        // empty temporary folder. Each test adds only the files it needs.
        ProgramFolder::setPath(m_programFolder->path());
    }
    void cleanup()
    {
        ProgramFolder::setPath(QString());
        m_dialogs.reset();
        m_environment.reset();
    }

    void controlTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Positions and sizes are given in twips, at 15 twips to a pixel. For example, 7800 × 405
        // is 520 × 27 pixels, and 120 is 8.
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
        TestProgram program;
        MainWindow& window = program.window;
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY(control);
        // Where the table puts it: on the window, or inside the message frame.
        QWidget* frame = control->parentWidget() == window.numbers() ? &window : control->parentWidget();
        // Each twip figure is divided by 15 and rounded. For example, 4305 / 15 is 287, and 3310 /
        // 15 ≈ 220.67 rounds to 221.
        QCOMPARE(QRect(control->mapTo(frame, QPoint(0, 0)), control->size()),
            QRect(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                qRound(twips.height() / 15.0)));
        QString shown;
        // The caption is read from whichever text property the control's type has, so the list and
        // the message field compare as empty. Buttons must also use bold Arial at 11.25 points.
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            shown = button->text();
            QCOMPARE(button->font().family(), QStringLiteral("Arial"));
            QCOMPARE(button->font().pointSizeF(), 11.25);
            QVERIFY(button->font().bold());
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            shown = frame->title();
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            shown = label->text();
        } else if (auto* bar = qobject_cast<CaptionProgressBar*>(control)) {
            shown = bar->text();
            // The progress bar starts empty.
            QCOMPARE(bar->value(), 0);
        }
        QCOMPARE(shown, caption);
    }

    void windowFrame()
    {
        TestProgram program;
        MainWindow& window = program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window is 536 × 585 pixels and fixed. Equal minimum and maximum sizes mean it cannot
        // be resized, and only the minimize button is offered.
        QCOMPARE(window.size(), QSize(536, 585));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.font().family(), QStringLiteral("Arial"));
        QCOMPARE(window.font().pointSizeF(), 9.0);
        QVERIFY(window.font().bold());
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
        // The list has the focus when the window first appears.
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
        // The loop walks the whole focus chain once, from the list round back to it. It keeps only
        // the tab-focusable widgets in the expected list, so the order they are met in must match
        // that list.
        QList<QWidget*> order;
        QWidget* widget = Find<QTreeView>(window.numbers(), "numberList");
        do {
            if (widget->focusPolicy() & Qt::TabFocus && expected.contains(widget))
                order.append(widget);
            widget = widget->nextInFocusChain();
        } while (widget != Find<QTreeView>(window.numbers(), "numberList"));
        QCOMPARE(order, expected);
    }

    void loadWithoutOptionalFiles()
    {
        TestProgram program;
        MainWindow& window = program.window;
        // With no skin and no cursor file, the window has the program title, an icon in four sizes
        // and no style sheet.
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvane"));
        QCOMPARE(Dialogs::applicationTitle(), QStringLiteral("Quorvane"));
        QVERIFY(!window.windowIcon().isNull());
        for (const int size : { 32, 48, 128, 256 })
            QVERIFY(window.windowIcon().availableSizes().contains(QSize(size, size)));
        QCOMPARE(window.styleSheet(), QString());
        QVERIFY(!Find<QGroupBox>(&window, "messageFrame")->autoFillBackground());
        MoveMouseOver(Find<QPushButton>(window.numbers(), "addNumbersButton"));
        // Over a button the pointer state is Custom. With no cursor picture loaded, though, the
        // shape stays the arrow.
        QCOMPARE(window.pointer(), Pointer::Custom);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor); // the custom state without a picture
        // Nothing is shown and nothing is opened while the window loads.
        QVERIFY(m_dialogs->shown.isEmpty());
        QVERIFY(m_dialogs->opened.isEmpty());
    }

    void skinFileIsAppliedAfterTheStyling()
    {
        // A skin at x/o.cjs in the program folder becomes the window's style sheet, word for word.
        WriteFile(programFile(QStringLiteral("x/o.cjs")), "QPushButton { color: #123456; }");
        TestProgram program;
        MainWindow& window = program.window;
        QCOMPARE(window.styleSheet(), QStringLiteral("QPushButton { color: #123456; }"));
        // With a skin, the window, the frame and the counter take the button-face colour, and the
        // frame fills its background. The message field either does not fill, or uses another base
        // colour.
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        QCOMPARE(window.palette().color(QPalette::Window), buttonFace);
        QCOMPARE(Find<QGroupBox>(&window, "messageFrame")->palette().color(QPalette::Window), buttonFace);
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->palette().color(QPalette::Window), buttonFace);
        QVERIFY(Find<QGroupBox>(&window, "messageFrame")->autoFillBackground());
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
            TestProgram program;
            QCOMPARE(program.window.styleSheet(), QStringLiteral("QPushButton { color: #654321; }"));
        }
        WriteFile(programFile(QStringLiteral("x/o.cjs")), "QPushButton { color: #123456; }");
        TestProgram program;
        // When both skins exist, the one in the program folder wins.
        QCOMPARE(program.window.styleSheet(), QStringLiteral("QPushButton { color: #123456; }"));
        QFile::remove(own);
    }

    void aSkinThatIsNotAStyleSheetIsReportedAndTheLoadGoesOn()
    {
        // This style sheet is cut off partway. It is reported once, from Form_Load at step 102,
        // and then the load goes on.
        WriteFile(programFile(QStringLiteral("x/o.cjs")), "QPushButton { color: ");
        // The stored numbers let the test see that the list still loads after the report.
        SettingsStore::write(SettingsKeys::PhoneNumbers, QStringLiteral("+1;+2"));
        TestProgram program;
        MainWindow& window = program.window;
        QCOMPARE(reports().size(), 1);
        QVERIFY2(reports().first().contains(QStringLiteral("in Quorvane2021/08/31.Form1.Form_Load at line 102\r\r")),
            qPrintable(reports().first()));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvane"));
        QCOMPARE(window.styleSheet(), QString());
        // "+1;+2" splits into two entries.
        QCOMPARE(window.items().count(), 2);
    }

    void theShippedSampleSkinLoads()
    {
        // The skin shipped in the source tree must load without a report.
        QDir().mkpath(programFile(QStringLiteral("x")));
        QVERIFY(QFile::copy(
            QStringLiteral(QUORVANE_SOURCE_DIR "/resources/skin/o.cjs"), programFile(QStringLiteral("x/o.cjs"))));
        TestProgram program;
        MainWindow& window = program.window;
        QVERIFY(!window.styleSheet().isEmpty());
        QVERIFY(reports().isEmpty());
    }

    void aHiddenOrFolderSkinIsNoSkin()
    {
        // A hidden file named like the skin after a dot, and a folder named o.cjs, are both
        // ignored, with no report.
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
        // Over the send button, the loaded picture becomes the cursor: a 32 × 32 bitmap with its
        // hot spot at 11, 1.
        QCOMPARE(window.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(window.cursor().hotSpot(), QPoint(11, 1));
        QCOMPARE(window.cursor().pixmap().size(), QSize(32, 32));
        QVERIFY(reports().isEmpty());
    }

    void aCursorFileThatIsNotACursorIsReportedAtLine108()
    {
        // A file with the cursor's name but no cursor data in it.
        WriteFile(programFile(QStringLiteral("HAND-M.CUR")), "not a cursor at all");
        SettingsStore::write(SettingsKeys::PhoneNumbers, QStringLiteral("+15005550006"));
        TestProgram program;
        MainWindow& window = program.window;
        // Exactly one report is expected: "Invalid picture" from Form_Load at step 108, shown as
        // an exclamation box with only OK. The stored number still loads afterwards.
        QCOMPARE(reports(),
            QStringList {
                ErrorReport::text(QStringLiteral("Invalid picture"), QStringLiteral("Form1.Form_Load"), 108) });
        QCOMPARE(m_dialogs->shown.first().icon, MessageIcon::Exclamation);
        QCOMPARE(m_dialogs->shown.first().buttons, MessageButtons::Ok);
        QCOMPARE(window.items().count(), 1);
    }

    void homePageOnOneStartInAHundred_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("visits");
        // Each row's name is the number its draw maps to. Only 7 opens the home page: draws from
        // 0.06 up to 0.0699 reach it, while 0.0599 and 0.07 do not.
        QTest::newRow("6") << 0.0599 << false;
        QTest::newRow("7, lowest draw") << 0.06 << true;
        QTest::newRow("7, highest draw") << 0.0699 << true;
        QTest::newRow("8") << 0.07 << false;
    }
    void homePageOnOneStartInAHundred()
    {
        QFETCH(double, draw);
        QFETCH(bool, visits);
        // The draw given here becomes the random source the program uses at start.
        TestProgram program([draw] { return draw; });
        QCOMPARE(m_dialogs->opened,
            visits ? QList<QUrl> { QUrl(QStringLiteral("https://www.veldmark.example/")) } : QList<QUrl>());
        // A visit opens the page but shows no box.
        QVERIFY(m_dialogs->shown.isEmpty());
    }

    void pointerFeedback()
    {
        TestProgram program;
        MainWindow& window = program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A button sets Custom. The message, the progress bar and the counter keep whatever was
        // last set. The frame, the list's viewport, its header and the bare window each set
        // Default.
        MoveMouseOver(Find<QPushButton>(&window, "accountButton"));
        QCOMPARE(window.pointer(), Pointer::Custom);
        MoveMouseOver(Find<MessageField>(&window, "messageEdit")->viewport()); // the message keeps the last state
        MoveMouseOver(Find<CaptionProgressBar>(&window, "progressBar"));
        MoveMouseOver(Find<QLabel>(&window, "charactersLeftLabel"));
        QCOMPARE(window.pointer(), Pointer::Custom);
        MoveMouseOver(Find<QGroupBox>(&window, "messageFrame"));
        QCOMPARE(window.pointer(), Pointer::Default);
        MoveMouseOver(Find<QPushButton>(window.numbers(), "clearListButton"));
        MoveMouseOver(Find<QTreeView>(window.numbers(), "numberList")->viewport());
        QCOMPARE(window.pointer(), Pointer::Default);
        MoveMouseOver(Find<QPushButton>(window.numbers(), "clearListButton"));
        MoveMouseOver(Find<QTreeView>(window.numbers(), "numberList")->header()->viewport());
        QCOMPARE(window.pointer(), Pointer::Default);
        MoveMouseOver(Find<QPushButton>(window.numbers(), "addCountryCodeButton"));
        MoveMouseOver(&window);
        QCOMPARE(window.pointer(), Pointer::Default);
        // Once sending, every place shows Busy with the wait cursor, whatever is hovered.
        window.busyState().setBusy(BusyState::Work::Sending, true);
        for (QWidget* over : QList<QWidget*> { Find<QPushButton>(window.numbers(), "loadFileButton"),
                 Find<QTreeView>(window.numbers(), "numberList")->viewport(), Find<QGroupBox>(&window, "messageFrame"),
                 &window })
            MoveMouseOver(over);
        QCOMPARE(window.pointer(), Pointer::Busy);
        QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
    }

    void theListIsStoredAfterEveryChange()
    {
        auto program = std::make_unique<TestProgram>();
        MainWindow* window = &program->window;
        // Entries are stored as typed, spaces included, joined by ';'.
        window->items().add(QStringLiteral(" +15005550006 "));
        window->items().add(QStringLiteral("+4420"));
        // QTRY_COMPARE waits, because the save may land after the change has returned.
        QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral(" +15005550006 ;+4420"));
        window->items().remove(1);
        QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral("+4420"));
        window->items().clear();
        // After a clear the key holds an empty string. If it were absent, the "absent" default
        // would come back instead.
        QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers, QStringLiteral("absent")), QString());
        window->items().add(QStringLiteral("+1"));
        // This gives the store time to save the last entry before the program is destroyed.
        QTest::qWait(20);
        program.reset(); // as if the process were killed: no close, no further save
        TestProgram restartedProgram;
        MainWindow& restarted = restartedProgram.window;
        QCOMPARE(restarted.items().count(), 1);
        // Items are numbered from 1.
        QCOMPARE(restarted.items().text(1), QStringLiteral("+1"));
    }

    void characterCounter()
    {
        TestProgram program;
        MainWindow& window = program.window;
        // 960 characters are allowed, so five typed characters leave 955.
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->text(), QStringLiteral("960 Characters Left"));
        QTest::keyClicks(Find<MessageField>(&window, "messageEdit"), QStringLiteral("Hello"));
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->text(), QStringLiteral("955 Characters Left"));
        // One segment sent to zero numbers costs zero.
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("1 segment (GSM-7) \u00D7 0 = 0"));
        QTest::keyClick(Find<MessageField>(&window, "messageEdit"), Qt::Key_Return);
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->text(),
            QStringLiteral("953 Characters Left")); // a line break is CR LF
        // The Return key is kept in the message as CR LF.
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), QStringLiteral("Hello\r\n"));
    }

    void theCostOfTheWholeSendFollowsMessageAndList()
    {
        TestProgram program;
        MainWindow& window = program.window;
        window.items().addAll({ QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3") });
        // An empty message counts as zero segments.
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("0 segments (GSM-7) \u00D7 3 = 0"));
        // 161 GSM-7 characters pass the single-segment limit of 160, so they need two segments.
        // Two segments × 3 numbers is 6, then 4 after one removal, then 0 after the clear.
        QTest::keyClicks(Find<MessageField>(&window, "messageEdit"), QString(161, u'a'));
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("2 segments (GSM-7) \u00D7 3 = 6"));
        window.items().remove(1);
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("2 segments (GSM-7) \u00D7 2 = 4"));
        window.items().clear();
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("2 segments (GSM-7) \u00D7 0 = 0"));
        // The largest send still fits beside the counter, unclipped.
        const QString largest = QStringLiteral("15 segments (Unicode) \u00D7 1,000,000 = 15,000,000");
        // The widest text is 15 Unicode segments, since 960 characters at 67 per segment is ≈
        // 14.3. It must fit the label, and the label must sit right of the counter and inside the
        // frame.
        QVERIFY(Find<QLabel>(&window, "sendCostLabel")->fontMetrics().horizontalAdvance(largest)
            <= Find<QLabel>(&window, "sendCostLabel")->width());
        QVERIFY(Find<QLabel>(&window, "sendCostLabel")->geometry().left()
            >= Find<QLabel>(&window, "charactersLeftLabel")->geometry().right());
        QVERIFY(Find<QGroupBox>(&window, "messageFrame")
                    ->rect()
                    .contains(Find<QLabel>(&window, "sendCostLabel")->geometry()));
    }

    void theMessageNeverExceeds960Characters()
    {
        TestProgram program;
        MainWindow& window = program.window;
        // Pasting 1000 characters keeps only the first 960.
        QApplication::clipboard()->setText(QString(1000, u'x'));
        Find<MessageField>(&window, "messageEdit")->paste();
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message().size(), 960);
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->text(), QStringLiteral("0 Characters Left"));
        // 960 GSM-7 characters at 153 per segment of a long message is 960 / 153 ≈ 6.3, so 7
        // segments.
        QCOMPARE(Find<QLabel>(&window, "sendCostLabel")->text(), QStringLiteral("7 segments (GSM-7) \u00D7 0 = 0"));
        // Once the field is full, a typed character is refused.
        QTest::keyClicks(Find<MessageField>(&window, "messageEdit"), QStringLiteral("y"));
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), QString(960, u'x'));
        // Line breaks count two; a pair is never cut in half.
        Find<MessageField>(&window, "messageEdit")->clear();
        // The pasted "\n" is stored as CR LF, which counts two. 958 + 2 is exactly 960, so "bb" is
        // cut.
        QApplication::clipboard()->setText(QString(958, u'a') + QStringLiteral("\nbb"));
        Find<MessageField>(&window, "messageEdit")->paste();
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), QString(958, u'a') + QStringLiteral("\r\n"));
        Find<MessageField>(&window, "messageEdit")->clear();
        // The emoji is two UTF-16 units. With 959 characters already present, adding it would make
        // 961, so it is dropped whole rather than halved.
        QApplication::clipboard()->setText(QString(959, u'a') + QStringLiteral("\U0001F600"));
        Find<MessageField>(&window, "messageEdit")->paste();
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), QString(959, u'a'));
        Find<MessageField>(&window, "messageEdit")->clear();
        // Quotes, shell and percent signs, markup, a no-break space, accents, CJK, an emoji and a
        // tab must all pass through untouched.
        const QString everything = QStringLiteral("\"'`$()%PATH%&;|@\\ \u00A0\u00FC\u4E2D\U0001F600\t<b>");
        QApplication::clipboard()->setText(everything);
        Find<MessageField>(&window, "messageEdit")->paste();
        QCOMPARE(Find<MessageField>(&window, "messageEdit")->message(), everything);
    }

    void boxesShowLineBreaksButKeepTheTextExact()
    {
        // The box shows CR LF as one line break and a lone CR as one line break too. The string
        // passed in keeps its CRs.
        QCOMPARE(Dialogs::displayText(QStringLiteral("Done.\r\r\nMessage\r\na, b")),
            QStringLiteral("Done.\n\nMessage\na, b"));
    }

    void aKilledProgramLosesNoNumber()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With this value set, main runs RunEditingChild instead of the tests.
        environment.insert(QStringLiteral("QUORVANE_TEST_CHILD"), QStringLiteral("edit-list"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        // "edited" arrives 100 ms into the child's event loop, after its three adds.
        QVERIFY(child.waitForReadyRead(20000));
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("edited"));
        child.kill(); // SIGKILL: no close, no chance to save
        QVERIFY(child.waitForFinished(20000));
        TestProgram restartedProgram;
        MainWindow& restarted = restartedProgram.window;
        // The restarted program reads the three numbers the killed child stored, first and third
        // as they were added.
        QCOMPARE(restarted.items().count(), 3);
        QCOMPARE(restarted.items().text(1), QStringLiteral("+15005550006"));
        QCOMPARE(restarted.items().text(3), QStringLiteral(" +44 20 7946 0000 "));
    }

    void aListThatCannotBeSavedIsToldOnceAndClosingAsks_data()
    {
        QTest::addColumn<bool>("closeAnyway");
        QTest::newRow("close anyway") << true;
        QTest::newRow("keep the window") << false;
    }
    void aListThatCannotBeSavedIsToldOnceAndClosingAsks()
    {
        QFETCH(bool, closeAnyway);
        TestProgram program;
        MainWindow& window = program.window;
        window.show();
        // Where the store's folder belongs stands a file: not even root can write there.
        const QString folder = m_environment->configFolder() + QStringLiteral("/Veldmark");
        // Any real folder at that path is removed first, so a plain file can take its place.
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString prefix = QStringLiteral("The number list could not be saved: ");
        window.items().add(QStringLiteral("+15550100101"));
        // The failure is told in a box captioned with the program title. Its text ends with the
        // folder's path and a full stop.
        QTRY_COMPARE(m_dialogs->messages().size(), 1);
        const QString told = m_dialogs->messages().first();
        QVERIFY2(told.startsWith(prefix) && told.endsWith(folder + u'.'), qPrintable(told));
        QCOMPARE(m_dialogs->shown.first().caption, QStringLiteral("Quorvane"));
        // A second failing change raises no second box.
        window.items().add(QStringLiteral("+15550100102"));
        QTest::qWait(20);
        QCOMPARE(m_dialogs->messages().size(), 1); // once, not at every change

        // This scripts the answer to the question that closing the window will ask.
        m_dialogs->answerMessage(closeAnyway ? DialogAnswer::Yes : DialogAnswer::No);
        window.close();
        // On closing, the failure text is repeated with its final full stop replaced by ". Close
        // anyway?".
        QCOMPARE(m_dialogs->messages().last(), told.chopped(1) + QStringLiteral(". Close anyway?"));
        QCOMPARE(m_dialogs->shown.last().buttons, MessageButtons::YesNoDefaultNo); // Enter keeps the window
        // Yes hides the window and ends the batch. No keeps the window open and the batch running.
        QCOMPARE(window.isVisible(), !closeAnyway);
        QCOMPARE(program.batch.ending(), closeAnyway);
        if (closeAnyway)
            return;
        // Once a save works again, the next failure is told again.
        QFile::remove(folder);
        window.items().add(QStringLiteral("+15550100103"));
        // Two ';' separators mean all three entries were stored, so saving works again.
        QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers).count(u';'), 2);
        QDir(folder).removeRecursively();
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        window.items().add(QStringLiteral("+15550100104"));
        // The third message is the new failure, told again because a save succeeded in between.
        QTRY_COMPARE(m_dialogs->messages().size(), 3);
        QVERIFY(m_dialogs->messages().last().startsWith(prefix));
        QFile::remove(folder);
    }

    void theProgramLeavesOtherWindowsTitlesAlone()
    {
        TestProgram program;
        // The application title is the program's own: Qt's display name, which it would append to
        // every other window's title ("Application Error — Quorvane"), stays unset.
        QCOMPARE(Dialogs::applicationTitle(), QStringLiteral("Quorvane"));
        // Qt returns the application name as the display name when no display name was set. Equal
        // values show it was left unset.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    void theListAndTheMessageHaveNames()
    {
        TestProgram program;
        // The list and the message field carry accessible names, and the list also has a
        // description.
        QCOMPARE(Find<QTreeView>(program.window.numbers(), "numberList")->accessibleName(),
            QStringLiteral("Phone Numbers With Country Codes"));
        QCOMPARE(Find<MessageField>(&program.window, "messageEdit")->accessibleName(), QStringLiteral("Message"));
        QVERIFY(!Find<QTreeView>(program.window.numbers(), "numberList")->accessibleDescription().isEmpty());
    }

    void comingToTheFront()
    {
        TestProgram program;
        MainWindow& window = program.window;
        window.show();
        window.showMinimized();
        // comeToFront restores a minimized main window.
        window.comeToFront();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        Find<QPushButton>(&window, "accountButton")->click(); // the account window stands in for the main window
        window.accountWindow()->showMinimized();
        // While the account window is open, the main window is hidden. Coming to the front then
        // restores the account window instead.
        window.comeToFront();
        QVERIFY(!window.accountWindow()->isMinimized());
        QVERIFY(window.accountWindow()->isVisible());
        QVERIFY(!window.isVisible());
    }

    void closingSavesTheListAndEndsTheProgram()
    {
        TestProgram program;
        MainWindow& window = program.window;
        window.show();
        window.items().add(QStringLiteral("+15005550006"));
        // The settings file is wiped, so only the save made on closing can put the number there.
        QSettings(m_environment->settingsFile(), QSettings::IniFormat).clear(); // nothing saved yet
        window.close();
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral("+15005550006"));
        QVERIFY(program.batch.ending());
        // Once the batch is ending, it refuses to begin another request.
        QVERIFY(!program.batch.begin()); // no request starts after the end
    }
};

// The program as a child process that edits its list and waits to be killed.
int RunEditingChild(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ScriptedDialogs dialogs; // no browser, whatever the home-page draw says
    RequestBatch batch;
    AccountValues values;
    MainWindow window(batch, values);
    window.show();
    window.items().add(QStringLiteral("+15005550006"));
    window.items().add(QStringLiteral("+15550100199"));
    window.items().add(QStringLiteral(" +44 20 7946 0000 "));
    // The message is printed 100 ms into the event loop, so the parent kills the child only after
    // the adds above.
    QTimer::singleShot(100, &window, [] {
        std::puts("edited");
        std::fflush(stdout);
    });
    return application.exec();
}

int main(int argc, char* argv[])
{
    // Only the "edit-list" value makes this process the editing child. Any other value, or none,
    // runs the tests.
    if (qEnvironmentVariable("QUORVANE_TEST_CHILD") == QStringLiteral("edit-list"))
        return RunEditingChild(argc, argv);
    QApplication application(argc, argv);
    Form1Test test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_form1.moc"
