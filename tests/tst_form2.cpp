// SPDX-License-Identifier: MIT
#include "account/AccountValues.h"
#include "account/AccountWindow.h"
#include "app/MainWindow.h"
#include "engine/ErrorTrap.h"
#include "engine/ProgramFolder.h"
#include "engine/Reasons.h"
#include "engine/SettingsStore.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/MouseMoves.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestProgram.h"
#include "ui/CaptionProgressBar.h"
#include "ui/Desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Drives the account settings window from the main window and checks its layout, captions, stored
// values, links, help messages and the account test that sends one message. Each test gets a fresh
// program, a fresh environment, scripted dialogs and a program folder whose name has a space,
// while one fake provider stays up for the whole run and counts the requests it receives.
// storeAccount writes values and then restarts the program, so they are loaded the way a later
// launch would load them. Account-test cases click the test button, wait for the program's batch
// to end, and only then compare messages and requests. Sid and Token are the credentials the fake
// provider accepts, and FailedHead opens every failed-test message these rows expect.
const QString& Sid = TestSid;
const QString& Token = TestToken;
// Messages are compared as whole strings, so the CRLF breaks and the trailing break before the
// detail line must match exactly.
const QString FailedHead = QStringLiteral("Test failed.\r\n\r\nTwilio Account SID, Auth Token and/or Phone Number are "
                                          "incorrect. Please check your settings.\r\n");

} // namespace

// Qt Test case: every private slot is run as a test, with init before and cleanup after each one,
// and *_data slots supply the rows for the slot of the same name.
class Form2Test : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and kept across tests, so its request list grows over the run;
    // tests count from a "before" snapshot.
    std::unique_ptr<FakeProvider> m_provider;
    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_programFolder;
    // Rebuilt by startProgram; m_main points into it, so m_main is only valid while this program
    // lives.
    std::unique_ptr<TestProgram> m_program;
    MainWindow* m_main = nullptr;

    // Clicking the account button either builds the window or shows the existing one; the
    // reference is taken without a null check, so the click must leave one in place.
    AccountWindow& openAccountWindow()
    {
        Find<QPushButton>(m_main, "accountButton")->click();
        return *m_main->accountWindow();
    }
    // Values an earlier run stored: the program starts again to find them, as a user's would.
    void storeAccount(const QString& token, const QString& from, const QString& own)
    {
        SettingsStore::write(SettingsKeys::Sid, Sid);
        SettingsStore::write(SettingsKeys::Token, token);
        SettingsStore::write(SettingsKeys::SendingNumber, from);
        SettingsStore::write(SettingsKeys::VerifiedNumber, own);
        // The program started in init has already loaded its values, so it has to be restarted
        // before the written values are read.
        startProgram();
    }
    void startProgram()
    {
        // The old program, and any account window it owns, is destroyed before the new one is
        // built, so two programs never exist at once.
        m_program.reset();
        m_program = std::make_unique<TestProgram>();
        m_main = &m_program->window;
        m_main->show();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set up once for the whole run; only the API base and the responder are put back before
        // each test.
        m_provider = std::make_unique<FakeProvider>();
        m_provider->setAccount(Sid, Token);
    }

    void init()
    {
        m_environment = std::make_unique<TestEnvironment>();
        // Points the program back at the fake provider and clears the responder, undoing a test
        // that installed one which drops the connection; the success rows rely on these default
        // replies.
        m_provider->useAsApiBase();
        m_provider->setResponder({});
        m_dialogs = std::make_unique<ScriptedDialogs>();
        // The space in the folder name lets the video test check that local paths with spaces
        // still open.
        m_programFolder
            = std::make_unique<QTemporaryDir>(OriginalTempPath() + QStringLiteral("/program folder XXXXXX"));
        // Set before startProgram so the new program looks for the video in this folder.
        ProgramFolder::setPath(m_programFolder->path());
        startProgram();
    }

    void cleanup()
    {
        // A QPointer goes null when its object is deleted, which lets the next check confirm the
        // window died with the program.
        const QPointer<AccountWindow> account = m_main->accountWindow();
        m_program.reset(); // ends the account window with it
        QVERIFY(!account);
        m_dialogs.reset();
        // Cleared so no later test inherits a folder that is about to be deleted.
        ProgramFolder::setPath(QString());
        // On failure the message lists every file left in the temporary area.
        QVERIFY2(m_environment->leftInTemp().isEmpty(), qPrintable(m_environment->leftInTemp().join(u' ')));
        // The environment goes last, after the program and dialogs that used it are gone.
        m_environment.reset();
    }

    // Each row pairs a child's objectName with its exact caption; the three link buttons show the
    // full address as their text.
    void layoutAndCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("guidanceFrame")
            << "guidanceFrame"
            << "A Twilio Account is required to use this software. Here are some things to read.";
        QTest::newRow("sidFrame") << "sidFrame"
                                  << "Enter Your Twilio Account SID";
        QTest::newRow("tokenFrame") << "tokenFrame"
                                    << "Enter Your Twilio Auth Token";
        QTest::newRow("sendingNumberFrame") << "sendingNumberFrame"
                                            << "Enter Your Twilio Phone Number With Country Code";
        QTest::newRow("verifiedNumberFrame") << "verifiedNumberFrame"
                                             << "Enter Your Own Verified By Twilio Phone Number With Country Code";
        QTest::newRow("instructionsButton") << "instructionsButton"
                                            << "Instructions";
        QTest::newRow("videoButton") << "videoButton"
                                     << "Video Mini-instructions";
        QTest::newRow("pricingButton") << "pricingButton"
                                       << "https://www.twilio.com/sms/pricing/";
        QTest::newRow("gettingStartedButton") << "gettingStartedButton"
                                              << "https://www.twilio.com/console/phone-numbers/getting-started";
        QTest::newRow("freeTrialButton")
            << "freeTrialButton"
            << "https://www.twilio.com/docs/usage/tutorials/how-to-use-your-free-trial-account"
               "#get-your-first-twilio-phone-number";
        QTest::newRow("sidHelpButton") << "sidHelpButton"
                                       << "?";
        QTest::newRow("tokenHelpButton") << "tokenHelpButton"
                                         << "?";
        QTest::newRow("sendingNumberHelpButton") << "sendingNumberHelpButton"
                                                 << "?";
        QTest::newRow("verifiedNumberHelpButton") << "verifiedNumberHelpButton"
                                                  << "?";
        QTest::newRow("closeButton") << "closeButton"
                                     << "Close";
        QTest::newRow("testButton") << "testButton"
                                    << "Test Account Settings";
    }
    // Group boxes must carry the caption as a 9 pt bold title; any other named child is treated as
    // a push button that must carry it as 11.25 pt bold text and lie entirely inside the window.
    void layoutAndCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        AccountWindow& window = openAccountWindow();
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY(control);
        if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            QCOMPARE(frame->title(), caption);
            QCOMPARE(frame->font().pointSizeF(), 9.0);
            QVERIFY(frame->font().bold());
        } else {
            // qobject_cast yields null for anything that is not a button; the rows only name
            // frames and buttons.
            auto* button = qobject_cast<QPushButton*>(control);
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->font().pointSizeF(), 11.25);
            QVERIFY(button->font().bold());
            // The button's top-left corner is mapped into window coordinates and combined with its
            // size, so the check fails if any part of the button is clipped by the window's edge.
            QVERIFY(window.rect().contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size())));
        }
    }

    void theWindow()
    {
        // Empty stored values, so the window opens with blank fields.
        storeAccount(QString(), QString(), QString());
        AccountWindow& window = openAccountWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.width(), 536);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvane"));
        QVERIFY(!window.windowIcon().isNull());
        // The window's background uses the application's button color instead of the usual window
        // color.
        QCOMPARE(window.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(Find<QLineEdit>(&window, "tokenEdit")->echoMode(), QLineEdit::Normal); // the token is shown in clear
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(&window, "sidEdit"));
        // Opening the account window hides the main window.
        QVERIFY(!m_main->isVisible());
        // Tab goes from the SID field straight to its help button.
        QCOMPARE(Find<QLineEdit>(&window, "sidEdit")->nextInFocusChain(), Find<QPushButton>(&window, "sidHelpButton"));
    }

    void withoutAKeyringOneQuietLineSaysWhereTheTokenIsKept()
    {
        // These tests have no keyring: the token stays in the owner-only settings file.
        storeAccount(Token, QString(), QString());
        AccountWindow& window = openAccountWindow();
        // QTRY polls, because the label may become visible only after the window has finished
        // opening.
        QTRY_VERIFY(Find<QLabel>(&window, "tokenPlaceLabel")->isVisible());
        QCOMPARE(Find<QLabel>(&window, "tokenPlaceLabel")->toolTip(),
            QStringLiteral("Your Auth Token is kept in a file only you can read: ")
                + QDir::toNativeSeparators(m_environment->settingsFile()));
        // A top of 466 inside a 492-pixel-high window puts the label under all other controls.
        QCOMPARE(Find<QLabel>(&window, "tokenPlaceLabel")->geometry().top(), 466); // below everything, nothing moved
        QCOMPARE(window.size(), QSize(536, 492));
        QVERIFY(!Find<QLabel>(&window, "tokenPlaceLabel")->font().bold());
        QCOMPARE(m_program->values.tokenPlace(), AccountValues::TokenPlace::SettingsFile);
        // Setting the text is enough to store it: the store is read straight after, with no wait.
        Find<QLineEdit>(&window, "tokenEdit")->setText(QStringLiteral("typed"));
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), QStringLiteral("typed"));
        // Masking with the group and others bits leaves nothing, so only the owner has access to
        // the file.
        QCOMPARE(QFile::permissions(m_environment->settingsFile()) & OthersAndGroup, QFileDevice::Permissions());
    }

    void loadRestoresAndEveryChangeIsStored()
    {
        // The padded token checks that spaces survive the load; the verified number is stored
        // empty so typing gives a known result.
        storeAccount(QStringLiteral("  token with spaces  "), QStringLiteral("+15005550006"), QString());
        AccountWindow& window = openAccountWindow();
        QCOMPARE(Find<QLineEdit>(&window, "sidEdit")->text(), Sid);
        QCOMPARE(Find<QLineEdit>(&window, "tokenEdit")->text(), QStringLiteral("  token with spaces  "));
        Find<QLineEdit>(&window, "verifiedNumberEdit")->setFocus();
        // The field starts empty, so after these keystrokes its text is exactly " +1 555", leading
        // space included.
        QTest::keyClicks(Find<QLineEdit>(&window, "verifiedNumberEdit"), QStringLiteral(" +1 555"));
        // Stored at every keystroke, untrimmed: a fresh reader of the file sees it.
        QSettings file(m_environment->settingsFile(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Quorvane/ONumber")).toString(), QStringLiteral(" +1 555"));
        QCOMPARE(m_program->values.value(AccountField::VerifiedNumber), QStringLiteral(" +1 555"));
    }

    // Reading a value through AccountValues must neither build the account window nor hide the
    // main window; only the main window remains top-level.
    void readingAValueOpensNoWindow()
    {
        storeAccount(Token, QString(), QString());
        QCOMPARE(m_program->values.accountSid(), Sid);
        QVERIFY(!m_main->accountWindow());
        QCOMPARE(QApplication::topLevelWidgets().size(), 1);
        QVERIFY(m_main->isVisible());
    }

    // The Close button only hides the window and keeps it, while the title bar's close deletes it,
    // and the next open builds a new window from the stored values.
    void closeKeepsTheWindowTitleBarCloseUnloadsIt()
    {
        storeAccount(Token, QString(), QString());
        AccountWindow& window = openAccountWindow();
        Find<QLineEdit>(&window, "sendingNumberEdit")->setText(QStringLiteral("+15005550006"));
        Find<QPushButton>(&window, "closeButton")->click(); // Close
        QVERIFY(m_main->isVisible());
        QVERIFY(!window.isVisible());
        // The selection is set while the window is hidden; on "+15005550006", start 1 with length
        // 3 selects "150", which the reopened window must still show.
        Find<QLineEdit>(&window, "sendingNumberEdit")->setSelection(1, 3);
        QCOMPARE(&openAccountWindow(), &window); // no new load: the fields keep their text and selection
        QCOMPARE(Find<QLineEdit>(&window, "sendingNumberEdit")->text(), QStringLiteral("+15005550006"));
        QCOMPARE(Find<QLineEdit>(&window, "sendingNumberEdit")->selectedText(), QStringLiteral("150"));

        const QPointer<AccountWindow> closed(&window);
        window.close(); // the title bar's close
        QVERIFY(m_main->isVisible());
        QTRY_VERIFY(!closed); // gone once no handler of it runs any more
        QVERIFY(!m_main->accountWindow());
        // The value typed at 235 was stored at once, which is why the newly built window shows it.
        AccountWindow& again = openAccountWindow();
        QCOMPARE(Find<QLineEdit>(&again, "sendingNumberEdit")->text(),
            QStringLiteral("+15005550006")); // a new load restores the values
    }

    // Focus gained by Tab or by a mouse-focus reason selects the whole field, so typing replaces
    // the old value; a real mouse click instead places the cursor and selects nothing.
    void enteringAFieldSelectsItsText()
    {
        storeAccount(Token, QStringLiteral("+15005550006"), QString());
        AccountWindow& window = openAccountWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Focus changes reach the fields only while their window is the active one.
        QApplication::setActiveWindow(&window);
        Find<QLineEdit>(&window, "tokenEdit")->setFocus(Qt::TabFocusReason);
        // QTRY, because the selection may be applied after the focus event has been handled.
        QTRY_COMPARE(Find<QLineEdit>(&window, "tokenEdit")->selectedText(), Token);
        Find<QLineEdit>(&window, "sendingNumberEdit")->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(Find<QLineEdit>(&window, "sendingNumberEdit")->selectedText(), QStringLiteral("+15005550006"));
        // The whole number is selected, so these keystrokes replace it rather than add to it.
        QTest::keyClicks(Find<QLineEdit>(&window, "sendingNumberEdit"), QStringLiteral("+15005550001"));
        QCOMPARE(Find<QLineEdit>(&window, "sendingNumberEdit")->text(), QStringLiteral("+15005550001"));
        // A click that brings the focus places the cursor where it was made.
        QTest::mouseClick(Find<QLineEdit>(&window, "sidEdit"), Qt::LeftButton, Qt::NoModifier,
            QPoint(30, Find<QLineEdit>(&window, "sidEdit")->height() / 2));
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(&window, "sidEdit"));
        QCOMPARE(Find<QLineEdit>(&window, "sidEdit")->selectedText(), QString());
    }

    // The window's pointer is custom over the test and help buttons and default over the frames
    // and the free-trial link; hovering a field after a help button keeps the custom pointer.
    void pointerFeedback()
    {
        AccountWindow& window = openAccountWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MoveMouseOver(Find<QPushButton>(&window, "testButton"));
        QCOMPARE(window.pointer(), Pointer::Custom);
        MoveMouseOver(Find<QGroupBox>(&window, "guidanceFrame"));
        QCOMPARE(window.pointer(), Pointer::Default);
        MoveMouseOver(Find<QPushButton>(&window, "freeTrialButton")); // no hand over the tutorial link
        QCOMPARE(window.pointer(), Pointer::Default);
        MoveMouseOver(Find<QPushButton>(&window, "sidHelpButton"));
        MoveMouseOver(Find<QLineEdit>(&window, "sidEdit")); // the fields leave it alone
        QCOMPARE(window.pointer(), Pointer::Custom);
        MoveMouseOver(Find<QGroupBox>(&window, "verifiedNumberFrame"));
        QCOMPARE(window.pointer(), Pointer::Default);
    }

    // "opened" is the one address expected to open and "message" the one message box expected; an
    // empty cell means none. The instruction text is compared exactly, including its "\r\r\n"
    // breaks.
    void guidance_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        QTest::newRow("pricing without the caption's slash") << "pricingButton"
                                                             << "https://www.twilio.com/sms/pricing"
                                                             << "";
        QTest::newRow("getting started") << "gettingStartedButton"
                                         << "https://www.twilio.com/console/phone-numbers/getting-started"
                                         << "";
        QTest::newRow("free trial") << "freeTrialButton"
                                    << "https://www.twilio.com/docs/usage/tutorials/how-to-use-your-free-trial-account"
                                       "#get-your-first-twilio-phone-number"
                                    << "";
        // No video file exists in the program folder in this row, so the click must neither open
        // anything nor show a message.
        QTest::newRow("video absent: nothing") << "videoButton"
                                               << ""
                                               << "";
        QTest::newRow("instructions")
            << "instructionsButton"
            << ""
            << "1. Please go to https://www.twilio.com/sms/pricing/\r\r\n2. Sign up and login into your "
               "account.\r\n\r\n"
               "3. In the Dashboard, click 'Show API Credentials' and copy and paste the 'ACCOUNT SID' and 'AUTH "
               "TOKEN' "
               "into this software. The 'ACCOUNT SID' should look something like this for example:\r\r"
               "EE3a2a6c7b1e5f85808120b0f8f4b7f4c5\r\n\r\n4. Obtain your phone number and paste that into the software "
               "as well.";
        QTest::newRow("SID tip") << "sidHelpButton"
                                 << ""
                                 << "Enter your SID such as 'AC0a1b2c3d4e5f60718293a4b5c6d7e8f9' here.";
        QTest::newRow("token tip") << "tokenHelpButton"
                                   << ""
                                   << "Enter your token such as 'a0b1c2d3e4f5061728394a5b6c7d8e9f' here.";
        QTest::newRow("sending number tip")
            << "sendingNumberHelpButton"
            << ""
            << "Enter your Twilio number such as '+15550100123' here with Live Credentials.\r\n\r\n"
               "Use +15005550006 with Test Credentials.";
        QTest::newRow("own number tip") << "verifiedNumberHelpButton"
                                        << ""
                                        << "Email support@veldmark.example";
    }
    // Each row clicks one guidance button and checks the scripted dialogs for exactly the expected
    // opened address and message.
    void guidance()
    {
        QFETCH(QString, button);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        AccountWindow& window = openAccountWindow();
        window.findChild<QPushButton*>(button)->click();
        QCOMPARE(m_dialogs->opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
        QCOMPARE(m_dialogs->messages(), message.isEmpty() ? QStringList() : QStringList { message });
        if (!message.isEmpty()) {
            // Checked only when a message appears: it uses the program's title as its caption and
            // shows no icon.
            QCOMPARE(m_dialogs->shown.first().caption, QStringLiteral("Quorvane"));
            QCOMPARE(m_dialogs->shown.first().icon, MessageIcon::None);
        }
    }

    // The video opens only when the file exists; an empty file is created in the program folder,
    // and the click must open it as a local file URL whose path keeps the folder's space.
    void theVideoOpensAsALocalFileFromAFolderWithSpaces()
    {
        const QString video = m_programFolder->filePath(QStringLiteral("How To Get Twilio API Key.avi"));
        QFile(video).open(QIODevice::WriteOnly);
        Find<QPushButton>(&openAccountWindow(), "videoButton")->click();
        QCOMPARE(m_dialogs->opened, QList<QUrl> { QUrl::fromLocalFile(video) });
        QVERIFY(m_dialogs->opened.first().toLocalFile().contains(QStringLiteral("program folder ")));
    }

    // The four fields and four help buttons must each have a distinct, non-empty accessible name,
    // none of them the "?" shown on the help buttons; a help button's name is "Help: " followed by
    // its field's frame title.
    void aScreenReaderCanTellEveryFieldAndTipApart()
    {
        AccountWindow& window = openAccountWindow();
        QStringList names;
        for (QWidget* control : QList<QWidget*> { Find<QLineEdit>(&window, "sidEdit"),
                 Find<QLineEdit>(&window, "tokenEdit"), Find<QLineEdit>(&window, "sendingNumberEdit"),
                 Find<QLineEdit>(&window, "verifiedNumberEdit"), Find<QPushButton>(&window, "sidHelpButton"),
                 Find<QPushButton>(&window, "tokenHelpButton"), Find<QPushButton>(&window, "sendingNumberHelpButton"),
                 Find<QPushButton>(&window, "verifiedNumberHelpButton") })
            names.append(control->accessibleName());
        QCOMPARE(names.size(), 8);
        // The set collapses duplicates, so a size of 8 means all eight names differ.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 8); // no two alike, none empty
        QVERIFY(!names.contains(QString()) && !names.contains(QStringLiteral("?")));
        QCOMPARE(
            Find<QLineEdit>(&window, "sidEdit")->accessibleName(), QStringLiteral("Enter Your Twilio Account SID"));
        QCOMPARE(Find<QPushButton>(&window, "sidHelpButton")->accessibleName(),
            QStringLiteral("Help: Enter Your Twilio Account SID"));
    }

    // The video is also looked for in the user's writable application data folder.
    void theVideoCanBeInTheUsersDataFolder()
    {
        const QString video = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/How To Get Twilio API Key.avi");
        // The data folder may not exist yet, so it is created before the file is written.
        QDir().mkpath(QFileInfo(video).absolutePath());
        QFile(video).open(QIODevice::WriteOnly);
        Find<QPushButton>(&openAccountWindow(), "videoButton")->click();
        // Removed right after the click, because the opened list already holds the URL and the
        // video-absent guidance row must not find this file later.
        QFile::remove(video);
        QCOMPARE(m_dialogs->opened, QList<QUrl> { QUrl::fromLocalFile(video) });
    }

    // The desktop opener is replaced by one that throws; the click must not let the error escape,
    // and instead shows a single report built by ErrorReport::text with the handler name and
    // number given here.
    void aFailingGuidanceHandlerNamesItselfInTheReport()
    {
        Desktop::setOpener([](const QUrl&) { throw RuntimeError(QStringLiteral("No browser")); });
        Find<QPushButton>(&openAccountWindow(), "gettingStartedButton")->click();
        QCOMPARE(m_dialogs->messages(),
            QStringList {
                ErrorReport::text(QStringLiteral("No browser"), QStringLiteral("Form2.PushButton9_Click"), 102) });
    }

    // Columns: the token to store, the verified number, whether a server answers, the "To" value
    // expected in the request, and the one message expected.
    void accountTest_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("result");
        QTest::newRow("success") << Token << "+15550100199" << true << "+15550100199"
                                 << "Test successful.";
        // Spaces, brackets and dashes are removed before sending, so " +1 (555) 010-0199 " goes
        // out as "+15550100199".
        QTest::newRow("spaces, brackets and dashes") << Token << " +1 (555) 010-0199 " << true << "+15550100199"
                                                     << "Test successful.";
        // A number with no plus still gets one: "1-555-010-0199" is sent as "+15550100199".
        QTest::newRow("dashes without plus") << Token << "1-555-010-0199" << true << "+15550100199"
                                             << "Test successful.";
        QTest::newRow("provider refusal")
            << Token << "+15005550001" << true << "+15005550001"
            << FailedHead + QStringLiteral("Error 21211: The 'To' number +15005550001 is not a valid phone number.");
        QTest::newRow("wrong token") << "wrong"
                                     << "+15550100199" << true << "+15550100199"
                                     << FailedHead
                + QStringLiteral("Error 20003: Authenticate Your AccountSid or AuthToken was incorrect.");
        // An empty verified number is still sent, with an empty "To", and the provider's refusal
        // is shown after FailedHead.
        QTest::newRow("empty verified number")
            << Token << "" << true << ""
            << FailedHead + QStringLiteral("Error 21211: The 'To' number  is not a valid phone number.");
        QTest::newRow("no server") << Token << "+15550100199" << false << ""
                                   << FailedHead + QStringLiteral("Unknown error.");
    }
    // Clicks the test button and checks the message shown, the request sent, and the pointer both
    // during and after the wait.
    void accountTest()
    {
        QFETCH(QString, token);
        QFETCH(QString, own);
        QFETCH(bool, server);
        QFETCH(QString, recipient);
        QFETCH(QString, result);
        storeAccount(token, QStringLiteral("+15005550006"), own);
        // An unused local port means nothing answers; the program's own variable overrides the API
        // base for this test only.
        if (!server)
            qputenv("QUORVANE_API_BASE", QStringLiteral("https://127.0.0.1:%1").arg(UnusedLocalPort()).toUtf8());
        AccountWindow& window = openAccountWindow();
        // The provider lives for the whole run, so only requests received after this count belong
        // to this test.
        const int before = int(m_provider->requests().size());
        QList<Pointer> whileWaiting;
        // On every caption change of the main window's progress bar, the mouse is moved over a
        // custom-pointer button and then a default-pointer frame, and the pointer is recorded; the
        // window is the context object, so the connection ends with it.
        connect(Find<CaptionProgressBar>(m_main, "progressBar"), &CaptionProgressBar::captionChanged, &window,
            [&](const QString&) {
                MoveMouseOver(
                    Find<QPushButton>(&window, "sidHelpButton")); // the busy pointer stays whatever the mouse does
                MoveMouseOver(Find<QGroupBox>(&window, "guidanceFrame"));
                whileWaiting.append(window.pointer());
            });
        Find<QPushButton>(&window, "testButton")->click();
        // QVERIFY fails the test unless awaitBatchEnd reports that the batch has ended.
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_dialogs->messages(), QStringList { result });
        QCOMPARE(m_dialogs->shown.first().caption, QStringLiteral("Quorvane"));
        // Once the test is over, the pointer goes back to default.
        QCOMPARE(window.pointer(), Pointer::Default);
        QVERIFY(!whileWaiting.isEmpty());
        // The first recorded pointer must be Busy even though the mouse just passed over controls
        // that set other pointers.
        QCOMPARE(whileWaiting.first(), Pointer::Busy);
        if (server) {
            const QList<ReceivedRequest> requests = m_provider->requests().mid(before);
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.first().field(QStringLiteral("To")), recipient);
            QCOMPARE(requests.first().field(QStringLiteral("Body")), QStringLiteral("Test Account Settings"));
            QCOMPARE(requests.first().field(QStringLiteral("From")), QStringLiteral("+15005550006"));
        } else {
            // With no server, the program asks for six pauses and sends nothing the provider could
            // see.
            QCOMPARE(m_program->pauses.asked.size(), 6);
        }
    }

    void theTestNeverSendsTwiceNorToANumberWithLetters_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the connection drops after the request")
            << "+15550100199" << 1 << "No reply from the provider: the message may have been sent.";
        QTest::newRow("an extension") << "+1 555 010 0199 ext. 12" << 0
                                      << "Not sent: a phone number cannot contain letters.";
    }
    // Neither row may produce a second request: a dropped connection after one request gives a
    // "may have been sent" reason, and a number with letters is rejected before any request is
    // made.
    void theTestNeverSendsTwiceNorToANumberWithLetters()
    {
        QFETCH(QString, own);
        QFETCH(int, requests);
        QFETCH(QString, reason);
        storeAccount(Token, QStringLiteral("+15005550006"), own);
        // Builds the normal message reply but closes the connection without sending it; the
        // extension row never gets this far.
        m_provider->setResponder([](const ReceivedRequest& request) {
            ProviderReply reply = FakeProvider::messageResource(request);
            reply.delivery = ProviderReply::Delivery::CloseWithoutReply;
            return reply;
        });
        AccountWindow& window = openAccountWindow();
        const int before = int(m_provider->requests().size());
        Find<QPushButton>(&window, "testButton")->click();
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_provider->requests().size() - before, requests);
        QCOMPARE(m_dialogs->messages(), QStringList { FailedHead + reason });
    }

    void theTestWorksWithEveryKindOfSender_data()
    {
        QTest::addColumn<QString>("sending");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("told");
        QTest::newRow("a messaging service") << "MG0123456789abcdef0123456789abcdef"
                                             << "MessagingServiceSid" << 1 << "Test successful.";
        QTest::newRow("a sender name") << " Veldmark "
                                       << "From" << 1 << "Test successful.";
        QTest::newRow("neither") << "Veldmark Holding"
                                 << "" << 0 << QString(InvalidSender);
    }
    // A messaging service id is sent as MessagingServiceSid and a sender name as From; the
    // two-word name matches neither kind, so nothing is sent and the InvalidSender message is
    // shown.
    void theTestWorksWithEveryKindOfSender()
    {
        QFETCH(QString, sending);
        QFETCH(QString, field);
        QFETCH(int, requests);
        QFETCH(QString, told);
        storeAccount(Token, sending, QStringLiteral("+15550100199"));
        AccountWindow& window = openAccountWindow();
        const int before = int(m_provider->requests().size());
        Find<QPushButton>(&window, "testButton")->click();
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_provider->requests().size() - before, requests);
        QCOMPARE(m_dialogs->messages(), QStringList { told });
        if (requests > 0)
            QCOMPARE(m_provider->requests().last().field(field), sending.trimmed());
        QCOMPARE(window.pointer(), Pointer::Default);
    }

    // A 300-digit verified number is never sent: the user sees an error report with "Overflow",
    // the handler name and number, followed by the usual failed message with "Unknown error."
    void aVerifiedNumberTooLongIsReportedAndNotSent()
    {
        storeAccount(Token, QStringLiteral("+15005550006"), QString(300, u'5'));
        AccountWindow& window = openAccountWindow();
        const int before = int(m_provider->requests().size());
        Find<QPushButton>(&window, "testButton")->click();
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_provider->requests().size(), before);
        QCOMPARE(m_dialogs->messages(),
            (QStringList {
                ErrorReport::text(QStringLiteral("Overflow"), QStringLiteral("Form2.PushButton3_Click"), 104),
                FailedHead + QStringLiteral("Unknown error.") }));
    }

    // A file is placed where the settings folder should be, so the store cannot create it; typing
    // must still show up in the field and in the program's values.
    void aStoreThatCannotBeWrittenKeepsTheTypedText()
    {
        AccountWindow& window = openAccountWindow();
        QFile::remove(m_environment->settingsFile());
        QDir(m_environment->configFolder()).removeRecursively();
        QFile blocker(m_environment->configFolder()); // the store's folder cannot be made now
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::keyClicks(Find<QLineEdit>(&window, "sidEdit"), QStringLiteral("AC123"));
        QCOMPARE(Find<QLineEdit>(&window, "sidEdit")->text(), QStringLiteral("AC123"));
        QCOMPARE(m_program->values.accountSid(), QStringLiteral("AC123"));
        // The blocker is removed so cleanup and later tests can write settings again.
        QFile::remove(m_environment->configFolder());
    }

    // When saving fails, one message names the blocked folder; further keystrokes add no message,
    // and once the folder can be made again the next keystroke stores the whole value "abcdefg".
    void accountSettingsThatCannotBeSavedAreToldOnce()
    {
        AccountWindow& window = openAccountWindow();
        const QString folder = m_environment->configFolder() + QStringLiteral("/Veldmark");
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::keyClicks(Find<QLineEdit>(&window, "tokenEdit"), QStringLiteral("abc"));
        // QTRY, because the message may be shown after the keystroke has been handled.
        QTRY_COMPARE(m_dialogs->messages().size(), 1);
        const QString told = m_dialogs->messages().first();
        QVERIFY2(told.startsWith(QStringLiteral("The account settings could not be saved: "))
                && told.endsWith(folder + u'.'),
            qPrintable(told));
        QTest::keyClicks(Find<QLineEdit>(&window, "tokenEdit"), QStringLiteral("def"));
        // Gives any further message time to appear before the count is checked again.
        QTest::qWait(20);
        QCOMPARE(m_dialogs->messages().size(), 1); // not at every keystroke
        QCOMPARE(Find<QLineEdit>(&window, "tokenEdit")->text(), QStringLiteral("abcdef"));
        QCOMPARE(m_program->values.authToken(), QStringLiteral("abcdef"));
        QFile::remove(folder);
        QTest::keyClicks(Find<QLineEdit>(&window, "tokenEdit"), QStringLiteral("g")); // stored again: the whole value
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), QStringLiteral("abcdefg"));
    }

    void valuesOfAnyLengthStayWhole()
    {
        // 40000 is above QLineEdit's default maximum length of 32767, so this passes only if the
        // token field lifts that limit.
        const QString huge = QString(40000, u'7');
        storeAccount(huge, QStringLiteral("+15005550006"), QString());
        AccountWindow& window = openAccountWindow();
        QCOMPARE(Find<QLineEdit>(&window, "tokenEdit")->text(), huge);
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), huge); // not written back cut
        Find<QLineEdit>(&window, "tokenEdit")->setText(huge + QStringLiteral("8"));
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), huge + QStringLiteral("8"));
    }

    // "token-value" with its first five characters selected: opening and closing the context menu
    // keeps the selection, and picking Cut leaves "-value", puts "token" on the clipboard and
    // stores "-value".
    void theContextMenuCutsOnlyWhatIsSelected()
    {
        storeAccount(QStringLiteral("token-value"), QStringLiteral("+15005550006"), QString());
        AccountWindow& window = openAccountWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        Find<QLineEdit>(&window, "tokenEdit")->setFocus(Qt::TabFocusReason);
        Find<QLineEdit>(&window, "tokenEdit")->setSelection(0, 5); // "token"
        // The menu opens on a right click; the user looks, closes it, opens it again and picks Cut.
        const auto openMenuAndPick = [&window](const QString& pick) {
            // Queued with a zero delay so it runs inside the menu's own event loop, which
            // sendEvent enters at 605 and leaves only when the menu closes.
            QTimer::singleShot(0, &window, [pick] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction* action : menu->actions()) {
                    // Accelerator ampersands are removed before matching; an empty pick triggers
                    // nothing, and the menu is just closed.
                    if (!pick.isEmpty() && action->text().remove(u'&').startsWith(pick))
                        action->trigger();
                }
                menu->close();
            });
            const QPoint inside(10, Find<QLineEdit>(&window, "tokenEdit")->height() / 2);
            QContextMenuEvent event(
                QContextMenuEvent::Mouse, inside, Find<QLineEdit>(&window, "tokenEdit")->mapToGlobal(inside));
            QApplication::sendEvent(Find<QLineEdit>(&window, "tokenEdit"), &event);
        };
        openMenuAndPick(QString());
        QTest::qWait(10);
        QCOMPARE(Find<QLineEdit>(&window, "tokenEdit")->selectedText(),
            QStringLiteral("token")); // the menu's closing kept it
        openMenuAndPick(QStringLiteral("Cut"));
        QTRY_COMPARE(Find<QLineEdit>(&window, "tokenEdit")->text(), QStringLiteral("-value"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("token"));
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), QStringLiteral("-value"));
    }

    void closingTheMainWindowEndsTheAccountWindowToo()
    {
        openAccountWindow();
        // Opening the account window hides the main window, so it is shown again before being
        // closed.
        m_main->show();
        m_main->close();
        QVERIFY(!m_main->accountWindow()->isVisible());
        // Closing the main window also hides the account window and starts ending the program's
        // batch.
        QVERIFY(m_program->batch.ending());
    }
};

// QTEST_MAIN creates the QApplication and runs every test slot of Form2Test.
QTEST_MAIN(Form2Test)
#include "tst_form2.moc"
