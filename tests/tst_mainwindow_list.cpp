// SPDX-License-Identifier: MIT
#include "account/AccountValues.h"
#include "app/MainWindow.h"
#include "engine/RequestBatch.h"
#include "engine/SettingsStore.h"
#include "numbers/NumberListModel.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestProgram.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

// The number list kept: stored after every change, nothing lost when the program is killed, a
// store that cannot be written told once and asked about at the close, and closing saving it.
class MainWindowListTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFixture(OwnProgramFolder); }
    void cleanup() { endFixture(); }

    // Each test row gets its own program folder from the fixture, but no shared window, so every
    // test builds its own TestProgram.
    void theListIsStoredAfterEveryChange()
    {
        // The program is held in a unique_ptr so it can be destroyed partway through the test
        // without ever going through the window's close.
        auto program = std::make_unique<TestProgram>();
        MainWindow* window = &program->window;
        window->items().add(QStringLiteral(" +15005550006 "));
        window->items().add(QStringLiteral("+4420"));
        // QTRY_COMPARE keeps polling because saves finish in the background. The stored form joins
        // the items with ';' and keeps their surrounding spaces exactly as typed.
        QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral(" +15005550006 ;+4420"));
        // Positions count from one, so remove(1) drops the first item and leaves only "+4420".
        window->items().remove(1);
        QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral("+4420"));
        window->items().clear();
        // The "absent" default shows that clearing the list writes the key as an empty string
        // rather than leaving it out.
        QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers, QStringLiteral("absent")), QString());
        window->items().add(QStringLiteral("+1"));
        // The short wait lets the change be handed on to be saved before the program goes away
        // without any save at close.
        QTest::qWait(20);
        program.reset(); // as if the process were killed: no close, no further save
        // A second program reads the store while it is built, so its list is exactly what a
        // restart would load.
        TestProgram restartedProgram;
        MainWindow& restarted = restartedProgram.window;
        QCOMPARE(restarted.items().count(), 1);
        QCOMPARE(restarted.items().text(1), QStringLiteral("+1"));
    }

    void aKilledProgramLosesNoNumber()
    {
        // The test binary runs itself again as a child. main sees the environment variable and
        // runs RunEditingChild instead of the tests.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVANE_TEST_CHILD"), QStringLiteral("edit-list"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        // The child prints "edited" only after its three adds, so reading it means every edit has
        // already been made.
        QVERIFY(child.waitForReadyRead(20000));
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("edited"));
        child.kill(); // SIGKILL: no close, no chance to save
        QVERIFY(child.waitForFinished(20000));
        TestProgram restartedProgram;
        MainWindow& restarted = restartedProgram.window;
        // A count of three, with the first and last texts intact and their spaces kept, shows that
        // each add was stored before the kill.
        QCOMPARE(restarted.items().count(), 3);
        QCOMPARE(restarted.items().text(1), QStringLiteral("+15005550006"));
        QCOMPARE(restarted.items().text(3), QStringLiteral(" +44 20 7946 0000 "));
    }

    void aListThatCannotBeSavedIsToldOnceAndClosingAsks_data()
    {
        // Each row gives the opposite answer to the close question.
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
        // Removing the folder and putting a plain file at its path makes every write into that
        // folder fail.
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString prefix = QStringLiteral("The number list could not be saved: ");
        window.items().add(QStringLiteral("+15550100101"));
        // QTRY is needed because the failure is only reported after the background write comes
        // back.
        QTRY_COMPARE(m_dialogs->messages().size(), 1);
        const QString told = m_dialogs->messages().first();
        // The message ends with the folder path and a full stop. The close question below depends
        // on that trailing '.'.
        QVERIFY2(told.startsWith(prefix) && told.endsWith(folder + u'.'), qPrintable(told));
        QCOMPARE(m_dialogs->shown.first().caption, QStringLiteral("Quorvane"));
        window.items().add(QStringLiteral("+15550100102"));
        QTest::qWait(20);
        QCOMPARE(m_dialogs->messages().size(), 1); // once, not at every change

        // The answer must be scripted before close(), because the close asks while the save is
        // still failing.
        m_dialogs->answerMessage(closeAnyway ? DialogAnswer::Yes : DialogAnswer::No);
        window.close();
        // chopped(1) drops the first message's closing '.', so the close question repeats that
        // message word for word before asking.
        QCOMPARE(m_dialogs->messages().last(), told.chopped(1) + QStringLiteral(". Close anyway?"));
        QCOMPARE(m_dialogs->shown.last().buttons, MessageButtons::YesNoDefaultNo); // Enter keeps the window
        QCOMPARE(window.isVisible(), !closeAnyway);
        // The batch only starts ending when the close goes ahead.
        QCOMPARE(program.batch.ending(), closeAnyway);
        if (closeAnyway)
            return;
        // Once a save works again, the next failure is told again.
        QFile::remove(folder);
        window.items().add(QStringLiteral("+15550100103"));
        // Three numbers stored give two separators, which proves the save worked again and resets
        // the told-once state.
        QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers).count(u';'), 2);
        QDir(folder).removeRecursively();
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        window.items().add(QStringLiteral("+15550100104"));
        // There are three messages: the first failure, the close question and this new failure.
        QTRY_COMPARE(m_dialogs->messages().size(), 3);
        QVERIFY(m_dialogs->messages().last().startsWith(prefix));
        // Removing the blocker frees the folder path again.
        QFile::remove(folder);
    }

    void closingSavesTheListAndEndsTheProgram()
    {
        TestProgram program;
        MainWindow& window = program.window;
        window.show();
        window.items().add(QStringLiteral("+15005550006"));
        // Clearing the settings file means any number found afterwards was written by the close
        // itself, not by an earlier background save.
        QSettings(m_environment->settingsFile(), QSettings::IniFormat).clear(); // nothing saved yet
        window.close();
        // This is read without retrying, so the close must have saved before it returned.
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral("+15005550006"));
        QVERIFY(program.batch.ending());
        QVERIFY(!program.batch.begin()); // no request starts after the end
    }
};

// The program as a child process that edits its list and waits to be killed.
int RunEditingChild(int argc, char* argv[])
{
    // The child builds the window by hand with its own batch and values, not through TestProgram.
    QApplication application(argc, argv);
    ScriptedDialogs dialogs; // no browser, whatever the home-page draw says
    RequestBatch batch;
    AccountValues values;
    MainWindow window(batch, values);
    window.show();
    window.items().add(QStringLiteral("+15005550006"));
    window.items().add(QStringLiteral("+15550100199"));
    window.items().add(QStringLiteral(" +44 20 7946 0000 "));
    // The timer only fires once the event loop runs, so "edited" is printed after the window is
    // shown and all three numbers are added. fflush pushes it through the pipe straight away.
    QTimer::singleShot(100, &window, [] {
        std::puts("edited");
        std::fflush(stdout);
    });
    // exec never returns here; the parent process kills the child.
    return application.exec();
}

int main(int argc, char* argv[])
{
    // Child mode is chosen before any QApplication exists, so only one application object is ever
    // made per process.
    if (qEnvironmentVariable("QUORVANE_TEST_CHILD") == QStringLiteral("edit-list"))
        return RunEditingChild(argc, argv);
    QApplication application(argc, argv);
    MainWindowListTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow_list.moc"
