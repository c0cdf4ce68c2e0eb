// SPDX-License-Identifier: MIT
// A delivery check of 1,000 messages against the loopback provider, its window shown: how long
// the whole check takes, and the longest gap between 10 ms timer ticks while it runs next to the
// same ticker with the window idle.
//
// The SIDs are ones the provider never created, so each answer is a "not found" error. Every one
// is still a whole request through curl, read and shown in its row with the summary counted
// again, just as a message's status would be; creating 1,000 messages first would mean a send of
// 1,000 numbers before the check, which is not what is measured here.

#include "account/AccountValues.h"
#include "app/DeliveryWindow.h"
#include "bench/EventLoopTicker.h"
#include "bench/SampleNumbers.h"
#include "engine/DeliveryCheck.h"
#include "engine/RequestBatch.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TestEnvironment environment;
    FakeProvider provider;
    provider.setAccount(TestSid, TestToken);
    provider.useAsApiBase();
    StoreTestAccount();

    const int count = 1000;
    QList<QPair<QString, QString>> messages;
    const QStringList numbers = SampleNumbers(count);
    for (int i = 0; i < count; ++i)
        messages.append({ numbers.at(i), QStringLiteral("SM%1").arg(i, 32, 16, QLatin1Char('0')) });

    RequestBatch batch;
    AccountValues values;

    // The clock and the ticker start before the window is made: making it starts the check, and
    // filling its table is part of what the user waits for.
    QElapsedTimer clock;
    clock.start();
    EventLoopTicker during;
    during.start();
    DeliveryWindow window(batch, values, messages);
    window.show();
    const bool ended = QSignalSpy(window.findChild<DeliveryCheck*>(), &DeliveryCheck::finished).wait(300000);
    during.stop();
    const qint64 checkMs = clock.elapsed();

    // The baseline: the same ticker for as long, with the window idle.
    EventLoopTicker idle;
    idle.start();
    QEventLoop idleLoop;
    QTimer::singleShot(int(checkMs), &idleLoop, &QEventLoop::quit);
    idleLoop.exec();
    idle.stop();

    const bool allAsked = ended && provider.requests().size() == count;
    std::printf("messages checked:               %d (%lld requests, not-found answers)\n", count,
        static_cast<long long>(provider.requests().size()));
    std::printf("whole check:                    %.1f s (goal < 60 s)\n", checkMs / 1e3);
    std::printf(
        "longest event-loop stall:       %.1f ms between 10 ms ticks (goal < 30 ms)\n", during.longestGapNs / 1e6);
    std::printf("the same ticker, window idle:   %.1f ms longest gap\n", idle.longestGapNs / 1e6);
    std::printf("summary:                        %s\n", qPrintable(window.summary()->text()));
    return allAsked ? 0 : 1;
}
