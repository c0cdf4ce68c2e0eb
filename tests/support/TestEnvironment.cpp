// SPDX-License-Identifier: MIT
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString originalTemp = QDir::tempPath();

#ifdef Q_OS_WIN
// On Windows the store is the registry, and the send journal is in the user's application data,
// of the Wine prefix that scripts/windows made for the run: each test begins and ends with the
// program's key and data folder empty, as a test on Linux has a folder of its own for each.
void ClearWindowsStore()
{
    QSettings(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Veldmark"), QSettings::NativeFormat)
        .remove(QStringLiteral("Quorvane"));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (QDir::isAbsolutePath(data)) // never the current folder
        QDir(data).removeRecursively();
}
#endif
} // namespace

QString OriginalTempPath()
{
    return originalTemp;
}

TestEnvironment::TestEnvironment()
    : m_root(OriginalTempPath() + QStringLiteral("/quorvane-test-XXXXXX"))
    , m_previousTemp(qgetenv("TMPDIR"))
{
    QDir().mkpath(configFolder());
    QDir().mkpath(tempFolder());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("data"))));
    qputenv("TMPDIR", QFile::encodeName(tempFolder()));
#ifdef Q_OS_WIN
    m_previousWindowsTemp = qgetenv("TMP");
    qputenv("TMP", QFile::encodeName(QDir::toNativeSeparators(tempFolder())));
    ClearWindowsStore();
#endif
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configFolder());
    // Never the user's own keyring, however the program is started: only a private one that
    // tests/with-keyring made for it, else a session bus that is not there.
    if (!OnPrivateKeyringBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvane-test-bus");
}

bool OnPrivateKeyringBus()
{
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    return !bus.isEmpty() && qgetenv("QUORVANE_PRIVATE_BUS") == bus;
}

TestEnvironment::~TestEnvironment()
{
    qputenv("TMPDIR", m_previousTemp);
#ifdef Q_OS_WIN
    qputenv("TMP", m_previousWindowsTemp);
    ClearWindowsStore();
#endif
}

QString TestEnvironment::settingsFile() const
{
    return configFolder() + QStringLiteral("/Veldmark/Quorvane.conf");
}

QString TestEnvironment::listFile() const
{
    return configFolder() + QStringLiteral("/Veldmark/Quorvane Numbers.conf");
}

QStringList TestEnvironment::leftInTemp() const
{
    QStringList left;
    QDirIterator it(tempFolder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        left.append(QDir(tempFolder()).relativeFilePath(it.next()));
    return left;
}
