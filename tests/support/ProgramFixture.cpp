// SPDX-License-Identifier: MIT
#include "tests/support/ProgramFixture.h"

#include "account/AccountWindow.h"
#include "engine/SettingsStore.h"
#include "tests/support/Controls.h"
#include "tests/support/TestAccount.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

void ProgramFixture::startFixture(Parts parts)
{
    // The dialogs are made before the program starts, so the program finds the scripted user
    // already in place.
    EnvironmentFixture::startFixture(parts);
    m_dialogs = std::make_unique<ScriptedDialogs>();
    // Kept so that every later startProgram shows its new window too.
    m_showWindow = parts.testFlag(ShownWindow);
    if (parts & Program)
        startProgram();
}

void ProgramFixture::endFixture(Checks checks)
{
    // Taken before the program ends, the guarded pointer turns null if ending the program also
    // destroyed the account window, which the check below reads.
    const QPointer<AccountWindow> account = m_program ? m_program->window.accountWindow() : nullptr;
    // The window lives inside the program, so the pointer is cleared before the program goes.
    m_window = nullptr;
    m_program.reset();
    if (checks & AccountWindowGone)
        QVERIFY(!account);
    // The dialogs outlive the program, so they are still installed while it is destroyed.
    m_dialogs.reset();
    EnvironmentFixture::endFixture(checks);
}

void ProgramFixture::startProgram(std::function<double()> draws)
{
    // The old program is destroyed before the new one is built, so two never exist at once.
    m_program.reset();
    m_program = draws ? std::make_unique<TestProgram>(std::move(draws)) : std::make_unique<TestProgram>();
    m_window = &m_program->window;
    if (m_showWindow)
        m_window->show();
}

void ProgramFixture::restartWithAccount(const QString& token, const QString& from, const QString& verified)
{
    // Stored before the start, so the new program reads these values as it starts.
    StoreTestAccount(token, from);
    SettingsStore::write(SettingsKeys::VerifiedNumber, verified);
    startProgram();
}

AccountWindow& ProgramFixture::openAccountWindow()
{
    // The window is taken from the program after the click, so the click must have opened it.
    Find<QPushButton>(&m_program->window, "accountButton")->click();
    return *m_program->window.accountWindow();
}
