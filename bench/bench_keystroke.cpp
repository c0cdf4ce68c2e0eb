// SPDX-License-Identifier: MIT
// Typing into the account window with 100,000 numbers in the list: the time of each keystroke,
// next to the same typing with an empty list. Without a keyring each keystroke has stored the
// field's new value in the settings file by the time it returns; with one (run it through
// tests/with-keyring) the keyring is written behind the keystrokes, and the figure is how long
// after the last one it holds the whole token.

#include "account/AccountWindow.h"
#include "bench/BenchFigures.h"
#include "bench/SampleNumbers.h"
#include "engine/SettingsStore.h"
#include "numbers/NumberListModel.h"
#include "numbers/NumberListStore.h"
#include "tests/support/Controls.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProgram.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int Keystrokes = 200;
const int LargeList = 100000;

struct Typing
{
    std::vector<double> keystrokeMs;
    bool keyring = false;
    double keyringLagMs = 0; // from the last keystroke until the keyring held the token
    int storedOnReturn = 0; // keystrokes whose value was on disk when the keystroke returned
    bool storedAtEnd = false;
    bool listRewritten = false; // the list's own file changed while the token was typed
    int listed = 0;
};

// Read from the file itself, past every settings cache of this process.
bool TokenOnDisk(const QString& settingsFile, const QString& token)
{
    QFile file(settingsFile);
    return file.open(QIODevice::ReadOnly) && file.readAll().split('\n').contains("Token=" + token.toLatin1());
}

// Types the auth token key by key into a fresh program whose stored list has this many numbers.
Typing TypeToken(int listSize)
{
    TestEnvironment environment;
    if (OnPrivateKeyringBus()) // a private keyring, never the user's
        ClearKeyring(); // each typing starts from an empty field
    ScriptedDialogs dialogs;
    if (listSize > 0)
        SettingsStore::write(SettingsKeys::PhoneNumbers, JoinNumberList(SampleNumbers(listSize)));
    TestProgram program;
    Typing typing;
    typing.listed = program.window.items().count();
    program.window.show();
    if (!QTest::qWaitForWindowExposed(&program.window))
        return typing;
    Find<QPushButton>(&program.window, "accountButton")->click();
    AccountWindow* account = program.window.accountWindow();
    if (!account || !QTest::qWaitForWindowExposed(account))
        return typing;
    account->activateWindow();
    Find<QLineEdit>(account, "tokenEdit")->setFocus(Qt::TabFocusReason);
    // Every keystroke in the same mode: after the keyring's first answer, or its absence.
    if (!QTest::qWaitFor([&] { return program.values.tokenPlace() != AccountValues::TokenPlace::NotYetKnown; }))
        return typing;
    typing.keyring = program.values.tokenPlace() == AccountValues::TokenPlace::Keyring;

    const QDateTime listWritten = QFileInfo(environment.listFile()).lastModified();
    QString typed;
    for (int i = 0; i < Keystrokes; ++i) {
        const char key = char('a' + i % 26);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(Find<QLineEdit>(account, "tokenEdit"), key);
        typing.keystrokeMs.push_back(clock.nsecsElapsed() / 1e6);
        typed += QLatin1Char(key);
        typing.storedOnReturn += TokenOnDisk(environment.settingsFile(), typed);
        QTest::qWait(2); // the field repaints between keystrokes, as it does for a typist
    }
    typing.listRewritten = QFileInfo(environment.listFile()).lastModified() != listWritten;
    if (typing.keyring) {
        QElapsedTimer lag;
        lag.start();
        typing.storedAtEnd = QTest::qWaitFor([&] { return KeyringToken() == typed; }, 10000);
        typing.keyringLagMs = lag.nsecsElapsed() / 1e6;
        return typing;
    }
    const QSettings stored(environment.settingsFile(), QSettings::IniFormat);
    typing.storedAtEnd = stored.value(QStringLiteral("Quorvane/Token")).toString() == typed;
    return typing;
}

void PrintTimes(const char* label, const Typing& typing)
{
    const std::vector<double>& times = typing.keystrokeMs;
    const double longest = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    const auto over = std::count_if(times.begin(), times.end(), [](double ms) { return ms >= 16; });
    std::printf("%s median %.2f ms, longest %.2f ms, %lld of %zu at 16 ms or more\n", label, Median(times), longest,
        static_cast<long long>(over), times.size());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const Typing empty = TypeToken(0);
    const Typing large = TypeToken(LargeList);

    std::printf("numbers in the list:                     %d, then %d\n", empty.listed, large.listed);
    PrintTimes("keystroke, empty list:                  ", empty);
    PrintTimes("keystroke, 100,000 numbers:             ", large);
    std::printf("                                         (goal: each under 16 ms)\n");
    if (large.keyring)
        std::printf("keyring: whole token there after:        %.1f and %.1f ms past the last keystroke\n",
            empty.keyringLagMs, large.keyringLagMs);
    else
        std::printf("on disk when the keystroke returned:     %d and %d of %d\n", empty.storedOnReturn,
            large.storedOnReturn, Keystrokes);
    std::printf("typed token stored at the end:           %s and %s\n", empty.storedAtEnd ? "yes" : "NO",
        large.storedAtEnd ? "yes" : "NO");
    std::printf("list file rewritten while typing:        %s\n", large.listRewritten ? "YES" : "no");
    const bool complete = !large.listRewritten && empty.storedAtEnd && large.storedAtEnd && large.listed == LargeList
        && (large.keyring || (empty.storedOnReturn == Keystrokes && large.storedOnReturn == Keystrokes));
    return complete ? 0 : 1;
}
