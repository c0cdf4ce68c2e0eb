// SPDX-License-Identifier: MIT
// What the send journal adds to each number of a send: the same send run against the loopback
// provider with its journal and without, pauses left out so that only the requests and the
// journal remain, and the bare cost of one number's two journal lines, each synced to disk.

#include "account/AccountValues.h"
#include "bench/BenchFigures.h"
#include "bench/SampleNumbers.h"
#include "engine/RequestBatch.h"
#include "engine/RequestOutcome.h"
#include "engine/SendJournal.h"
#include "engine/SendRun.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString Message = QStringLiteral("Benchmark message");

// A window that shows nothing and notes when the run moves on to each number.
class QuietRunWindow final : public SendRunHost
{
public:
    explicit QuietRunWindow(QStringList entries)
        : m_entries(std::move(entries))
    {
        clock.start();
    }

    int entryCount() const override { return int(m_entries.size()); }
    QString entryText(int position) const override { return m_entries.at(position - 1); }
    QString messageText() const override { return Message; }
    // Each number's start, as its caption reaches the progress bar.
    void noteCaption(const QString& caption)
    {
        if (caption.startsWith(QStringLiteral("Processing: ")))
            numberStartsNs.push_back(clock.nsecsElapsed());
    }
    void setBusy(bool) override { }
    void showMessage(const QString& text) override { report = text; }
    void showReport(const QString& text) override { report = text; }

    QElapsedTimer clock;
    std::vector<qint64> numberStartsNs;
    QString report;

private:
    QStringList m_entries;
};

// The milliseconds from each number's start to the next one's in one send run of count numbers;
// empty when the run did not end with every number accepted.
std::vector<double> NumberTimes(RequestBatch& batch, const AccountValues& values, SendJournal* journal, int count)
{
    QuietRunWindow window(SampleNumbers(count));
    SendRun run(batch, values, window);
    QObject::connect(&batch.progress(), &Progress::captionChanged, &run,
        [&window](const QString& caption) { window.noteCaption(caption); });
    if (journal)
        run.keepJournal(*journal);
    QSignalSpy finished(&run, &SendRun::finished);
    if (!run.start() || !finished.wait(300000) || window.report != QStringLiteral("Done.\r"))
        return {};
    std::vector<double> milliseconds;
    for (size_t i = 1; i < window.numberStartsNs.size(); ++i)
        milliseconds.push_back((window.numberStartsNs[i] - window.numberStartsNs[i - 1]) / 1e6);
    return milliseconds;
}

// The milliseconds of each of count pairs of lines a number leaves in the journal.
std::vector<double> PairTimes(SendJournal& journal, int count)
{
    const QStringList entries = SampleNumbers(count);
    const RequestOutcome accepted = RequestOutcome::answered(
        201, QStringLiteral("{\"body\": \"x\", \"status\": \"queued\", \"sid\": \"SM%1\"}").arg(QString(32, u'0')));
    journal.begin(Message, entries);
    std::vector<double> milliseconds;
    for (const QString& entry : entries) {
        QElapsedTimer clock;
        clock.start();
        journal.sending(entry);
        journal.record(entry, accepted);
        milliseconds.push_back(clock.nsecsElapsed() / 1e6);
    }
    journal.finish();
    return milliseconds;
}

void Append(std::vector<double>& to, const std::vector<double>& values)
{
    to.insert(to.end(), values.begin(), values.end());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const int numbers = 50;
    TestEnvironment environment;
    FakeProvider provider;
    provider.setAccount(TestSid, TestToken);
    provider.useAsApiBase();
    StoreTestAccount();

    RequestBatch batch;
    batch.pacing().setPauseHook([](double) { return 0.0; });
    AccountValues values;
    // Where the program keeps it: the cost of a sync depends on the file system underneath.
    SendJournal journal(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/send-journal.jsonl"));

    // Warm up (TLS libraries, page cache), then take turns so that both sides see the same machine.
    NumberTimes(batch, values, &journal, 5);
    std::vector<double> without;
    std::vector<double> with;
    bool allAccepted = true;
    for (int round = 0; round < rounds; ++round) {
        const std::vector<double> bare = NumberTimes(batch, values, nullptr, numbers);
        const std::vector<double> kept = NumberTimes(batch, values, &journal, numbers);
        allAccepted = allAccepted && !bare.empty() && !kept.empty();
        Append(without, bare);
        Append(with, kept);
    }
    const std::vector<double> pairs = PairTimes(journal, 200);

    const double withoutMedian = Median(without);
    const double withMedian = Median(with);
    std::printf("send runs:                      %d of %d numbers each way, pauses left out\n", rounds, numbers);
    std::printf("per number without the journal: %.2f ms (median of %zu)\n", withoutMedian, without.size());
    std::printf("per number with the journal:    %.2f ms (median of %zu)\n", withMedian, with.size());
    std::printf("what the journal adds:          %.2f ms per number (goal < 2 ms)\n", withMedian - withoutMedian);
    std::printf("one sending + record pair:      %.2f ms (median of %zu, both lines synced, %s)\n", Median(pairs),
        pairs.size(), QStorageInfo(journal.path()).fileSystemType().constData());
    std::printf("every number accepted:          %s\n", allAccepted ? "yes" : "NO");
    return allAccepted ? 0 : 1;
}
