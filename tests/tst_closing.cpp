// SPDX-License-Identifier: MIT
#include "account/AccountTest.h"
#include "account/AccountValues.h"
#include "account/AccountWindow.h"
#include "app/MainWindow.h"
#include "app/SendController.h"
#include "engine/ProviderRequest.h"
#include "engine/ReportLocations.h"
#include "engine/SendRun.h"
#include "engine/SettingsStore.h"
#include "engine/StepSequence.h"
#include "numbers/NumberListModel.h"
#include "numbers/NumberPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestProgram.h"
#include "ui/CaptionProgressBar.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString SendSteps = ReportLocation::SendMessage;
const QString TestSteps = ReportLocation::TestAccountSettings;
const QString RequestSteps = ReportLocation::ProviderRequest;
const QStringList Numbers { QStringLiteral("+15550100101"), QStringLiteral("+15550100102") };

} // namespace

// Windows closed and dialogs opened at every moment of a send and of an account test: no use
// of what is gone, no request after the end, nothing lost.
class ClosingTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private:
    int requestsSoFar() const { return int(m_provider->requests().size()); }

    // Runs the action once, just before the named operation's step of that name starts. Called
    // right after the click that made the operation: its first step waits for the event loop.
    static void atStep(QObject* owner, const QString& sequence, int step, std::function<void()> action)
    {
        auto* steps = owner->findChild<StepSequence*>(sequence);
        QVERIFY2(steps, qPrintable(sequence));
        auto fired = std::make_shared<bool>(false);
        connect(steps, &StepSequence::stepStarting, owner, [=](int started) {
            if (started == step && !std::exchange(*fired, true))
                action();
        });
    }

    // A row for every step of the operation, taken from the operation itself: a step added to it
    // is closed at too, without anyone editing this test.
    static void addSteps(const QString& sequence)
    {
        TestEnvironment environment;
        TestProgram program;
        QList<int> steps;
        if (sequence == SendSteps) {
            steps = SendRun(program.batch, program.values, *program.window.findChild<SendController*>())
                        .steps()
                        .stepNames();
        } else if (sequence == TestSteps) {
            auto* test = new AccountTest(program.batch, program.values, nullptr, nullptr, &program.window);
            steps = test->steps().stepNames();
            delete test;
        } else {
            steps = ProviderRequest(program.batch, program.values).steps().stepNames();
        }
        for (const int step : steps)
            QTest::addRow("%s step %d", qPrintable(sequence), step) << sequence << step;
    }

private Q_SLOTS:
    void init()
    {
        startFixture(Provider | StoredAccount | ShownWindow);
        m_provider->setReplyDelay(150); // curl is still waiting when the window closes
        SettingsStore::write(SettingsKeys::VerifiedNumber, QStringLiteral("+15550100199"));
        startProgram();
    }
    void cleanup() { endFixture(NothingLeftInTemp); }

    void closingTheMainWindowAtEveryStepOfASend_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<int>("step");
        addSteps(SendSteps);
        addSteps(RequestSteps);
    }
    void closingTheMainWindowAtEveryStepOfASend()
    {
        QFETCH(QString, sequence);
        QFETCH(int, step);
        for (const QString& number : Numbers)
            m_window->items().add(number);
        int requestsAtClose = -1;
        Find<QPushButton>(m_window, "sendButton")->click();
        atStep(m_window, sequence, step, [&] {
            requestsAtClose = requestsSoFar();
            m_window->close();
        });
        QTRY_VERIFY_WITH_TIMEOUT(m_program->batch.ending(), 20000);
        QTest::qWait(400); // longer than a request and the pause after it
        // The request that curl was sending may still arrive; none starts after the close.
        QVERIFY2(requestsSoFar() <= requestsAtClose + 1,
            qPrintable(QStringLiteral("%1 then %2").arg(requestsAtClose).arg(requestsSoFar())));
        QVERIFY(m_dialogs->messages().filter(QStringLiteral("Done.")).isEmpty());
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), Numbers.join(u';'));
        QVERIFY(m_environment->leftInTemp().isEmpty());
    }

    void closingTheAccountWindowAtEveryStepOfItsTest_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<int>("step");
        addSteps(TestSteps);
        addSteps(RequestSteps);
    }
    void closingTheAccountWindowAtEveryStepOfItsTest()
    {
        QFETCH(QString, sequence);
        QFETCH(int, step);
        Find<QPushButton>(m_window, "accountButton")->click();
        QPointer<AccountWindow> account = m_window->accountWindow();
        Find<QPushButton>(account, "testButton")->click();
        atStep(&m_program->batch, sequence, step, [&] { account->close(); });
        QVERIFY(m_program->awaitBatchEnd());
        QTRY_VERIFY(!account); // deleted once its handlers were done, while the test went on
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_dialogs->messages(), QStringList { QStringLiteral("Test successful.") });
        QCOMPARE(m_provider->requests().last().field(QStringLiteral("To")), QStringLiteral("+15550100199"));
    }

    void closingTheMainWindowDuringAnAccountTest()
    {
        Find<QPushButton>(m_window, "accountButton")->click();
        AccountWindow* account = m_window->accountWindow();
        const int before = requestsSoFar();
        Find<QPushButton>(account, "testButton")->click();
        atStep(&m_program->batch, RequestSteps, int(ProviderRequest::Step::RunCurl), [&] {
            Find<QPushButton>(account, "closeButton")->click(); // Close: the main window comes back
            m_window->close();
        });
        QTRY_VERIFY(m_program->batch.ending());
        QTest::qWait(300);
        QVERIFY(m_dialogs->messages().isEmpty());
        QVERIFY(requestsSoFar() - before <= 1);
    }

    void aDialogOpenDuringASendDoesNotStopIt()
    {
        for (const QString& number : Numbers)
            m_window->items().add(number);
        const int before = requestsSoFar();
        bool nextRequestWhileOpen = false;
        m_dialogs->answerInput(QStringLiteral("+15550100103"));
        m_dialogs->whileInputIsOpen = [&] {
            // The user reads the prompt while the send goes on to the next number.
            nextRequestWhileOpen = QTest::qWaitFor([&] { return requestsSoFar() >= before + 2; }, 20000);
        };
        Find<QPushButton>(m_window, "sendButton")->click();
        // The user clicks while curl sends the first message, from the event loop as always.
        atStep(m_window, RequestSteps, int(ProviderRequest::Step::RunCurl), [this] {
            QTimer::singleShot(0, Find<QPushButton>(m_window->numbers(), "addNumbersButton"), &QPushButton::click);
        });
        QVERIFY(m_program->awaitBatchEnd());
        QVERIFY(nextRequestWhileOpen);
        QCOMPARE(requestsSoFar() - before, 2); // the number added during the send comes after its end
        QCOMPARE(m_window->items().count(), 3);
        QCOMPARE(m_dialogs->messages(), QStringList { QStringLiteral("Done.\r") });
    }
};

QTEST_MAIN(ClosingTest)
#include "tst_closing.moc"
