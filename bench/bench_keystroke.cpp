// SPDX-License-Identifier: MIT
// Typing into the account window with 100,000 numbers in the list: the time of each keystroke,
// which has stored the field's new value by the time it returns, next to the same typing with an
// empty list.

#include "BenchFigures.h"
#include "Form2.h"
#include "NumberListModel.h"
#include "NumberListStore.h"
#include "SampleNumbers.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "TestProgram.h"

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
    ScriptedDialogs dialogs;
    if (listSize > 0)
        SettingsStore::write(SettingsKeys::PhoneNumbers, JoinNumberList(SampleNumbers(listSize)));
    TestProgram program;
    Typing typing;
    typing.listed = program.window.items().Count();
    program.window.show();
    if (!QTest::qWaitForWindowExposed(&program.window))
        return typing;
    program.window.PushButton9->click();
    Form2* account = program.window.accountWindow();
    if (!account || !QTest::qWaitForWindowExposed(account))
        return typing;
    account->activateWindow();
    account->Text2->setFocus(Qt::TabFocusReason);

    const QDateTime listWritten = QFileInfo(environment.listFile()).lastModified();
    QString typed;
    for (int i = 0; i < Keystrokes; ++i) {
        const char key = char('a' + i % 26);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(account->Text2, key);
        typing.keystrokeMs.push_back(clock.nsecsElapsed() / 1e6);
        typed += QLatin1Char(key);
        typing.storedOnReturn += TokenOnDisk(environment.settingsFile(), typed);
        QTest::qWait(2); // the field repaints between keystrokes, as it does for a typist
    }
    typing.listRewritten = QFileInfo(environment.listFile()).lastModified() != listWritten;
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
    PrintTimes("keystroke to disk, empty list:          ", empty);
    PrintTimes("keystroke to disk, 100,000 numbers:     ", large);
    std::printf("                                         (goal: each under 16 ms)\n");
    std::printf("on disk when the keystroke returned:     %d and %d of %d\n", empty.storedOnReturn,
        large.storedOnReturn, Keystrokes);
    std::printf("typed token stored at the end:           %s and %s\n", empty.storedAtEnd ? "yes" : "NO",
        large.storedAtEnd ? "yes" : "NO");
    std::printf("list file rewritten while typing:        %s\n", large.listRewritten ? "YES" : "no");
    const bool complete = !large.listRewritten && empty.storedAtEnd && large.storedAtEnd && large.listed == LargeList
        && empty.storedOnReturn == Keystrokes && large.storedOnReturn == Keystrokes;
    return complete ? 0 : 1;
}
