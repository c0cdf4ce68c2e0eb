// SPDX-License-Identifier: MIT
#include "tests/support/EnvironmentFixture.h"

#include "engine/ProgramFolder.h"
#include "tests/support/TestAccount.h"

#include <QTest>

void EnvironmentFixture::startFixture(Parts parts)
{
    // The environment is made first, so the settings and temporary folder that the later parts use
    // are the test's own.
    m_environment = std::make_unique<TestEnvironment>();
    if (parts & Provider)
        startProvider();
    if (parts & StoredAccount)
        StoreTestAccount();
    if (parts & OwnProgramFolder) {
        // Outside the temporary folder, which the program may be asked to leave empty.
        m_programFolder
            = std::make_unique<QTemporaryDir>(OriginalTempPath() + QStringLiteral("/program folder XXXXXX"));
        // Stays set until endFixture clears it, before the folder itself is removed.
        ProgramFolder::setPath(m_programFolder->path());
    }
}

void EnvironmentFixture::startProvider()
{
    m_provider = std::make_unique<FakeProvider>();
    m_provider->setAccount(TestSid, TestToken);
    m_provider->useAsApiBase();
}

void EnvironmentFixture::endFixture(Checks checks)
{
    if (m_programFolder) {
        // Cleared before the folder is deleted, so the program folder never names a folder that is
        // gone.
        ProgramFolder::setPath(QString());
        m_programFolder.reset();
    }
    m_provider.reset();
    // Checked while the environment still exists, because the environment lists what was left in
    // temp.
    if (checks & NothingLeftInTemp)
        QVERIFY2(m_environment->leftInTemp().isEmpty(), qPrintable(m_environment->leftInTemp().join(u' ')));
    m_environment.reset();
}
