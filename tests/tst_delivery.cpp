// SPDX-License-Identifier: MIT
#include "DeliveryCheck.h"
#include "DeliveryWindow.h"
#include "FakeProvider.h"
#include "Form1.h"
#include "ScriptedDialogs.h"
#include "TestAccount.h"
#include "TestEnvironment.h"
#include "TestProgram.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// "Check Delivery" after a send: the provider is asked for each accepted message, the rows fill
// as its answers come, Check Again asks anew, Copy gives the table as text, and a test account's
// refusal is said once.
class DeliveryTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeProvider> m_provider;
    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TestProgram> m_program;

    // Sends to the numbers and answers the report with "Check Delivery".
    DeliveryWindow* sendAndCheck(const QStringList& numbers)
    {
        m_dialogs->answerMessage(DialogAnswer::CheckDelivery);
        m_program->pressSend(numbers);
        [&] { QVERIFY(QTest::qWaitFor([this] { return findWindow(); }, 60000)); }();
        return findWindow();
    }
    DeliveryWindow* findWindow() const { return m_program->window.findChild<DeliveryWindow*>(); }
    static QStringList column(const DeliveryWindow* window, int column)
    {
        QStringList texts;
        for (int row = 0; row < window->table()->topLevelItemCount(); ++row)
            texts.append(window->table()->topLevelItem(row)->text(column));
        return texts;
    }

private Q_SLOTS:
    void init()
    {
        m_environment = std::make_unique<TestEnvironment>();
        m_provider = std::make_unique<FakeProvider>();
        m_provider->setAccount(TestSid, TestToken);
        m_provider->useAsApiBase();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        StoreTestAccount();
        m_program = std::make_unique<TestProgram>();
        m_program->window.show();
    }
    void cleanup()
    {
        m_program.reset();
        m_dialogs.reset();
        m_provider.reset();
        m_environment.reset();
    }

    void statusesAsTheyArriveThenCheckAgain()
    {
        DeliveryWindow* window = sendAndCheck(
            { QStringLiteral("+15550100101"), QStringLiteral("+15005550001"), QStringLiteral("+15550100666") });
        QCOMPARE(m_dialogs->shown.first().buttons, MessageButtons::OkCheckDelivery);
        QCOMPARE(column(window, 0), (QStringList { QStringLiteral("+15550100101"), QStringLiteral("+15550100666") }));
        QVERIFY(QTest::qWaitFor([this] { return !m_program->batch.running(); }, 30000));
        QCOMPARE(column(window, 1), (QStringList { QStringLiteral("sent"), QStringLiteral("sent") }));
        QCOMPARE(window->summary()->text(), QStringLiteral("Delivered: 0, on the way: 2, not delivered: 0"));
        const int before = int(m_provider->requests().size());
        window->checkAgainButton()->click();
        QVERIFY(QTest::qWaitFor([this] { return !m_program->batch.running(); }, 30000));
        QCOMPARE(column(window, 1), (QStringList { QStringLiteral("delivered"), QStringLiteral("undelivered") }));
        QCOMPARE(column(window, 2), (QStringList { QString(), QStringLiteral("30003") }));
        QCOMPARE(column(window, 3), (QStringList { QString(), QStringLiteral("Unreachable destination handset") }));
        QCOMPARE(window->summary()->text(), QStringLiteral("Delivered: 1, on the way: 0, not delivered: 1"));
        const QList<ProviderRequest> asked = m_provider->requests().mid(before);
        QCOMPARE(asked.size(), 2);
        for (const ProviderRequest& request : asked) {
            QCOMPARE(request.method, QByteArray("GET")); // nothing is sent again
            QVERIFY(request.form.isEmpty());
        }
        window->copyButton()->click();
        QCOMPARE(QApplication::clipboard()->text(),
            QStringLiteral("Number\tStatus\tError Code\tMessage\n+15550100101\tdelivered\t\t\n"
                           "+15550100666\tundelivered\t30003\tUnreachable destination handset\n"
                           "Delivered: 1, on the way: 0, not delivered: 1\n"));
    }

    void aTestAccountIsToldOnce()
    {
        m_provider->useTestCredentials(true);
        DeliveryWindow* window = sendAndCheck({ QStringLiteral("+15550100101"), QStringLiteral("+15550100102") });
        QVERIFY(QTest::qWaitFor([this] { return !m_program->batch.running(); }, 30000));
        window->checkAgainButton()->click();
        QVERIFY(QTest::qWaitFor([this] { return !m_program->batch.running(); }, 30000));
        QCOMPARE(m_dialogs->messages().filter(QStringLiteral("live credentials")),
            QStringList { QStringLiteral("Delivery can only be checked with live credentials.") });
        QCOMPARE(column(window, 1), (QStringList { QString(), QString() }));
    }

    void aReplyAboutAMessageIsRead_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("stage");
        QTest::newRow("queued") << QStringLiteral("{\"body\": \"x\", \"status\": \"queued\", \"error_code\": null}")
                                << QStringLiteral("queued") << QString() << int(MessageState::Stage::OnTheWay);
        QTest::newRow("failed, fields last")
            << QStringLiteral("{\"body\": \"x\", \"error_message\": \"Queue overflow\", \"status\": \"failed\"}")
            << QStringLiteral("failed") << QStringLiteral("Queue overflow") << int(MessageState::Stage::NotDelivered);
        QTest::newRow("not found") << QStringLiteral(
            "{\"code\": 20404, \"message\": \"The requested resource was not found\", \"status\": 404}")
                                   << QString() << QStringLiteral("Error 20404: The requested resource was not found")
                                   << int(MessageState::Stage::NotDelivered);
    }
    void aReplyAboutAMessageIsRead()
    {
        QFETCH(QString, reply);
        QFETCH(QString, status);
        QFETCH(QString, message);
        QFETCH(int, stage);
        const MessageState state = ReadMessageState(reply);
        QCOMPARE(state.status, status);
        QCOMPARE(state.errorMessage, message);
        QCOMPARE(int(state.stage()), stage);
    }
};

QTEST_MAIN(DeliveryTest)
#include "tst_delivery.moc"
