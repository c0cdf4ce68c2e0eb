// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/FakeProvider.h"
#include "tests/support/TestEnvironment.h"

#include <QFlags>
#include <QTemporaryDir>

#include <memory>

// What a test stands on, made afresh in init() and ended in cleanup(): its own settings store
// and temporary folder and, as the test asks, the loopback provider, the test account stored and
// a program folder of its own. A test class inherits it, and its test functions reach each part
// by its member name.
class EnvironmentFixture
{
public:
    enum Part {
        // The loopback provider, accepting the test account, is where the program sends.
        Provider = 0x1,
        // The test account is stored, as an earlier run of the program left it.
        StoredAccount = 0x2,
        // The program's folder is one of the test's own, with a space in its name.
        OwnProgramFolder = 0x4,
        // ProgramFixture's: the program starts with the test, and its main window shows at every start.
        Program = 0x8,
        ShownWindow = 0x10,
    };
    Q_DECLARE_FLAGS(Parts, Part)

    enum Check {
        // Whatever the program wrote to its temporary folder is gone once it has ended.
        NothingLeftInTemp = 0x1,
        // ProgramFixture's: the account window goes with the program.
        AccountWindowGone = 0x2,
    };
    Q_DECLARE_FLAGS(Checks, Check)

protected:
    void startFixture(Parts parts = {});
    // Ends every part, the environment last, checking at the end what the test asks.
    void endFixture(Checks checks = {});
    // For a test that needs the provider only in the middle.
    void startProvider();

    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<FakeProvider> m_provider;
    std::unique_ptr<QTemporaryDir> m_programFolder;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EnvironmentFixture::Parts)
Q_DECLARE_OPERATORS_FOR_FLAGS(EnvironmentFixture::Checks)
