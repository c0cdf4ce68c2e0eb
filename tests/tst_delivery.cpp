// SPDX-License-Identifier: MIT
#include "app/DeliveryWindow.h"
#include "app/MainWindow.h"
#include "engine/DeliveryCheck.h"
#include "engine/Reasons.h"
#include "engine/SendJournal.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ProgramFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// "Check Delivery" after a send: the provider is asked for each accepted message, the rows fill
// as its answers come, Check Again asks anew, Copy gives the table as text, and a test account's
// refusal is said once.
class DeliveryTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private:
    // Sends to the numbers and answers the report with "Check Delivery".
    DeliveryWindow* sendAndCheck(const QStringList& numbers)
    {
        // Queues the report dialog's answer before the send, so Check Delivery is chosen as soon
        // as the report shows.
        m_dialogs->answerMessage(DialogAnswer::CheckDelivery);
        m_program->pressSend(numbers);
        // Waits up to 60 s for the delivery window to appear; QVERIFY sits in a lambda because
        // this function returns a pointer.
        [&] { QVERIFY(QTest::qWaitFor([this] { return findWindow(); }, 60000)); }();
        return findWindow();
    }
    // The first DeliveryWindow among the main window's children.
    DeliveryWindow* findWindow() const { return m_program->window.findChild<DeliveryWindow*>(); }
    // The texts of one column, top row first, one entry per row.
    static QStringList column(const DeliveryWindow* window, int column)
    {
        QStringList texts;
        for (int row = 0; row < window->table()->topLevelItemCount(); ++row)
            texts.append(window->table()->topLevelItem(row)->text(column));
        return texts;
    }

private Q_SLOTS:
    void init() { startFixture(Provider | StoredAccount | Program | ShownWindow); }
    void cleanup() { endFixture(); }

    void statusesAsTheyArriveThenCheckAgain()
    {
        DeliveryWindow* window = sendAndCheck(
            { QStringLiteral("+15550100101"), QStringLiteral("+15005550001"), QStringLiteral("+15550100666") });
        // The report offered OK and Check Delivery.
        QCOMPARE(m_dialogs->shown.first().buttons, MessageButtons::OkCheckDelivery);
        // The middle number gets no row: rows are made only for the messages that were accepted,
        // in the order they were sent.
        QCOMPARE(column(window, 0), (QStringList { QStringLiteral("+15550100101"), QStringLiteral("+15550100666") }));
        // The window's first lookups run on the batch; when it stops running, every row has its
        // first answer.
        QVERIFY(QTest::qWaitFor([this] { return !m_program->batch.running(); }, 30000));
        QCOMPARE(column(window, 1), (QStringList { QStringLiteral("sent"), QStringLiteral("sent") }));
        // "sent" is counted as on the way: 0 delivered, 2 on the way, 0 not delivered.
        QCOMPARE(window->summary()->text(), QStringLiteral("Delivered: 0, on the way: 2, not delivered: 0"));
        // Requests so far, so only those made by Check Again are looked at below.
        const int before = int(m_provider->requests().size());
        window->checkAgainButton()->click();
        QVERIFY(QTest::qWaitFor([this] { return !m_program->batch.running(); }, 30000));
        // The second round of lookups gets later answers from the fake provider, so one row
        // becomes delivered and the other undelivered, with its code and message.
        QCOMPARE(column(window, 1), (QStringList { QStringLiteral("delivered"), QStringLiteral("undelivered") }));
        QCOMPARE(column(window, 2), (QStringList { QString(), QStringLiteral("30003") }));
        QCOMPARE(column(window, 3), (QStringList { QString(), QStringLiteral("Unreachable destination handset") }));
        QCOMPARE(window->summary()->text(), QStringLiteral("Delivered: 1, on the way: 0, not delivered: 1"));
        const QList<ReceivedRequest> asked = m_provider->requests().mid(before);
        QCOMPARE(asked.size(), 2);
        for (const ReceivedRequest& request : asked) {
            QCOMPARE(request.method, QByteArray("GET")); // nothing is sent again
            QVERIFY(request.form.isEmpty());
        }
        // Copy gives a tab-separated header, one line per row with empty cells kept as empty
        // fields between tabs, then the summary; every line ends in a newline.
        window->copyButton()->click();
        QCOMPARE(QApplication::clipboard()->text(),
            QStringLiteral("Number\tStatus\tError Code\tMessage\n+15550100101\tdelivered\t\t\n"
                           "+15550100666\tundelivered\t30003\tUnreachable destination handset\n"
                           "Delivered: 1, on the way: 0, not delivered: 1\n"));
    }

    void aTestAccountIsToldOnce()
    {
        // With test credentials, lookups are refused; both rounds of checking together must still
        // show the refusal once.
        m_provider->useTestCredentials(true);
        DeliveryWindow* window = sendAndCheck({ QStringLiteral("+15550100101"), QStringLiteral("+15550100102") });
        QVERIFY(QTest::qWaitFor([this] { return !m_program->batch.running(); }, 30000));
        window->checkAgainButton()->click();
        QVERIFY(QTest::qWaitFor([this] { return !m_program->batch.running(); }, 30000));
        QCOMPARE(m_dialogs->messages().filter(QStringLiteral("live credentials")),
            QStringList { QStringLiteral("Delivery can only be checked with live credentials.") });
        // Refused lookups leave the statuses empty.
        QCOMPARE(column(window, 1), (QStringList { QString(), QString() }));
    }

    void aReplyAboutAMessageIsRead_data()
    {
        QTest::addColumn<RequestOutcome>("outcome");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("notChecked");
        QTest::addColumn<int>("stage");
        // A JSON null error code gives an empty message, and "queued" counts as on the way.
        QTest::newRow("queued") << RequestOutcome::answered(
            200, QStringLiteral("{\"body\": \"x\", \"status\": \"queued\", \"error_code\": null}"))
                                << QStringLiteral("queued") << QString() << QString()
                                << int(MessageState::Stage::OnTheWay);
        // The error message is kept whole, comma and all, and "failed" counts as not delivered.
        QTest::newRow("failed, its message whole")
            << RequestOutcome::answered(200,
                   QStringLiteral(
                       "{\"body\": \"x\", \"error_message\": \"Queue overflow, try later\", \"status\": \"failed\"}"))
            << QStringLiteral("failed") << QStringLiteral("Queue overflow, try later") << QString()
            << int(MessageState::Stage::NotDelivered);
        // A 404 with an error body is not read as a status: the row is not checked, its reason
        // built as "Error <code>: <message>".
        QTest::newRow("not found") << RequestOutcome::answered(404,
            QStringLiteral("{\"code\": 20404, \"message\": \"The requested resource was not found\", \"status\": 404}"))
                                   << QString() << QString()
                                   << QStringLiteral("Error 20404: The requested resource was not found")
                                   << int(MessageState::Stage::NotChecked);
        // When nothing could be sent, the reason says the provider could not be reached.
        QTest::newRow("no connection") << RequestOutcome::notSent(CouldNotConnect) << QString() << QString()
                                       << QStringLiteral("the provider could not be reached")
                                       << int(MessageState::Stage::NotChecked);
        // An HTML page is not read as a reply; only its HTTP status goes into the reason.
        QTest::newRow("an html page") << RequestOutcome::answered(502, QStringLiteral("<html>Bad Gateway</html>"))
                                      << QString() << QString()
                                      << QStringLiteral("the provider answered with HTTP status 502")
                                      << int(MessageState::Stage::NotChecked);
    }
    void aReplyAboutAMessageIsRead()
    {
        QFETCH(RequestOutcome, outcome);
        QFETCH(QString, status);
        QFETCH(QString, message);
        QFETCH(QString, notChecked);
        QFETCH(int, stage);
        // ReadMessageState works on the outcome alone; no provider or window is involved.
        const MessageState state = ReadMessageState(outcome);
        QCOMPARE(state.status, status);
        QCOMPARE(state.errorMessage, message);
        QCOMPARE(state.notChecked, notChecked);
        QCOMPARE(int(state.stage()), stage);
    }

    // A lookup that brings no answer is never read as "not delivered": it is "not checked", with its
    // reason, and a busy or failing provider is asked again after a wait. Nothing is ever created.
    void lookupsThatFail_data()
    {
        QTest::addColumn<QString>("answers"); // what the provider answers each GET, in turn, then the message
        QTest::addColumn<int>("lookups");
        QTest::addColumn<QList<double>>("waits");
        QTest::addColumn<QString>("shown");
        // A 401 is not asked again: one lookup and no wait.
        QTest::newRow("401") << QStringLiteral("401") << 1 << QList<double>()
                             << QStringLiteral("Not checked: Error 20003: Authenticate");
        // A 429 is asked again after 2 s; the second lookup gets the real message, shown as
        // "sent".
        QTest::newRow("429 then the message")
            << QStringLiteral("429") << 2 << QList<double> { 2 } << QStringLiteral("sent");
        // The waits double: 2 s, then 4 s, before the third lookup succeeds.
        QTest::newRow("503 twice then the message")
            << QStringLiteral("503 503") << 3 << QList<double> { 2, 4 } << QStringLiteral("sent");
        // After four lookups and waits of 2, 4 and 8 s the lookup gives up, so the fifth queued
        // 500 is never used.
        QTest::newRow("500 every time") << QStringLiteral("500 500 500 500 500") << 4 << QList<double> { 2, 4, 8 }
                                        << QStringLiteral("Not checked: the provider answered with HTTP status 500");
        // Nothing reaches the provider at all; the six waits of 1 s are the ones recorded for the
        // unreachable server.
        QTest::newRow("no server") << QStringLiteral("none") << 0 << QList<double>(6, 1.0)
                                   << QStringLiteral("Not checked: the provider could not be reached");
    }
    void lookupsThatFail()
    {
        QFETCH(QString, answers);
        QFETCH(int, lookups);
        QFETCH(QList<double>, waits);
        QFETCH(QString, shown);
        // A real send first, so the send journal holds an accepted entry to look up.
        m_program->pressSend({ QStringLiteral("+15550100101") });
        QVERIFY(m_program->awaitBatchEnd());
        const QList<QPair<QString, QString>> accepted = SendJournal(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/send-journal.jsonl"))
                                                            .accepted();
        QCOMPARE(accepted.size(), 1);
        // Requests made by the send; only those after it are counted as lookups.
        const int created = int(m_provider->requests().size());
        // Shared, so every call of the copied responder takes from the same queue, one answer per
        // request.
        auto queue = std::make_shared<QStringList>(answers.split(u' '));
        m_provider->setResponder([this, queue](const ReceivedRequest& request) {
            // Once the queue is empty, requests get the fake provider's normal reply.
            const QString next = queue->isEmpty() ? QString() : queue->takeFirst();
            if (next == QStringLiteral("401"))
                return FakeProvider::errorReply(401, 20003, QStringLiteral("Authenticate"));
            if (next == QStringLiteral("429"))
                return FakeProvider::errorReply(429, 20429, QStringLiteral("Too Many Requests"));
            // Any other queued code is answered with an HTML page under that HTTP status.
            if (!next.isEmpty()) {
                ProviderReply page;
                page.status = next.toInt();
                page.body = "<html>Service unavailable</html>";
                page.contentType = "text/html";
                return page;
            }
            return m_provider->providerReply(request);
        });
        // The API base points to a local port nobody listens on, so no lookup reaches the fake
        // provider.
        if (answers == QStringLiteral("none"))
            qputenv("QUORVANE_API_BASE", QStringLiteral("https://127.0.0.1:%1").arg(UnusedLocalPort()).toUtf8());
        // Pauses from the send are cleared, so only the lookup's waits are compared.
        m_program->pauses.asked.clear();
        // The window starts its lookups as soon as it is made; no button is clicked.
        auto* window = new DeliveryWindow(m_program->batch, m_program->values, accepted, &m_program->window);
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_provider->requests().size(), created + lookups);
        for (const ReceivedRequest& request : m_provider->requests().mid(created))
            QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(m_program->pauses.asked, waits);
        const QTreeWidgetItem* row = window->table()->topLevelItem(0);
        // For a row that is not checked the reason is in column 3; otherwise the status in column
        // 1 is compared.
        QCOMPARE(shown.startsWith(QStringLiteral("Not checked")) ? row->text(3) : row->text(1), shown);
        const bool checked = !shown.startsWith(QStringLiteral("Not checked"));
        QCOMPARE(window->summary()->text(),
            checked ? QStringLiteral("Delivered: 0, on the way: 1, not delivered: 0")
                    : QStringLiteral("Delivered: 0, on the way: 0, not delivered: 0, not checked: 1"));
        // Points the program back at the fake provider, undoing the override made for the "none"
        // case.
        m_provider->useAsApiBase();
    }

    void aFailedLookupKeepsWhatWasKnown()
    {
        DeliveryWindow* window = sendAndCheck({ QStringLiteral("+15550100101"), QStringLiteral("+15550100102") });
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(column(window, 1), (QStringList { QStringLiteral("sent"), QStringLiteral("sent") }));
        // Every lookup from here on gets a 401.
        m_provider->setResponder([](const ReceivedRequest&) {
            return FakeProvider::errorReply(401, 20003, QStringLiteral("Authenticate"));
        });
        window->checkAgainButton()->click();
        QVERIFY(m_program->awaitBatchEnd());
        // The failed round keeps the statuses from the first check and adds its reason in column 3
        // of both rows.
        QCOMPARE(column(window, 1), (QStringList { QStringLiteral("sent"), QStringLiteral("sent") }));
        QCOMPARE(column(window, 3), QStringList(2, QStringLiteral("Not checked: Error 20003: Authenticate")));
        QCOMPARE(
            window->summary()->text(), QStringLiteral("Delivered: 0, on the way: 0, not delivered: 0, not checked: 2"));
        // An empty responder brings back the fake provider's normal replies.
        m_provider->setResponder({});
        window->checkAgainButton()->click();
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(column(window, 1), (QStringList { QStringLiteral("delivered"), QStringLiteral("delivered") }));
        QCOMPARE(window->summary()->text(), QStringLiteral("Delivered: 2, on the way: 0, not delivered: 0"));
    }

    // An accepted reply whose SID is no message SID gives nothing to ask: no request at all, and
    // certainly no second message.
    void noMessageSidNoRequest()
    {
        // Three accepted entries, none taken as a message SID: an empty one, one with bracket
        // characters and one starting with AC.
        const QList<QPair<QString, QString>> accepted { { QStringLiteral("+15550100101"), QString() },
            { QStringLiteral("+15550100102"), QStringLiteral("SM[1-3]") },
            { QStringLiteral("+15550100103"), QStringLiteral("AC") + QString(32, u'0') } };
        auto* window = new DeliveryWindow(m_program->batch, m_program->values, accepted, &m_program->window);
        QVERIFY(m_program->awaitBatchEnd());
        QVERIFY(m_provider->requests().isEmpty());
        // With no lookup made, each row keeps "accepted" as its status.
        QCOMPARE(column(window, 1), QStringList(3, QStringLiteral("accepted")));
        QCOMPARE(column(window, 3), QStringList(3, QStringLiteral("Not checked: the provider gave no message SID")));
        QCOMPARE(
            window->summary()->text(), QStringLiteral("Delivered: 0, on the way: 0, not delivered: 0, not checked: 3"));
    }
};

// QTEST_MAIN gives the test a QApplication for the windows and the clipboard.
QTEST_MAIN(DeliveryTest)
#include "tst_delivery.moc"
