// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/EnvironmentFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestProgram.h"

#include <functional>
#include <memory>

class AccountWindow;

// The environment fixture with the user at every dialog scripted, made before the program, and
// the program itself, which ends before everything else.
class ProgramFixture : public EnvironmentFixture
{
protected:
    void startFixture(Parts parts = {});
    void endFixture(Checks checks = {});

    // Ends the program under way, if any, and starts it anew on what is stored now; draws script
    // its random draws (by default the middle one).
    void startProgram(std::function<double()> draws = {});
    // The account values as an earlier run stored them, with the test SID, and the program started
    // again to find them, as a user's would.
    void restartWithAccount(const QString& token, const QString& from, const QString& verified);
    AccountWindow& openAccountWindow();

    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TestProgram> m_program;
    MainWindow* m_window = nullptr;

private:
    bool m_showWindow = false;
};
