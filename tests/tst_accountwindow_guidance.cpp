// SPDX-License-Identifier: MIT
#include "account/AccountWindow.h"
#include "engine/ErrorTrap.h"
#include "tests/support/Controls.h"
#include "tests/support/ProgramFixture.h"
#include "ui/Desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

// The account window's guidance: the pages its buttons open and the tips they show, the video
// beside the program or in the user's data folder, and a failing handler named in its report.
class AccountWindowGuidanceTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Each test and data row starts from a fresh program whose dialogs are recorded rather than
    // shown.
    void init() { startFixture(Provider | OwnProgramFolder | Program | ShownWindow); }
    void cleanup() { endFixture(NothingLeftInTemp | AccountWindowGone); }

    // Each row names a button, the one address it must open (empty means none) and the one message
    // it must show (empty means none). Link buttons show nothing, and tip buttons open nothing.
    void guidance_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        // The pricing button's caption ends with a slash, but the address it opens does not.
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
        // With no video file in the program folder or in the user's data folder, the video button
        // neither opens anything nor shows a message.
        QTest::newRow("video absent: nothing") << "videoButton"
                                               << ""
                                               << "";
        // The text mixes "\r\r\n", "\r\n" and "\r\r" breaks. The comparison is exact, so each
        // break must stay exactly as written.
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

    void guidance()
    {
        QFETCH(QString, button);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        AccountWindow& window = openAccountWindow();
        window.findChild<QPushButton*>(button)->click();
        // m_dialogs records opened addresses and shown messages instead of acting on them, so each
        // click is checked against an exact list of one entry or none.
        QCOMPARE(m_dialogs->opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
        QCOMPARE(m_dialogs->messages(), message.isEmpty() ? QStringList() : QStringList { message });
        if (!message.isEmpty()) {
            // Guidance messages use the program's name as caption and no icon.
            QCOMPARE(m_dialogs->shown.first().caption, QStringLiteral("Quorvane"));
            QCOMPARE(m_dialogs->shown.first().icon, MessageIcon::None);
        }
    }

    void theVideoOpensAsALocalFileFromAFolderWithSpaces()
    {
        // The program folder's path contains a space and the file name several, so the expected
        // address is built with QUrl::fromLocalFile, which turns them into a proper file address.
        const QString video = m_programFolder->filePath(QStringLiteral("How To Get Twilio API Key.avi"));
        // An empty file is created; its content plays no part here.
        QFile(video).open(QIODevice::WriteOnly);
        Find<QPushButton>(&openAccountWindow(), "videoButton")->click();
        QCOMPARE(m_dialogs->opened, QList<QUrl> { QUrl::fromLocalFile(video) });
        QVERIFY(m_dialogs->opened.first().toLocalFile().contains(QStringLiteral("program folder ")));
    }

    void theVideoCanBeInTheUsersDataFolder()
    {
        const QString video = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/How To Get Twilio API Key.avi");
        QDir().mkpath(QFileInfo(video).absolutePath());
        QFile(video).open(QIODevice::WriteOnly);
        Find<QPushButton>(&openAccountWindow(), "videoButton")->click();
        // Removed before the comparison, because a failing QCOMPARE returns at once and would
        // leave the file behind.
        QFile::remove(video);
        QCOMPARE(m_dialogs->opened, QList<QUrl> { QUrl::fromLocalFile(video) });
    }

    void aFailingGuidanceHandlerNamesItselfInTheReport()
    {
        // The opener is replaced by one that throws. The single message must then be exactly the
        // report ErrorReport::text builds from that message, the handler name and the number given
        // here.
        Desktop::setOpener([](const QUrl&) { throw RuntimeError(QStringLiteral("No browser")); });
        Find<QPushButton>(&openAccountWindow(), "gettingStartedButton")->click();
        QCOMPARE(m_dialogs->messages(),
            QStringList {
                ErrorReport::text(QStringLiteral("No browser"), QStringLiteral("Form2.PushButton9_Click"), 102) });
    }
};

QTEST_MAIN(AccountWindowGuidanceTest)
#include "tst_accountwindow_guidance.moc"
