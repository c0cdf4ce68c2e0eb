// SPDX-License-Identifier: MIT
// What the program decides on Windows, checked under Wine with the real registry, the real
// Credential Manager, the curl.exe shipped beside the program and the program itself: where the
// settings live, where the Auth Token goes, which curl runs, how a chosen file's path is read, a
// send end to end with its report and its journal, and one instance at a time.

#include "account/AccountValues.h"
#include "engine/CurlProcess.h"
#include "engine/Platform.h"
#include "engine/ProgramFolder.h"
#include "engine/SettingsStore.h"
#include "numbers/ListImport.h"
#include "numbers/NumberPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <wincred.h> // after windows.h, whose types it uses

namespace {

const QString RegistryKey = QStringLiteral("HKCU\\Software\\VB and VBA Program Settings\\Veldmark\\Quorvane");
const wchar_t* const TokenTarget = L"Quorvane/Token";

// What Windows' own reg.exe says of the program's key, as a user or support would ask it.
QString RegistryQuery()
{
    QProcess reg;
    reg.start(QStringLiteral("reg.exe"), { QStringLiteral("query"), RegistryKey });
    if (!reg.waitForFinished(60000))
        return QStringLiteral("reg.exe did not finish");
    return QString::fromLocal8Bit(reg.readAllStandardOutput());
}

// The Auth Token's entry as the Credential Manager holds it; null when there is none.
QString CredentialManagerToken()
{
    PCREDENTIALW credential = nullptr;
    if (!::CredReadW(TokenTarget, CRED_TYPE_GENERIC, 0, &credential))
        return QString();
    const QString token = QString::fromUtf8(
        reinterpret_cast<const char*>(credential->CredentialBlob), qsizetype(credential->CredentialBlobSize));
    ::CredFree(credential);
    return token.isNull() ? QStringLiteral("") : token;
}

QString ProgramBesideTests(const QString& name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

} // namespace

class WindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As main() names the program: the send journal's folder follows from it.
        QCoreApplication::setOrganizationName(QStringLiteral("Veldmark"));
        QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
        ::CredDeleteW(TokenTarget, CRED_TYPE_GENERIC, 0);
    }

    void cleanup() { ::CredDeleteW(TokenTarget, CRED_TYPE_GENERIC, 0); }

    void theSettingsLiveInTheRegistryKeyOfEarlierVersions()
    {
        TestEnvironment environment;
        QVERIFY(SettingsStore::write(SettingsKeys::Sid, QStringLiteral("AC0123")));
        QVERIFY(SettingsStore::write(SettingsKeys::PhoneNumbers, QStringLiteral("+15550100001;+15550100002")));
        const QString query = RegistryQuery();
        QVERIFY2(query.contains(QStringLiteral("SID")) && query.contains(QStringLiteral("AC0123")), qPrintable(query));
        QVERIFY2(query.contains(QStringLiteral("Phone Numbers"))
                && query.contains(QStringLiteral("+15550100001;+15550100002")),
            qPrintable(query));
        // A value an earlier version stored there is read as it is.
        QProcess reg;
        reg.start(QStringLiteral("reg.exe"),
            { QStringLiteral("add"), RegistryKey, QStringLiteral("/v"), QStringLiteral("ONumber"), QStringLiteral("/d"),
                QStringLiteral("+15550100003"), QStringLiteral("/f") });
        QVERIFY(reg.waitForFinished(60000));
        QCOMPARE(reg.exitCode(), 0);
        QCOMPARE(SettingsStore::read(SettingsKeys::VerifiedNumber), QStringLiteral("+15550100003"));
    }

    void theAuthTokenMovesIntoTheCredentialManagerAndStaysThere()
    {
        TestEnvironment environment;
        QVERIFY(SettingsStore::write(SettingsKeys::Token, QStringLiteral("left by an earlier version")));
        {
            AccountValues values;
            QTRY_COMPARE_WITH_TIMEOUT(values.tokenPlace(), AccountValues::TokenPlace::Keyring, 30000);
            QCOMPARE(values.authToken(), QStringLiteral("left by an earlier version"));
            QTRY_COMPARE_WITH_TIMEOUT(CredentialManagerToken(), QStringLiteral("left by an earlier version"), 30000);
            QTRY_COMPARE_WITH_TIMEOUT(
                SettingsStore::read(SettingsKeys::Token, QStringLiteral("absent")), QStringLiteral("absent"), 30000);
            QVERIFY(!RegistryQuery().contains(QStringLiteral("Token")));

            values.setValue(AccountField::Token, QStringLiteral("typed: Grüße ✓"));
            QTRY_COMPARE_WITH_TIMEOUT(CredentialManagerToken(), QStringLiteral("typed: Grüße ✓"), 30000);
            // Its confirmation comes on the event loop, as it would before the window is closed;
            // unconfirmed, the token would go to the registry at the end, to be moved again.
            QCoreApplication::processEvents();
        }
        AccountValues again;
        QTRY_VERIFY_WITH_TIMEOUT(again.tokenReadable(), 30000);
        QCOMPARE(again.authToken(), QStringLiteral("typed: Grüße ✓"));
        QCOMPARE(SettingsStore::read(SettingsKeys::Token, QStringLiteral("absent")), QStringLiteral("absent"));
    }

    void curlIsTakenFromBesideTheProgramThenFromThePath_data()
    {
        QTest::addColumn<bool>("besideProgram");
        QTest::addColumn<QString>("pathEntry"); // "folder": the absolute folder with curl.exe
        QTest::addColumn<QString>("found"); // "program", "folder" or empty

        QTest::newRow("beside the program, whatever the PATH")
            << true << QStringLiteral("folder") << QStringLiteral("program");
        QTest::newRow("on the PATH") << false << QStringLiteral("folder") << QStringLiteral("folder");
        QTest::newRow("a relative PATH entry is never taken") << false << QStringLiteral(".") << QString();
        QTest::newRow("none") << false << QString() << QString();
    }

    void curlIsTakenFromBesideTheProgramThenFromThePath()
    {
        QFETCH(bool, besideProgram);
        QFETCH(QString, pathEntry);
        QFETCH(QString, found);
        TestEnvironment environment;
        QTemporaryDir program;
        QTemporaryDir folder;
        const QString curl = ProgramBesideTests(QStringLiteral("curl.exe"));
        QVERIFY2(QFile::exists(curl), "the build puts curl.exe beside the tests");
        if (besideProgram)
            QVERIFY(QFile::copy(curl, program.filePath(QStringLiteral("curl.exe"))));
        QVERIFY(QFile::copy(curl, folder.filePath(QStringLiteral("curl.exe"))));
        const QByteArray path = qgetenv("PATH");
        const QString previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path()); // where "." would find one
        qputenv("PATH",
            (pathEntry == QStringLiteral("folder") ? QDir::toNativeSeparators(folder.path()) : pathEntry).toLocal8Bit()
                + ";C:\\windows\\system32");
        ProgramFolder::setPath(program.path());
        const QString resolved = FindCurl();
        ProgramFolder::setPath(QString());
        QDir::setCurrent(previousFolder);
        qputenv("PATH", path);
        const QString expected = found == QStringLiteral("program") ? program.filePath(QStringLiteral("curl.exe"))
            : found == QStringLiteral("folder")                     ? folder.filePath(QStringLiteral("curl.exe"))
                                                                    : QString();
        QCOMPARE(QDir::fromNativeSeparators(resolved).toLower(), expected.toLower());
    }

    // The file dialog hands back Windows paths; doubled backslashes (from a typed path) and a
    // byte-order mark (Notepad's UTF-8) change nothing of what is read.
    void aChosenFileIsReadWhateverItsSeparatorsAndMark()
    {
        TestEnvironment environment;
        ScriptedDialogs dialogs;
        TestProgram program;
        QTemporaryDir folder(OriginalTempPath() + QStringLiteral("/list folder XXXXXX"));
        QFile file(folder.filePath(QStringLiteral("numbers.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF+15550100001\r\n+15550100002\r\n");
        file.close();
        const QString typed = QDir::toNativeSeparators(folder.path()) + QStringLiteral("\\\\numbers.txt");
        dialogs.answerFiles({ typed });
        Find<QPushButton>(program.window.numbers(), "loadFileButton")->click();
        QVERIFY(QTest::qWaitFor([&] { return !program.window.numbers()->findChild<ListImport*>(); }, 60000));
        QCOMPARE(dialogs.shown.first().filters,
            (QStringList { QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*.*)") }));
        QCOMPARE(Platform::FileDialogFilter(QStringLiteral("All Files (*.*)")), QStringLiteral("All Files (*.*)"));
        QCOMPARE(program.window.items().count(), 2);
        QCOMPARE(program.window.items().text(1), QStringLiteral("+15550100001"));
        QCOMPARE(program.window.items().text(2), QStringLiteral("+15550100002"));
        QVERIFY2(dialogs.messages().isEmpty(), qPrintable(dialogs.messages().join(u'|')));
    }

    void aSendGoesOutThroughTheShippedCurlWithItsReportAndJournal()
    {
        TestEnvironment environment;
        FakeProvider provider;
        provider.setAccount(TestSid, TestToken);
        provider.useAsApiBase();
        ScriptedDialogs dialogs;
        StoreTestAccount();
        const QString journal
            = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/send-journal.jsonl");
        QFile::remove(journal);
        TestProgram program;
        program.window.show();
        program.pressSend(
            { QStringLiteral("+15550100199"), QStringLiteral("+15005550001") }, QStringLiteral("Grüße\nfrom Windows"));
        QVERIFY(program.awaitBatchEnd());
        QCOMPARE(dialogs.messages(),
            QStringList { QStringLiteral(
                "Done.\r\r\nMessage was not sent to the following:"
                "\r\n+15005550001, Error 21211: The 'To' number +15005550001 is not a valid phone number.") });
        const QList<ReceivedRequest> requests = provider.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).field(QStringLiteral("To")), QStringLiteral("+15550100199"));
        QCOMPARE(requests.at(0).field(QStringLiteral("Body")), QStringLiteral("Grüße\r\nfrom Windows"));
        QVERIFY2(QFile::exists(journal), qPrintable(journal));
        QFile written(journal);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray lines = written.readAll();
        QVERIFY2(lines.contains("+15550100199") && lines.contains("+15005550001"), lines.constData());
        QVERIFY2(environment.leftInTemp().isEmpty(), qPrintable(environment.leftInTemp().join(u' ')));
    }

    // Two starts of the real program on the real window system: the second brings the first to the
    // front and ends; the first ends cleanly when its window is closed (WM_CLOSE). The lock that
    // decides lives in the user's application data, never at the top of a drive.
    void oneInstanceAtATime()
    {
        TestEnvironment environment;
        QProcessEnvironment windowed = QProcessEnvironment::systemEnvironment();
        windowed.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
        QProcess first;
        first.setProcessEnvironment(windowed);
        first.start(ProgramBesideTests(QStringLiteral("quorvane.exe")), {});
        QVERIFY(first.waitForStarted(60000));
        const QString lock = Platform::SettingsStoreFolder() + QStringLiteral("/Quorvane.lock");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 60000);
        QVERIFY2(QDir::fromNativeSeparators(lock).startsWith(
                     QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA")), Qt::CaseInsensitive),
            qPrintable(lock));

        QProcess second;
        second.setProcessEnvironment(windowed);
        second.start(ProgramBesideTests(QStringLiteral("quorvane.exe")), {});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate(); // WM_CLOSE to its window, as its close button sends
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        for (const QFileInfo& drive : QDir::drives())
            QVERIFY2(!QFile::exists(drive.absoluteFilePath() + QStringLiteral("HKEY_CURRENT_USER")),
                qPrintable(drive.absoluteFilePath()));
    }
};

QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
