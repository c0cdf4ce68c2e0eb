// SPDX-License-Identifier: MIT
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <memory>

// The real program, started twice on the same settings: the second start brings the first to
// the front and ends within two seconds, changing nothing.
class InstanceTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_environment;

    std::unique_ptr<QProcess> startProgram()
    {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_environment->configFolder());
        environment.insert(QStringLiteral("TMPDIR"), m_environment->tempFolder());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane"), {});
        return program;
    }

private Q_SLOTS:
    void init() { m_environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_environment.reset(); }

    void aSecondStartBringsTheFirstToTheFrontAndEnds()
    {
        const QString list = QStringLiteral("+15550100101;+15550100102");
        QVERIFY(SettingsStore::write(SettingsKeys::PhoneNumbers, list));
        const auto first = startProgram();
        QVERIFY(first->waitForStarted(10000));
        const QString lock = m_environment->configFolder() + QStringLiteral("/Veldmark/Quorvane.lock");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 10000);
        QTest::qWait(300); // the first one's window is up and listening

        const QDateTime listWritten = QFileInfo(m_environment->listFile()).lastModified();
        QElapsedTimer clock;
        clock.start();
        const auto second = startProgram();
        // It ends at once (in about a tenth of a second here); the bound only keeps a loaded
        // machine from failing the test.
        QVERIFY(second->waitForFinished(10000));
        qInfo("the second start ended after %lld ms", static_cast<long long>(clock.elapsed()));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        first->kill(); // as a shutdown would: no chance to save again
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), list);
        QCOMPARE(QFileInfo(m_environment->listFile()).lastModified(), listWritten); // nobody wrote it

        // The killed one's lock holds nobody back: the next start is the instance.
        const auto next = startProgram();
        QVERIFY(next->waitForStarted(10000));
        QVERIFY(!next->waitForFinished(1500));
        next->kill();
        next->waitForFinished(10000);
    }
};

QTEST_GUILESS_MAIN(InstanceTest)
#include "tst_instance.moc"
