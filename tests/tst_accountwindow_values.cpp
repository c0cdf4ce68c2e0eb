// SPDX-License-Identifier: MIT
#include "account/AccountValues.h"
#include "account/AccountWindow.h"
#include "engine/SettingsStore.h"
#include "tests/support/Controls.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

// The account values in the window: restored at the start, stored at every keystroke whole and
// untrimmed, the token kept where only the user can read it, and a store that cannot be written
// told once while the typed text stays.
class AccountWindowValuesTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Every test function gets a fresh fixture, so a value stored by one test never reaches the
    // next; cleanup hands endFixture the NothingLeftInTemp and AccountWindowGone flags.
    void init() { startFixture(Provider | OwnProgramFolder | Program | ShownWindow); }
    void cleanup() { endFixture(NothingLeftInTemp | AccountWindowGone); }

    void withoutAKeyringOneQuietLineSaysWhereTheTokenIsKept()
    {
        // These tests have no keyring: the token stays in the owner-only settings file.
        restartWithAccount(TestToken, QString(), QString());
        // The window is opened only after the restart, so it loads the token that
        // restartWithAccount just stored.
        AccountWindow& window = openAccountWindow();
        QTRY_VERIFY(Find<QLabel>(&window, "tokenPlaceLabel")->isVisible());
        QCOMPARE(Find<QLabel>(&window, "tokenPlaceLabel")->toolTip(),
            QStringLiteral("Your Auth Token is kept in a file only you can read: ")
                + QDir::toNativeSeparators(m_environment->settingsFile()));
        // The fixed top edge and window size hold the layout to exact numbers: the label must fit
        // in the window as it already is and grow nothing.
        QCOMPARE(Find<QLabel>(&window, "tokenPlaceLabel")->geometry().top(), 466); // below everything, nothing moved
        QCOMPARE(window.size(), QSize(536, 492));
        QVERIFY(!Find<QLabel>(&window, "tokenPlaceLabel")->font().bold());
        QCOMPARE(m_program->values.tokenPlace(), AccountValues::TokenPlace::SettingsFile);
        // setText rather than typing: the stored value below matches only if storing follows any
        // change of the field, not just keystrokes.
        Find<QLineEdit>(&window, "tokenEdit")->setText(QStringLiteral("typed"));
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), QStringLiteral("typed"));
        // The file's group and other bits are masked out and must come to no bits at all, so the
        // token file stays readable by its owner alone.
        QCOMPARE(QFile::permissions(m_environment->settingsFile()) & OthersAndGroup, QFileDevice::Permissions());
    }

    void loadRestoresAndEveryChangeIsStored()
    {
        // The spaces around the token must survive both the restore and the store, so nothing on
        // the way may trim them.
        restartWithAccount(QStringLiteral("  token with spaces  "), QStringLiteral("+15005550006"), QString());
        AccountWindow& window = openAccountWindow();
        QCOMPARE(Find<QLineEdit>(&window, "sidEdit")->text(), TestSid);
        QCOMPARE(Find<QLineEdit>(&window, "tokenEdit")->text(), QStringLiteral("  token with spaces  "));
        // Focus goes to the field first so the key events reach it as the user's typing would.
        Find<QLineEdit>(&window, "verifiedNumberEdit")->setFocus();
        QTest::keyClicks(Find<QLineEdit>(&window, "verifiedNumberEdit"), QStringLiteral(" +1 555"));
        // Stored at every keystroke, untrimmed: a fresh reader of the file sees it.
        QSettings file(m_environment->settingsFile(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Quorvane/ONumber")).toString(), QStringLiteral(" +1 555"));
        // The program's copy keeps the leading space as well: " +1 555", seven characters.
        QCOMPARE(m_program->values.value(AccountField::VerifiedNumber), QStringLiteral(" +1 555"));
    }

    void aStoreThatCannotBeWrittenKeepsTheTypedText()
    {
        AccountWindow& window = openAccountWindow();
        // The settings file and its folder are removed, and a plain file then takes the folder's
        // path, so no store can be written while the user types.
        QFile::remove(m_environment->settingsFile());
        QDir(m_environment->configFolder()).removeRecursively();
        QFile blocker(m_environment->configFolder()); // the store's folder cannot be made now
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::keyClicks(Find<QLineEdit>(&window, "sidEdit"), QStringLiteral("AC123"));
        QCOMPARE(Find<QLineEdit>(&window, "sidEdit")->text(), QStringLiteral("AC123"));
        // The values the program works with follow the field, even though nothing could be
        // written.
        QCOMPARE(m_program->values.accountSid(), QStringLiteral("AC123"));
        // The blocking file goes, so the folder can be made again and nothing from this test stays
        // behind.
        QFile::remove(m_environment->configFolder());
    }

    void accountSettingsThatCannotBeSavedAreToldOnce()
    {
        AccountWindow& window = openAccountWindow();
        // Only the Veldmark folder inside the config folder is blocked this time, so the message
        // names that path.
        const QString folder = m_environment->configFolder() + QStringLiteral("/Veldmark");
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::keyClicks(Find<QLineEdit>(&window, "tokenEdit"), QStringLiteral("abc"));
        // QTRY_COMPARE polls, so the message may come from the event loop rather than from the
        // keystroke itself.
        QTRY_COMPARE(m_dialogs->messages().size(), 1);
        const QString told = m_dialogs->messages().first();
        // The message must begin with the fixed text and end with the blocked folder and a full
        // stop; on failure the whole message is printed.
        QVERIFY2(told.startsWith(QStringLiteral("The account settings could not be saved: "))
                && told.endsWith(folder + u'.'),
            qPrintable(told));
        QTest::keyClicks(Find<QLineEdit>(&window, "tokenEdit"), QStringLiteral("def"));
        // The short wait gives the event loop time to show a second message, if one were made.
        QTest::qWait(20);
        QCOMPARE(m_dialogs->messages().size(), 1); // not at every keystroke
        QCOMPARE(Find<QLineEdit>(&window, "tokenEdit")->text(), QStringLiteral("abcdef"));
        QCOMPARE(m_program->values.authToken(), QStringLiteral("abcdef"));
        QFile::remove(folder);
        // With the blocker gone, one keystroke stores "abcdefg", the full text: the earlier failed
        // writes left nothing behind to catch up on.
        QTest::keyClicks(Find<QLineEdit>(&window, "tokenEdit"), QStringLiteral("g")); // stored again: the whole value
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), QStringLiteral("abcdefg"));
    }

    void valuesOfAnyLengthStayWhole()
    {
        // 40000 characters, far longer than any real token, to catch a cut anywhere on the way in
        // or out.
        const QString huge = QString(40000, u'7');
        restartWithAccount(huge, QStringLiteral("+15005550006"), QString());
        AccountWindow& window = openAccountWindow();
        QCOMPARE(Find<QLineEdit>(&window, "tokenEdit")->text(), huge);
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), huge); // not written back cut
        // One more character, 40001 in all, must be stored in full as well.
        Find<QLineEdit>(&window, "tokenEdit")->setText(huge + QStringLiteral("8"));
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), huge + QStringLiteral("8"));
    }
};

// QTEST_MAIN gives the test a QApplication, which the windows need.
QTEST_MAIN(AccountWindowValuesTest)
#include "tst_accountwindow_values.moc"
