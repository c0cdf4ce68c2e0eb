// SPDX-License-Identifier: MIT
#include "app/DeliveryWindow.h"
#include "engine/RequestPool.h"
#include "engine/RuntimeError.h"
#include "engine/SendJournal.h"
#include "engine/SettingsStore.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestProgram.h"
#include "ui/CaptionProgressBar.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

const QString Service = QStringLiteral("MG0123456789abcdef0123456789abcdef");

QStringList Numbers(int count)
{
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        numbers.append(QStringLiteral("+1555%1").arg(2000000 + i));
    return numbers;
}

QString JournalPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/send-journal.jsonl");
}

// The journal's lines, read as a person checking it would: per number, its requests and the
// outcomes that followed.
struct JournalReading
{
    QMap<QString, int> requests;
    QMap<QString, QStringList> outcomes;
    QStringList inDoubt; // a request with no outcome after it
    bool finished = false;
};

JournalReading ReadJournal()
{
    JournalReading reading;
    QFile file(JournalPath());
    if (!file.open(QIODevice::ReadOnly))
        return reading;
    QMap<QString, int> open;
    while (!file.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
        if (line.contains(QStringLiteral("sending"))) {
            const QString number = line.value(QStringLiteral("sending")).toString();
            ++reading.requests[number];
            ++open[number];
        } else if (line.contains(QStringLiteral("outcome"))) {
            const QString number = line.value(QStringLiteral("entry")).toString();
            reading.outcomes[number].append(line.value(QStringLiteral("outcome")).toString());
            --open[number];
        } else if (line.contains(QStringLiteral("finished"))) {
            reading.finished = true;
        }
    }
    for (auto it = open.cbegin(); it != open.cend(); ++it) {
        if (it.value() > 0)
            reading.inDoubt.append(it.key());
    }
    return reading;
}

} // namespace

// A send through a messaging service: every number handed over at the provider's pace, several
// requests at once over kept connections, each number's message created once.
class ProviderPaceTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private:
    QStringList m_captions;
    int m_highestProgress = 0;

    QMap<QString, int> postsPerNumber() const
    {
        QMap<QString, int> posts;
        for (const ReceivedRequest& request : m_provider->requests()) {
            if (request.method == "POST")
                ++posts[request.field(QStringLiteral("To"))];
        }
        return posts;
    }
    void watchProgress()
    {
        m_captions.clear();
        m_highestProgress = 0;
        auto* bar = Find<CaptionProgressBar>(m_window, "progressBar");
        connect(bar, &CaptionProgressBar::captionChanged, this,
            [this](const QString& caption) { m_captions.append(caption); });
        connect(bar, &QProgressBar::valueChanged, this,
            [this](int value) { m_highestProgress = std::max(m_highestProgress, value); });
    }
    void useSender(const QString& sender)
    {
        SettingsStore::write(SettingsKeys::SendingNumber, sender);
        startProgram();
        watchProgress();
    }
    int requestsSoFar() const { return int(m_provider->requests().size()); }

private Q_SLOTS:
    void init()
    {
        startFixture(Provider | StoredAccount | Program | ShownWindow);
        useSender(Service);
    }
    void cleanup() { endFixture(NothingLeftInTemp); }

    void aFewHundredNumbersEachOnce()
    {
        const QStringList numbers = Numbers(300);
        m_program->pressSend(numbers);
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_dialogs->messages(), QStringList { QStringLiteral("Done.\r") });
        // Each number one request, from the service, and no other request.
        const QMap<QString, int> posts = postsPerNumber();
        QCOMPARE(posts.keys(), QStringList(numbers.begin(), numbers.end()));
        QCOMPARE(QSet<int>(posts.begin(), posts.end()), QSet<int> { 1 });
        QCOMPARE(requestsSoFar(), numbers.size());
        for (const ReceivedRequest& request : m_provider->requests()) {
            QCOMPARE(request.fieldNames(),
                (QStringList { QStringLiteral("MessagingServiceSid"), QStringLiteral("To"), QStringLiteral("Body") }));
            QCOMPARE(request.field(QStringLiteral("MessagingServiceSid")), Service);
        }
        // No pause between numbers; one connection for each run of requests, not one a number.
        QVERIFY2(m_program->pauses.asked.isEmpty(), qPrintable(QString::number(m_program->pauses.asked.size())));
        QVERIFY2(m_provider->connectionCount()
                <= (numbers.size() + RequestPool::TransfersPerRun - 1) / RequestPool::TransfersPerRun,
            qPrintable(QString::number(m_provider->connectionCount())));
        // The journal: every number accepted with the SID the provider gave, the send finished.
        const JournalReading journal = ReadJournal();
        QVERIFY(journal.finished);
        QVERIFY(journal.inDoubt.isEmpty());
        const QList<QPair<QString, QString>> accepted = SendJournal(JournalPath()).accepted();
        QCOMPARE(accepted.size(), numbers.size());
        QSet<QString> sids;
        for (const auto& [number, sid] : accepted)
            sids.insert(sid);
        QCOMPARE(sids.size(), numbers.size());
        // The bar went all the way; the caption named each number as it went.
        QCOMPARE(m_highestProgress, 100);
        QCOMPARE(m_captions.count(QStringLiteral("Processing: ") + numbers.constLast()), 1);
        QCOMPARE(m_captions.filter(QStringLiteral("Please wait")), QStringList());
    }

    // The report is the same "Done." report: in the list's order, whatever order the answers came in.
    void failuresAreReportedInTheListsOrder()
    {
        QStringList numbers = Numbers(40);
        numbers[3] = QStringLiteral("+1 555 2000003 ext. 9"); // letters: never sent
        numbers[17] = QStringLiteral("12"); // the provider refuses it
        numbers[33] = QStringLiteral("34");
        m_provider->setResponder([this](const ReceivedRequest& request) {
            ProviderReply reply = m_provider->providerReply(request);
            // Earlier numbers answer later, so the answers come in no order.
            reply.delayMs = request.field(QStringLiteral("To")) == QStringLiteral("+12") ? 300 : 0;
            return reply;
        });
        m_program->pressSend(numbers);
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_dialogs->messages(),
            QStringList { QStringLiteral("Done.\r\r\nMessage was not sent to the following:"
                                         "\r\n+1 555 2000003 ext. 9, Not sent: a phone number cannot contain letters."
                                         "\r\n12, Error 21211: The 'To' number +12 is not a valid phone number."
                                         "\r\n34, Error 21211: The 'To' number +34 is not a valid phone number.") });
    }

    // The delivery check after the send lists the numbers in the list's order, whatever order
    // the provider's answers came in, and asks several at a time.
    void theDeliveryCheckFollowsTheList()
    {
        const QStringList numbers = Numbers(60);
        m_provider->setResponder([this](const ReceivedRequest& request) {
            ProviderReply reply = m_provider->providerReply(request);
            reply.delayMs = request.path.endsWith("Messages.json") && request.field(QStringLiteral("To")).endsWith(u'0')
                ? 200
                : 0;
            return reply;
        });
        m_dialogs->answerMessage(DialogAnswer::CheckDelivery);
        m_program->pressSend(numbers);
        QTRY_VERIFY(m_window->findChild<DeliveryWindow*>());
        const DeliveryWindow* window = m_window->findChild<DeliveryWindow*>();
        QVERIFY(QTest::qWaitFor([this] { return !m_program->batch.running(); }, 30000));
        QStringList listed;
        for (int row = 0; row < window->table()->topLevelItemCount(); ++row) {
            listed.append(window->table()->topLevelItem(row)->text(0));
            QCOMPARE(window->table()->topLevelItem(row)->text(1), QStringLiteral("sent"));
        }
        QCOMPARE(listed, numbers);
        QVERIFY(m_provider->mostRequestsAtOnce() > 1);
    }

    // A busy provider took nothing: asked again after its Retry-After or a growing wait, never
    // counted as a failure while the retries last, and the message created once.
    void aBusyProviderIsAskedAgain_data()
    {
        QTest::addColumn<int>("everyNth");
        QTest::addColumn<int>("retryAfter");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("firstWaits");
        QTest::addColumn<QString>("report");
        QTest::newRow("every fifth, Retry-After 2")
            << 5 << 2 << 120 << QList<double> { 2 } << QStringLiteral("Done.\r");
        QTest::newRow("every fifth, no advice") << 5 << -1 << 120 << QList<double> { 1 } << QStringLiteral("Done.\r");
        // Busy every time: ten more asks each, the waits growing to a minute, then its answer stands.
        QTest::newRow("always") << 1 << -1 << 2 << QList<double> { 1, 2, 4, 8, 16, 32, 60, 60 }
                                << QStringLiteral("Done.\r\r\nMessage was not sent to the following:"
                                                  "\r\n+15552000000, Error 20429: Too Many Requests"
                                                  "\r\n+15552000001, Error 20429: Too Many Requests");
    }
    void aBusyProviderIsAskedAgain()
    {
        QFETCH(int, everyNth);
        QFETCH(int, retryAfter);
        QFETCH(int, count);
        QFETCH(QList<double>, firstWaits);
        QFETCH(QString, report);
        m_provider->refuseEveryNthAsBusy(everyNth, retryAfter);
        const QStringList numbers = Numbers(count);
        m_program->pressSend(numbers);
        QVERIFY(m_program->awaitBatchEnd(120000));
        QCOMPARE(m_dialogs->messages(), QStringList { report });
        QCOMPARE(m_program->pauses.asked.mid(0, firstWaits.size()), firstWaits);
        const JournalReading journal = ReadJournal();
        QVERIFY(journal.finished);
        if (everyNth > 1) {
            // Each number's message created once: one request taken for each, the busy ones asked again.
            QCOMPARE(SendJournal(JournalPath()).accepted().size(), count);
            QCOMPARE(requestsSoFar(), count + (requestsSoFar() / everyNth));
            for (const QString& number : numbers)
                QCOMPARE(journal.outcomes.value(number).constLast(), QStringLiteral("accepted"));
        } else {
            QCOMPARE(requestsSoFar(), count * 11);
        }
    }

    // While the provider is busy the pool runs fewer at a time, and more again once it is not.
    void fewerAtATimeWhileTheProviderIsBusy()
    {
        auto answered = std::make_shared<std::atomic<int>>(0);
        m_provider->setResponder([this, answered](const ReceivedRequest& request) {
            const int number = (*answered)++;
            if (number >= 4 && number < 10)
                return FakeProvider::errorReply(429, 20429, QStringLiteral("Too Many Requests"));
            return m_provider->providerReply(request);
        });
        m_program->batch.prepareWorkingFolder();
        RequestPool pool(m_program->batch, m_program->values, RequestPool::Purpose::Send);
        pool.begin(QStringLiteral("Hello"));
        QList<int> allowed;
        int accepted = 0;
        connect(&pool, &RequestPool::ended, this, [&](int, const RequestOutcome& outcome) {
            allowed.append(pool.allowedRuns());
            accepted += outcome.accepted() ? 1 : 0;
        });
        QSignalSpy drained(&pool, &RequestPool::drained);
        const QStringList numbers = Numbers(8 * RequestPool::TransfersPerRun);
        for (int i = 0; i < numbers.size(); ++i)
            pool.add(i, numbers.at(i));
        pool.closeIntake();
        QVERIFY(drained.wait(30000));
        QCOMPARE(accepted, numbers.size());
        QCOMPARE(*std::min_element(allowed.begin(), allowed.end()), 1);
        QCOMPARE(allowed.constFirst(), RequestPool::MaxRuns);
        QCOMPARE(pool.allowedRuns(), RequestPool::MaxRuns); // five runs without a busy answer since
        m_program->batch.removeWorkingFolder();
    }

    // A message curl cannot be given whole (a NUL character) is said once and sent to nobody:
    // every request ends as not sent, and the round still ends.
    void aMessageCurlCannotTakeIsSentToNobody()
    {
        m_program->batch.prepareWorkingFolder();
        RequestPool pool(m_program->batch, m_program->values, RequestPool::Purpose::Send);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, pool.begin(QStringLiteral("cut") + QChar(0) + QStringLiteral("short")));
        QList<RequestOutcome::Kind> kinds;
        connect(&pool, &RequestPool::ended, this,
            [&](int, const RequestOutcome& outcome) { kinds.append(outcome.kind()); });
        QSignalSpy drained(&pool, &RequestPool::drained);
        const QStringList numbers = Numbers(RequestPool::TransfersPerRun + 1);
        for (int i = 0; i < numbers.size(); ++i)
            pool.add(i, numbers.at(i));
        pool.closeIntake();
        QVERIFY(drained.wait(10000));
        QCOMPARE(kinds, QList<RequestOutcome::Kind>(numbers.size(), RequestOutcome::Kind::NotSent));
        QCOMPARE(requestsSoFar(), 0);
        m_program->batch.removeWorkingFolder();
    }

    // Several requests under way at once, never more than the pool's runs; and when the replies
    // are let go, the rest follows.
    void severalUnderWayAndNoMore()
    {
        m_provider->holdReplies(true);
        m_program->pressSend(Numbers(100));
        QTRY_COMPARE(requestsSoFar(), RequestPool::MaxRuns);
        QTest::qWait(300);
        QCOMPARE(requestsSoFar(), RequestPool::MaxRuns);
        m_provider->holdReplies(false);
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_provider->mostRequestsAtOnce(), RequestPool::MaxRuns);
        QCOMPARE(requestsSoFar(), 100);
        QCOMPARE(m_dialogs->messages(), QStringList { QStringLiteral("Done.\r") });
    }

    // Closing the window stops every request under way and starts no other; only the request
    // each run had under way is in doubt, the rest are offered again.
    void closingStopsEveryRequest()
    {
        m_provider->holdReplies(true);
        m_program->pressSend(Numbers(100));
        QTRY_COMPARE(requestsSoFar(), RequestPool::MaxRuns);
        m_window->close();
        QTRY_VERIFY(m_program->batch.ending());
        m_provider->holdReplies(false);
        QTest::qWait(500);
        QCOMPARE(requestsSoFar(), RequestPool::MaxRuns);
        QVERIFY(m_dialogs->messages().isEmpty());
        const JournalReading journal = ReadJournal();
        QVERIFY(!journal.finished);
        QCOMPARE(journal.inDoubt, QStringList());
        QSet<QString> asked;
        for (const ReceivedRequest& request : m_provider->requests())
            asked.insert(request.field(QStringLiteral("To")));
        for (auto it = journal.outcomes.cbegin(); it != journal.outcomes.cend(); ++it) {
            const QString expected
                = asked.contains(it.key()) ? QStringLiteral("may have been sent") : QStringLiteral("not sent");
            QCOMPARE(it.value(), QStringList { expected });
        }
        const std::optional<SendJournal::Unfinished> unfinished = SendJournal(JournalPath()).unfinished();
        QVERIFY(unfinished);
        QCOMPARE(QSet<QString>(unfinished->reachedNumbers.begin(), unfinished->reachedNumbers.end()), asked);
    }

    // A phone number as the sender: one request at a time, the pause after each, one connection each.
    void aPhoneNumberSenderKeepsItsPace()
    {
        useSender(QStringLiteral("+15005550006"));
        const QStringList numbers = Numbers(3);
        m_program->pressSend(numbers);
        QVERIFY(m_program->awaitBatchEnd());
        QCOMPARE(m_dialogs->messages(), QStringList { QStringLiteral("Done.\r") });
        QCOMPARE(m_program->pauses.asked, (QList<double> { 5, 5, 5 }));
        QCOMPARE(m_provider->connectionCount(), 3);
        QCOMPARE(m_provider->mostRequestsAtOnce(), 1);
        QCOMPARE(m_captions.filter(QStringLiteral("Processing: ")),
            (QStringList { QStringLiteral("Processing: +15552000000"), QStringLiteral("Processing: +15552000001"),
                QStringLiteral("Processing: +15552000002") }));
        QCOMPARE(m_captions.count(QStringLiteral("Please wait.. 1")), 3);
    }
};

QTEST_MAIN(ProviderPaceTest)
#include "tst_providerpace.moc"
