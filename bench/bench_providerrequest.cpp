// SPDX-License-Identifier: MIT
// Median time of one ReceivedRequest round trip against the loopback provider, next to the same
// request made by curl started directly with the same arguments and standard input, and their
// ratio.

#include "account/AccountValues.h"
#include "bench/BenchFigures.h"
#include "engine/CurlProcess.h"
#include "engine/ProviderRequest.h"
#include "engine/RequestBatch.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

template <typename Request> std::vector<double> Measure(int count, Request&& request)
{
    // Each call of the request is timed on its own, and the durations are returned in call order,
    // in milliseconds.
    std::vector<double> milliseconds;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer clock;
        clock.start();
        request();
        milliseconds.push_back(clock.nsecsElapsed() / 1e6);
    }
    return milliseconds;
}

QString MessagesUrl(const FakeProvider& provider)
{
    return provider.baseUrl() + QStringLiteral("/2010-04-01/Accounts/") + TestSid + QStringLiteral("/Messages.json");
}

bool SameRequest(const ReceivedRequest& a, const ReceivedRequest& b)
{
    // Only method, path, headers and body are compared, so the two requests count as the same
    // whenever these four match.
    return a.method == b.method && a.path == b.path && a.headers == b.headers && a.body == b.body;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // At least 20 requests are made. The measurement runs count / 5 rounds of five each, so an
    // argument of 43 gives 8 rounds and 40 timings per side.
    const int count = argc > 1 ? std::max(20, atoi(argv[1])) : 40;
    TestEnvironment environment;
    FakeProvider provider;
    provider.setAccount(TestSid, TestToken);
    provider.useAsApiBase();
    StoreTestAccount();

    RequestBatch batch;
    AccountValues values;
    // The working folder is prepared before the first request and removed only after the last
    // measurement.
    batch.prepareWorkingFolder();
    const QString message = QStringLiteral("Benchmark message");
    ProviderRequest request(batch, values);
    const auto runner = [&] {
        // The spy is made before start, so a finished signal emitted inside start is caught; in
        // that case the wait is skipped.
        QSignalSpy finished(&request, &ProviderRequest::finished);
        request.start(QStringLiteral("+15550100199"), message);
        if (finished.isEmpty())
            finished.wait(60000);
    };
    // The bare side is curl started by hand with the request's own arguments and the same
    // configuration on its standard input.
    runner();
    // The arguments are read after a real run, so they are the ones the request actually used.
    const QStringList arguments = request.arguments();
    // The configuration is rebuilt here from the same values. Any difference from what the request
    // wrote shows up as "NO" below, with exit status 1.
    const QByteArray configuration = CurlConfigLines(CurlOptions { { QStringLiteral("url"), MessagesUrl(provider) },
        { QStringLiteral("user"), TestSid + u':' + TestToken },
        { QStringLiteral("data-urlencode"), QStringLiteral("From=+15005550006") },
        { QStringLiteral("data-urlencode"), QStringLiteral("To=+15550100199") },
        { QStringLiteral("data-urlencode"), QStringLiteral("Body=") + message } });
    const auto bare = [&] {
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(FindCurl(), arguments);
        process.waitForStarted(-1);
        // Writing the configuration and then closing the write channel gives curl the end of its
        // standard input.
        process.write(configuration);
        process.closeWriteChannel();
        process.waitForFinished(-1);
    };
    // The runner's request is taken before bare runs, because bare adds one more request to the
    // provider's list.
    const ReceivedRequest fromRunner = provider.requests().constLast();
    bare();
    const bool sameRequest = SameRequest(fromRunner, provider.requests().constLast());

    // Warm up both paths (TLS libraries, page cache), then interleave the measurements so that
    // both see the same machine.
    Measure(3, bare);
    Measure(3, runner);
    std::vector<double> bareTimes;
    std::vector<double> runnerTimes;
    // Alternating batches of five lets both sides see the same machine conditions. For the default
    // 40, that is 8 rounds.
    for (int round = 0; round < count / 5; ++round) {
        const auto b = Measure(5, bare);
        const auto r = Measure(5, runner);
        bareTimes.insert(bareTimes.end(), b.begin(), b.end());
        runnerTimes.insert(runnerTimes.end(), r.begin(), r.end());
    }
    batch.removeWorkingFolder();

    const double bareMedian = Median(bareTimes);
    const double runnerMedian = Median(runnerTimes);
    std::printf("requests each:          %zu\n", runnerTimes.size());
    std::printf("bare curl median:       %.2f ms\n", bareMedian);
    std::printf("request median:         %.2f ms\n", runnerMedian);
    // For example, a request median of 11 ms over a bare median of 10 ms prints 1.100, right at
    // the goal.
    std::printf("request / bare curl:    %.3f (goal <= 1.10)\n", runnerMedian / bareMedian);
    std::printf("same request received:  %s (method, path, headers and body)\n", sameRequest ? "yes" : "NO");
    // The exit status depends only on the two requests matching, not on the ratio.
    return sameRequest ? 0 : 1;
}
