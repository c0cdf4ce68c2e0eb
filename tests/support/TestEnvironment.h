// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <QFileDevice>

// Permission bits that must stay clear on anything holding account data.
inline constexpr QFileDevice::Permissions OthersAndGroup = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// The temporary folder the test process started with, unaffected by later isolation.
QString OriginalTempPath();

// Whether the session bus is the private one tests/with-keyring made, with a keyring of its own.
bool OnPrivateKeyringBus();

// Gives a test its own settings store and its own temporary folder (TMPDIR), both removed
// when the object goes, so it can read back exactly what the program stored and left behind,
// and keeps it away from the user's keyring.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString configFolder() const { return m_root.filePath(QStringLiteral("config")); }
    QString tempFolder() const { return m_root.filePath(QStringLiteral("temp")); }
    QString settingsFile() const;
    QString listFile() const;
    // Everything the program left in its temporary folder, relative paths.
    QStringList leftInTemp() const;

private:
    QTemporaryDir m_root;
    QByteArray m_previousTemp;
    QByteArray m_previousWindowsTemp; // Windows takes its temporary folder from TMP
};
