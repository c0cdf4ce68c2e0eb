// SPDX-License-Identifier: MIT
#include "account/AccountValues.h"
#include "engine/SettingsStore.h"
#include "tests/support/EnvironmentFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

class SettingsTest : public QObject, private EnvironmentFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startFixture(); }
    void cleanup() { endFixture(); }

    void anAbsentStoreReadsAsDefaultsAndIsNotCreatedByReading()
    {
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QString());
        QCOMPARE(SettingsStore::read(SettingsKeys::Sid, QStringLiteral("fallback")), QStringLiteral("fallback"));
        QVERIFY(!QFile::exists(m_environment->settingsFile()));
    }

    void valuesComeBackExactly_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces kept") << QStringLiteral("  AC123  ");
        QTest::newRow("separators and quotes") << QStringLiteral("a;b;;c,d=e\"f'g\\h#i[j]");
        QTest::newRow("line breaks") << QStringLiteral("one\r\ntwo\rthree\nfour");
        QTest::newRow("looks like a list") << QStringLiteral("a, b, c");
        QTest::newRow("at sign first") << QStringLiteral("@Invalid()");
        QTest::newRow("non-ASCII") << QStringLiteral("\u00FC\u4E2D\U0001F600");
        QTest::newRow("long") << QString(200000, u'7');
    }
    void valuesComeBackExactly()
    {
        QFETCH(QString, value);
        QVERIFY(SettingsStore::write(SettingsKeys::Token, value));
        QCOMPARE(SettingsStore::read(SettingsKeys::Token), value);
        // A fresh reader (another process) sees the same: the write reached the disk.
        QSettings file(m_environment->settingsFile(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Quorvane/Token")).toString(), value);
    }

    void theStoreIsPrivateFromTheFirstWrite()
    {
        QVERIFY(SettingsStore::write(SettingsKeys::Token, QStringLiteral("secret")));
        QCOMPARE(QFileInfo(m_environment->settingsFile()).permissions() & OthersAndGroup, QFileDevice::Permissions());
        QVERIFY(QFileInfo(m_environment->settingsFile()).permissions() & QFileDevice::WriteOwner);
        QCOMPARE(QFileInfo(QFileInfo(m_environment->settingsFile()).absolutePath()).permissions() & OthersAndGroup,
            QFileDevice::Permissions());
        QVERIFY(SettingsStore::write(SettingsKeys::Sid, QStringLiteral("AC")));
        QCOMPARE(QFileInfo(m_environment->settingsFile()).permissions() & OthersAndGroup, QFileDevice::Permissions());
    }

    void aStoreThatCannotBeWrittenIsReportedNotFatal()
    {
        // The store's folder would have to be made inside a regular file: no user can do that.
        QFile blocker(m_environment->configFolder() + QStringLiteral("/Veldmark"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const StoreResult result = SettingsStore::write(SettingsKeys::Sid, QStringLiteral("AC1"));
        QVERIFY(!result);
        QVERIFY2(result.failure.endsWith(m_environment->configFolder() + QStringLiteral("/Veldmark")),
            qPrintable(result.failure)); // the system's reason and the place
        QVERIFY(result.failure.size() > m_environment->configFolder().size() + 12);
        QCOMPARE(SettingsStore::read(SettingsKeys::Sid), QString());
    }

    void whateverWasThereTheStoreBecomesPrivate_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("change");
        const QList<std::pair<const char*, QString>> befores { { "a file restored from a backup, readable by all",
                                                                   QStringLiteral("file 0644") },
            { "a folder open to all", QStringLiteral("folder 0755") },
            { "a link to a file readable by all", QStringLiteral("link") },
            { "a link to a file that is not there", QStringLiteral("dangling link") } };
        for (const QString& change :
            { QStringLiteral("write"), QStringLiteral("remove"), QStringLiteral("list moved") }) {
            for (const auto& [name, before] : befores) {
                if (before != QStringLiteral("dangling link")
                    || change == QStringLiteral("write")) // else nothing to change
                    QTest::addRow("%s, %s", name, qPrintable(change)) << before << change;
            }
        }
    }
    void whateverWasThereTheStoreBecomesPrivate()
    {
        QFETCH(QString, before);
        QFETCH(QString, change);
        const QString folder = m_environment->configFolder() + QStringLiteral("/Veldmark");
        const QString elsewhere = m_environment->configFolder() + QStringLiteral("/elsewhere.conf");
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ReadOther | QFileDevice::ExeOther);
        const auto makeStore = [](const QString& path, QFileDevice::Permissions others) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Quorvane]\nSID=AC0\nPhone Numbers=+15550100101\n");
            file.close();
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | others);
        };
        const auto makeReadableByAll
            = [&makeStore](const QString& path) { makeStore(path, QFileDevice::ReadOther | QFileDevice::ReadGroup); };
        QString stored = m_environment->settingsFile();
        if (before == QStringLiteral("file 0644")) {
            makeReadableByAll(stored);
        } else if (before == QStringLiteral("folder 0755")) {
            makeStore(stored, {});
        } else if (before == QStringLiteral("link")) {
            makeReadableByAll(elsewhere);
            QVERIFY(QFile::link(elsewhere, m_environment->settingsFile()));
            stored = elsewhere;
        } else if (before == QStringLiteral("dangling link")) {
            QVERIFY(QFile::link(elsewhere, m_environment->settingsFile()));
            stored = elsewhere;
        }
        if (change == QStringLiteral("write"))
            QVERIFY(SettingsStore::write(SettingsKeys::Token, QStringLiteral("secret")));
        else if (change == QStringLiteral("remove"))
            QVERIFY(SettingsStore::remove(SettingsKeys::SendingNumber));
        else
            SettingsStore::moveNumberList();
        QCOMPARE(QFileInfo(stored).permissions() & OthersAndGroup, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(folder).permissions() & OthersAndGroup, QFileDevice::Permissions());
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll(); // written where the link points, not beside it
        if (change == QStringLiteral("write")) {
            QCOMPARE(SettingsStore::read(SettingsKeys::Token), QStringLiteral("secret"));
            QVERIFY(bytes.contains("secret"));
        } else if (change == QStringLiteral("list moved")) {
            QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral("+15550100101"));
            QVERIFY(!bytes.contains("Phone Numbers"));
            QVERIFY(bytes.contains("AC0"));
        }
    }

    void accountValuesUseTheirKeys_data()
    {
        QTest::addColumn<AccountField>("field");
        QTest::addColumn<QString>("key");
        QTest::newRow("SID") << AccountField::Sid << QStringLiteral("SID");
        QTest::newRow("Token") << AccountField::Token << QStringLiteral("Token");
        QTest::newRow("PNumber") << AccountField::SendingNumber << QStringLiteral("PNumber");
        QTest::newRow("ONumber") << AccountField::VerifiedNumber << QStringLiteral("ONumber");
    }
    void accountValuesUseTheirKeys()
    {
        QFETCH(AccountField, field);
        QFETCH(QString, key);
        AccountValues values;
        QCOMPARE(values.value(field), QString());
        QVERIFY(values.setValue(field, QStringLiteral(" value of ") + key + u' '));
        QCOMPARE(SettingsStore::read(key), QStringLiteral(" value of ") + key + u' ');
        QCOMPARE(values.value(field), QStringLiteral(" value of ") + key + u' '); // untrimmed
        QCOMPARE(AccountValues().value(field), QStringLiteral(" value of ") + key + u' '); // the next start
    }

    void aValueThatCouldNotBeStoredIsStillWhatReadersSee()
    {
        AccountValues values;
        QFile blocker(m_environment->configFolder() + QStringLiteral("/Veldmark"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!values.setValue(AccountField::Token, QStringLiteral("typed")));
        QCOMPARE(values.authToken(), QStringLiteral("typed"));
    }

    void theListHasAFileOfItsOwn()
    {
        QVERIFY(SettingsStore::write(SettingsKeys::PhoneNumbers, QStringLiteral("+15550100101;+15550100102")));
        QVERIFY(SettingsStore::write(SettingsKeys::Sid, QStringLiteral("AC1")));
        QSettings account(m_environment->settingsFile(), QSettings::IniFormat);
        QVERIFY(!account.contains(QStringLiteral("Quorvane/Phone Numbers")));
        QCOMPARE(account.value(QStringLiteral("Quorvane/SID")).toString(), QStringLiteral("AC1"));
        QSettings list(m_environment->listFile(), QSettings::IniFormat);
        QCOMPARE(list.value(QStringLiteral("Quorvane/Phone Numbers")).toString(),
            QStringLiteral("+15550100101;+15550100102"));
        QCOMPARE(QFileInfo(m_environment->listFile()).permissions() & OthersAndGroup, QFileDevice::Permissions());
    }

    void aListKeptBesideTheAccountValuesMovesToItsOwnFile()
    {
        {
            QSettings earlier(m_environment->settingsFile(), QSettings::IniFormat);
            earlier.setValue(QStringLiteral("Quorvane/Phone Numbers"), QStringLiteral("+15550100101;+15550100102"));
            earlier.setValue(QStringLiteral("Quorvane/Token"), QStringLiteral("secret"));
        }
        SettingsStore::moveNumberList();
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral("+15550100101;+15550100102"));
        QSettings earlier(m_environment->settingsFile(), QSettings::IniFormat);
        QVERIFY(!earlier.contains(QStringLiteral("Quorvane/Phone Numbers")));
        QCOMPARE(earlier.value(QStringLiteral("Quorvane/Token")).toString(), QStringLiteral("secret"));
        SettingsStore::moveNumberList(); // nothing left to move: nothing changes
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral("+15550100101;+15550100102"));
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
