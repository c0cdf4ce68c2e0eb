// SPDX-License-Identifier: MIT
#include "account/AccountValues.h"
#include "account/AccountWindow.h"
#include "app/DeliveryWindow.h"
#include "app/MainWindow.h"
#include "engine/SettingsStore.h"
#include "tests/support/Controls.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

#include <signal.h>

namespace {

// Locked, with no one to type the password: every write is refused.
bool LockKeyring()
{
    return RunQuietly(QStringLiteral("dbus-send"),
        { QStringLiteral("--session"), QStringLiteral("--print-reply"),
            QStringLiteral("--dest=org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.freedesktop.Secret.Service.Lock"),
            QStringLiteral("array:objpath:/org/freedesktop/secrets/collection/login") });
}

// The secret as the Secret Service carries it: here the password, in a session without encryption.
struct Secret
{
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Secret& secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Secret& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Secret)

namespace {

// A locked keyring answers only once the prompt it starts for the password has failed for want of
// a display: on a busy machine that has taken over five seconds.
constexpr int LockedKeyringAnswerMs = 60000;

// Opens the keyring again with its password, as the login screen does, without replacing the
// daemon that the program is talking to.
bool UnlockKeyring()
{
    qDBusRegisterMetaType<Secret>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.freedesktop.secrets");
    const QString root = QStringLiteral("/org/freedesktop/secrets");
    QDBusMessage open = QDBusMessage::createMethodCall(
        service, root, QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("OpenSession"));
    open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
    const QDBusMessage opened = bus.call(open);
    if (opened.type() != QDBusMessage::ReplyMessage)
        return false;
    const Secret password { opened.arguments().at(1).value<QDBusObjectPath>(), QByteArray(),
        qgetenv("QUORVANE_KEYRING_PASSWORD"), QStringLiteral("text/plain") };
    QDBusMessage unlock = QDBusMessage::createMethodCall(service, root,
        QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
        QStringLiteral("UnlockWithMasterPassword"));
    unlock << QVariant::fromValue(QDBusObjectPath(root + QStringLiteral("/collection/login")))
           << QVariant::fromValue(password);
    return bus.call(unlock).type() == QDBusMessage::ReplyMessage;
}

// The keyring daemon on the private bus, stopped (SIGSTOP) so that it answers nothing until it
// goes on (SIGCONT): the answers the program waits for come exactly when the test lets them.
pid_t KeyringDaemon()
{
    return pid_t(
        QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.freedesktop.secrets")).value());
}

} // namespace

// The Auth Token and a real keyring (a private gnome-keyring, see tests/with-keyring): kept there
// and nowhere else, moved there from the settings file, read back at the next start, and kept
// in the file when the keyring refuses.
class KeyringTest : public QObject, private ProgramFixture
{
    Q_OBJECT

    QByteArray settingsFileBytes() const
    {
        QFile file(m_environment->settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString sendOne()
    {
        m_program->pressSend({ QStringLiteral("+15550100101") });
        [&] { QVERIFY(m_program->awaitBatchEnd()); }();
        return m_dialogs->messages().value(0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(OnPrivateKeyringBus(), "run through tests/with-keyring: it never touches your own keyring");
    }

    void init()
    {
        ClearKeyring();
        startFixture(Provider | StoredAccount | ShownWindow);
        SettingsStore::remove(SettingsKeys::Token);
    }

    void cleanup()
    {
        UnlockKeyring(); // a test that failed while it was locked leaves the next one a usable keyring
        endFixture();
    }

    void aTypedTokenIsKeptInTheKeyringOnlyAndReadBackAtTheNextStart()
    {
        startProgram();
        QTRY_COMPARE(m_program->values.tokenPlace(), AccountValues::TokenPlace::Keyring);
        AccountWindow& window = openAccountWindow();
        QVERIFY(!Find<QLabel>(&window, "tokenPlaceLabel")->isVisible());
        QCOMPARE(window.size(), QSize(536, 470));
        Find<QLineEdit>(&window, "tokenEdit")->setFocus();
        QTest::keyClicks(Find<QLineEdit>(&window, "tokenEdit"), TestToken);
        QTRY_COMPARE(KeyringToken(), std::optional<QString>(TestToken));
        QVERIFY(!SettingsStore::find(SettingsKeys::Token));
        QVERIFY(!settingsFileBytes().contains(TestToken.left(8).toUtf8())); // not even a keystroke of it

        startProgram();
        QVERIFY(!m_program->values.tokenReadable()); // the keyring has not answered yet
        AccountWindow& again = openAccountWindow();
        QTRY_COMPARE(Find<QLineEdit>(&again, "tokenEdit")->text(), TestToken);
        QCOMPARE(KeyringToken(), std::optional<QString>(TestToken)); // showing it wrote nothing back
        again.close();
        QCOMPARE(sendOne(), QStringLiteral("Done.\r"));
    }

    void aSendPressedBeforeTheKeyringAnswersWaitsForItsAnswer()
    {
        PutInKeyring(TestToken);
        const pid_t daemon = KeyringDaemon();
        QVERIFY(daemon > 0);
        ::kill(daemon, SIGSTOP);
        startProgram();
        const auto before = m_provider->requests().size();
        m_program->pressSend({ QStringLiteral("+15550100101") });
        QTest::qWait(300); // time enough for a send that did not wait to reach the provider
        const auto requestsWhileWaiting = m_provider->requests().size() - before;
        const bool readable = m_program->values.tokenReadable();
        ::kill(daemon, SIGCONT);
        QCOMPARE(requestsWhileWaiting, 0);
        QVERIFY(!readable);
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_dialogs->messages().value(0), QStringLiteral("Done.\r")); // with the keyring's token
    }

    void aTokenTypedWhileTheKeyringRefusesItIsKeptInTheFile()
    {
        QVERIFY(LockKeyring()); // it still answers reads (with nothing), and refuses every write
        const pid_t daemon = KeyringDaemon();
        ::kill(daemon, SIGSTOP);
        startProgram();
        AccountWindow& window = openAccountWindow();
        Find<QLineEdit>(&window, "tokenEdit")
            ->setText(QStringLiteral("typed before the keyring answered")); // into the file, to be moved
        // The keyring answers the read; the move's write then waits while the user goes on typing.
        connect(&m_program->values, &AccountValues::tokenPlaceChanged, this, [daemon](AccountValues::TokenPlace place) {
            if (place == AccountValues::TokenPlace::Keyring)
                ::kill(daemon, SIGSTOP);
        });
        ::kill(daemon, SIGCONT);
        QTRY_COMPARE(m_program->values.tokenPlace(), AccountValues::TokenPlace::Keyring);
        Find<QLineEdit>(&window, "tokenEdit")->setText(TestToken);
        ::kill(daemon, SIGCONT);
        // The move was refused.
        QTRY_VERIFY_WITH_TIMEOUT(Find<QLabel>(&window, "tokenPlaceLabel")->isVisible(), LockedKeyringAnswerMs);
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), TestToken); // the latest, not the one moved
        QVERIFY(UnlockKeyring());
    }

    void aTokenInTheSettingsFileMovesToTheKeyring_data()
    {
        QTest::addColumn<QString>("alreadyInKeyring");
        QTest::newRow("keyring empty") << QString();
        QTest::newRow("keyring holds an older token") << QStringLiteral("older-token");
    }
    void aTokenInTheSettingsFileMovesToTheKeyring()
    {
        QFETCH(QString, alreadyInKeyring);
        if (!alreadyInKeyring.isEmpty())
            PutInKeyring(alreadyInKeyring);
        SettingsStore::write(SettingsKeys::Token, TestToken);
        startProgram();
        QVERIFY(m_program->values.tokenReadable()); // at once, from the file
        QCOMPARE(m_program->values.authToken(), TestToken);
        QTRY_VERIFY(!SettingsStore::find(SettingsKeys::Token));
        QCOMPARE(KeyringToken(), std::optional<QString>(TestToken));
        QVERIFY(!settingsFileBytes().contains(TestToken.toUtf8()));
        QCOMPARE(SettingsStore::read(SettingsKeys::Sid), TestSid); // the other values stay
        startProgram();
        QCOMPARE(sendOne(), QStringLiteral("Done.\r"));
    }

    void aTokenTypedAsTheProgramEndsIsNotLost()
    {
        startProgram();
        QTRY_COMPARE(m_program->values.tokenPlace(), AccountValues::TokenPlace::Keyring);
        AccountWindow& window = openAccountWindow();
        Find<QLineEdit>(&window, "tokenEdit")->setText(TestToken);
        m_program.reset(); // before the keyring could answer: the file keeps it for the next start
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), TestToken);
        startProgram();
        QTRY_VERIFY(!SettingsStore::find(SettingsKeys::Token));
        QCOMPARE(KeyringToken(), std::optional<QString>(TestToken));
    }

    void aTokenTheLockedKeyringRefusesSendsNothingUntilItIsOpened_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("send") << QStringLiteral("send");
        QTest::newRow("account test") << QStringLiteral("account test");
        QTest::newRow("delivery check") << QStringLiteral("delivery check");
    }
    void aTokenTheLockedKeyringRefusesSendsNothingUntilItIsOpened()
    {
        QFETCH(QString, operation);
        PutInKeyring(TestToken);
        QVERIFY(LockKeyring()); // and no one there to open it: its prompt is dismissed
        SettingsStore::write(SettingsKeys::VerifiedNumber, QStringLiteral("+15550100199"));
        startProgram();
        const auto before = m_provider->requests().size();
        DeliveryWindow* delivery = nullptr;
        const auto press = [&] {
            if (operation == QStringLiteral("send")) {
                m_program->pressSend({ QStringLiteral("+15550100101") });
            } else if (operation == QStringLiteral("account test")) {
                Find<QPushButton>(&openAccountWindow(), "testButton")->click();
            } else if (!delivery) {
                const QString sid = QStringLiteral("SM") + QString(32, u'a');
                delivery = new DeliveryWindow(m_program->batch, m_program->values,
                    { { QStringLiteral("+15550100101"), sid } }, &m_program->window); // asks at once
            } else {
                delivery->checkAgainButton()->click();
            }
        };
        press();
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->messages(),
            QStringList { QStringLiteral(
                "Nothing was sent: the Auth Token could not be read from the keyring (the keyring is locked).") },
            LockedKeyringAnswerMs);
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_provider->requests().size(), before);
        QCOMPARE(m_program->values.authToken(), QString());

        QVERIFY(UnlockKeyring());
        m_dialogs->shown.clear();
        press(); // the keyring is asked again: no restart needed
        QVERIFY(QTest::qWaitFor([&] { return m_provider->requests().size() > before; }, 30000));
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_program->values.authToken(), TestToken);
        if (operation == QStringLiteral("send"))
            QCOMPARE(m_dialogs->messages(), QStringList { QStringLiteral("Done.\r") });
        else if (operation == QStringLiteral("account test"))
            QCOMPARE(m_dialogs->messages(), QStringList { QStringLiteral("Test successful.") });
        else
            QCOMPARE(m_provider->requests().at(before).method, QByteArray("GET"));
    }

    void aLockedKeyringLeavesTheTokenInTheFileAndSaysSo()
    {
        startProgram();
        QTRY_COMPARE(m_program->values.tokenPlace(), AccountValues::TokenPlace::Keyring);
        QVERIFY(LockKeyring());
        AccountWindow& window = openAccountWindow();
        Find<QLineEdit>(&window, "tokenEdit")->setText(TestToken);
        QTRY_VERIFY_WITH_TIMEOUT(Find<QLabel>(&window, "tokenPlaceLabel")->isVisible(), LockedKeyringAnswerMs);
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), TestToken);
        QCOMPARE(QFile::permissions(m_environment->settingsFile()) & OthersAndGroup, QFileDevice::Permissions());
        Find<QLineEdit>(&window, "tokenEdit")->setText(TestToken + u'x'); // from now on straight into the file
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), TestToken + u'x');
        QVERIFY(UnlockKeyring());
        startProgram(); // the keyring open again: the next start moves it
        QTRY_VERIFY(!SettingsStore::find(SettingsKeys::Token));
        QCOMPARE(KeyringToken(), std::optional<QString>(TestToken + u'x'));
    }
};

QTEST_MAIN(KeyringTest)
#include "tst_keyring.moc"
