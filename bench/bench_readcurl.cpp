// Median time of one ReadCurl round trip against the loopback provider, next to the same
// request made by a bare curl command, and their ratio.

#include "AccountValues.h"
#include "BenchFigures.h"
#include "CurlFunctions.h"
#include "FakeProvider.h"
#include "RequestBatch.h"
#include "TestAccount.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Runs request count times one after another and returns each call's wall time in milliseconds, in
// call order; nsecsElapsed keeps the fraction, so 2,500,000 ns becomes 2.5 ms.
template <typename Request> std::vector<double> Measure(int count, Request&& request)
{
    std::vector<double> milliseconds;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer clock;
        clock.start();
        request();
        milliseconds.push_back(clock.nsecsElapsed() / 1e6);
    }
    return milliseconds;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // A given count is raised to at least 20, and a non-numeric argument gives atoi's 0, so also
    // 20; with no argument, 40.
    const int count = argc > 1 ? std::max(20, atoi(argv[1])) : 40;
    TestEnvironment environment;
    FakeProvider provider;
    provider.setAccount(TestSid, TestToken);
    provider.useAsApiBase();
    StoreTestAccount();

    RequestBatch batch;
    AccountValues values;
    // The working files are written before any ReadCurl runs and deleted only after the last one.
    batch.WriteWorkingFiles();
    const QString curl = batch.curlPath();
    const QString output = batch.workingFolder() + QStringLiteral("/bare.txt");
    const QString message = QStringLiteral("Benchmark message");
    const QStringList bareArguments { QStringLiteral("-s"), QStringLiteral("-X"), QStringLiteral("POST"),
        provider.baseUrl() + QStringLiteral("/2010-04-01/Accounts/") + TestSid + QStringLiteral("/Messages.json"),
        QStringLiteral("--data-urlencode"), QStringLiteral("From=+15005550006"), QStringLiteral("--data-urlencode"),
        QStringLiteral("To=+15550100199"), QStringLiteral("--data-urlencode"), QStringLiteral("Body=") + message,
        QStringLiteral("-u"), TestSid + u':' + TestToken, QStringLiteral("--output"), output };
    const auto bare = [&] {
        QProcess process;
        process.start(curl, bareArguments);
        process.waitForFinished(-1);
    };
    // Each call builds a fresh ReadCurl, so no state carries between requests; the spy is attached
    // before start, so a finished emitted during start is not missed, and the wait is skipped.
    const auto runner = [&] {
        ReadCurl request(batch, values);
        QSignalSpy finished(&request, &ReadCurl::finished);
        request.start(QStringLiteral("+15550100199"), message);
        if (finished.isEmpty())
            finished.wait(60000);
    };

    // Warm up both paths (TLS libraries, page cache), then interleave the measurements so that
    // both see the same machine.
    Measure(3, bare);
    Measure(3, runner);
    std::vector<double> bareTimes;
    std::vector<double> runnerTimes;
    // count / 5 rounds of five each drops any remainder: a count of 43 gives 8 rounds, 40 requests
    // per path, which is why the report prints the vector size rather than count.
    for (int round = 0; round < count / 5; ++round) {
        const auto b = Measure(5, bare);
        const auto r = Measure(5, runner);
        bareTimes.insert(bareTimes.end(), b.begin(), b.end());
        runnerTimes.insert(runnerTimes.end(), r.begin(), r.end());
    }
    batch.DeleteWorkingFiles();

    const double bareMedian = Median(bareTimes);
    const double runnerMedian = Median(runnerTimes);
    std::printf("requests each:          %zu\n", runnerTimes.size());
    std::printf("bare curl median:       %.2f ms\n", bareMedian);
    std::printf("ReadCurl median:        %.2f ms\n", runnerMedian);
    // Above 1 means ReadCurl is slower; 11 ms against 10 ms prints 1.100.
    std::printf("ReadCurl / bare curl:   %.3f (goal <= 1.10)\n", runnerMedian / bareMedian);
    return 0;
}
