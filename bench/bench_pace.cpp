// SPDX-License-Identifier: MIT
// At the provider's pace: 10,000 numbers through a messaging service, from the press of "Send
// Message" to the report, beside the provider's helper library (Debian's python3-twilio) sending
// the same numbers with one client over its kept-alive connection; then 1,000 delivery lookups
// each way. Both ask the same loopback TLS server, which runs in a process of its own so that
// the program's figures (its longest stall, its peak memory) are the program's alone.
//   bench_pace [numbers [lookups]]

#include "account/AccountValues.h"
#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "bench/BenchFigures.h"
#include "bench/EventLoopTicker.h"
#include "engine/DeliveryCheck.h"
#include "engine/RequestBatch.h"
#include "engine/SendJournal.h"
#include "numbers/ListItems.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

// The same service value goes to the stored account and to the helper script, so both sides send
// through a messaging service with the same identifier.
const QString Service = QStringLiteral("MG0123456789abcdef0123456789abcdef");
const QString Message = QStringLiteral("Benchmark message");

// The helper library's side: one client, one message after the other, then the lookups.
const char* const HelperScript = R"(import os, sys, time
try:
    from twilio.rest import Client
except ImportError:
    sys.exit(3)  # the library is not installed: the figures say "not run"
base, sid, token, service, count, lookups = sys.argv[1:7]
client = Client(sid, token)
client.api.base_url = base
client.http_client.session.verify = os.environ["REQUESTS_CA_BUNDLE"]
numbers = ["+1555%07d" % i for i in range(int(count))]
start = time.monotonic()
created = [client.messages.create(to=n, messaging_service_sid=service, body="Benchmark message").sid for n in numbers]
sent = time.monotonic() - start
start = time.monotonic()
for message in created[:int(lookups)]:
    client.messages(message).fetch()
print(sent, time.monotonic() - start)
)";

// The server process: the loopback provider until its standard input closes.
int Serve(int argc, char* argv[])
{
    // This runs only in the child process started with "--serve", never in the process that is
    // measured.
    QCoreApplication application(argc, argv);
    FakeProvider provider;
    provider.setAccount(TestSid, TestToken);
    // This first line, the port and the CA file separated by a space, is all the parent reads. It
    // is flushed because standard output is a pipe here; without the flush the parent's
    // waitForReadyRead could time out.
    std::printf("%d %s\n", provider.port(), qPrintable(TestCa::instance().caFile()));
    std::fflush(stdout);
    // The thread blocks reading standard input until end of file, which comes when the parent
    // closes its write channel. Quit is then queued to the application's own thread rather than
    // run on this one.
    std::thread watch([] {
        std::string line;
        while (std::getline(std::cin, line)) { }
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int status = application.exec();
    // By the time exec returns, the thread has already left its read loop, since quit is only
    // queued after end of file, so the join does not block for long.
    watch.join();
    return status;
}

QString NumberText(int i)
{
    // The number is padded to seven digits, the same form as the helper's "+1555%07d". For
    // example, i = 42 gives +15550000042.
    return QStringLiteral("+1555%1").arg(i, 7, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char* argv[])
{
    // The server mode is checked before any QApplication is made, so the serving process only ever
    // has a QCoreApplication.
    if (argc > 1 && std::string(argv[1]) == "--serve")
        return Serve(argc, argv);
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    // Lookups are capped at the count. For example, "bench_pace 500" gives min(500, 1000) = 500
    // lookups.
    const int lookups = std::min(count, argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000);
    TestEnvironment environment;
    ScriptedDialogs dialogs;

    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--serve") });
    // If the server prints nothing within 60 s, the bench ends with status 1.
    if (!server.waitForReadyRead(60000))
        return 1;
    const QList<QByteArray> served = server.readLine().trimmed().split(' ');
    const QString base = QStringLiteral("https://127.0.0.1:") + QString::fromLatin1(served.value(0));
    // The API base points the program's requests at the child server, and CURL_CA_BUNDLE gives
    // curl the server's CA file so the TLS handshake succeeds.
    qputenv("QUORVANE_API_BASE", base.toUtf8());
    qputenv("CURL_CA_BUNDLE", served.value(1));
    StoreTestAccount(TestToken, Service);

    // The helper library, if this machine has it.
    double helperSendS = -1;
    double helperLookupS = -1;
    QTemporaryDir scriptFolder;
    QFile script(scriptFolder.filePath(QStringLiteral("helper.py")));
    script.open(QIODevice::WriteOnly);
    script.write(HelperScript);
    script.close();
    QProcess helper;
    QProcessEnvironment helperEnvironment = QProcessEnvironment::systemEnvironment();
    helperEnvironment.insert(QStringLiteral("REQUESTS_CA_BUNDLE"), QString::fromLocal8Bit(served.value(1)));
    helper.setProcessEnvironment(helperEnvironment);
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The helper runs to completion before the program's send starts, so the two never share the
    // server at the same time. A missing library (exit code 3), or a failed start, leaves both
    // helper figures at -1, which prints as "not run".
    helper.start(QStringLiteral("/usr/bin/python3"),
        { script.fileName(), base, TestSid, TestToken, Service, QString::number(count), QString::number(lookups) });
    if (helper.waitForFinished(-1) && helper.exitCode() == 0) {
        const QList<QByteArray> seconds = helper.readAllStandardOutput().trimmed().split(' ');
        helperSendS = seconds.value(0).toDouble();
        helperLookupS = seconds.value(1).toDouble();
    }

    // The program: its window, the list, and a press of "Send Message".
    RequestBatch batch;
    AccountValues values;
    MainWindow window(batch, values);
    window.show();
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        numbers.append(NumberText(i));
    window.items().addAll(numbers);
    Find<MessageField>(&window, "messageEdit")->setPlainText(Message);
    // Each part in a loop of its own: quitting the application would end the program's batch.
    QEventLoop sending;
    QElapsedTimer sendClock;
    // At every tick the callback checks whether the batch is still running, and ends the sending
    // loop once it is not.
    EventLoopTicker during([&] {
        if (!batch.running())
            sending.quit();
    });
    // The press is queued, so the ticker, the clock and the click all begin once sending.exec() is
    // running. The stall measurement then covers only the send.
    QTimer::singleShot(0, &window, [&] {
        during.start();
        sendClock.start();
        Find<QPushButton>(&window, "sendButton")->click();
    });
    const double cpuBefore = ProcessCpuMs();
    sending.exec();
    during.stop();
    const double sendCpuMs = ProcessCpuMs() - cpuBefore;
    const double sendS = sendClock.nsecsElapsed() / 1e9;
    // The report is the first message the scripted dialogs received; only its first five
    // characters are printed.
    const QString report = dialogs.messages().value(0);
    // The journal at the program's own location supplies the accepted messages. Its size is the
    // accepted count in the output and in the exit status, and its entries feed the lookups.
    const QList<QPair<QString, QString>> accepted = SendJournal(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/send-journal.jsonl"))
                                                        .accepted();

    // The lookups of a delivery check, for the first messages it accepted.
    int checked = 0;
    // Only the first lookups accepted messages are checked. If fewer were accepted, fewer lookups
    // happen, and checked falls short of lookups, which fails the exit status.
    DeliveryCheck check(batch, values, accepted.mid(0, lookups));
    QObject::connect(&check, &DeliveryCheck::checked, [&checked] { ++checked; });
    QEventLoop lookingUpLoop;
    QObject::connect(&check, &DeliveryCheck::finished, &lookingUpLoop, &QEventLoop::quit);
    QElapsedTimer lookupClock;
    EventLoopTicker lookingUp;
    QTimer::singleShot(0, &window, [&] {
        lookingUp.start();
        lookupClock.start();
        check.start();
    });
    lookingUpLoop.exec();
    lookingUp.stop();
    const double lookupS = lookupClock.nsecsElapsed() / 1e9;
    // Closing the server's standard input ends its reading thread, which quits the server. The
    // wait allows it up to 10 s.
    server.closeWriteChannel();
    server.waitForFinished(10000);

    std::printf("numbers sent through a messaging service:  %d, accepted %lld, report \"%s\"\n", count,
        static_cast<long long>(accepted.size()), qPrintable(report.left(5)));
    // For example, 20 s over 10,000 numbers prints 2.00 ms a number.
    std::printf("from the press to the report:              %.2f s (%.2f ms a number)\n", sendS, sendS * 1e3 / count);
    if (helperSendS >= 0) {
        std::printf("helper library (python3-twilio), one client: %.2f s (%.2f ms a number)\n", helperSendS,
            helperSendS * 1e3 / count);
        // A ratio below 1.0 means the program sent the same numbers faster than the helper
        // library.
        std::printf("ratio, program / helper library:           %.2f (goal <= 1.0)\n", sendS / helperSendS);
    } else {
        std::printf("helper library:                            not run (apt-get install python3-twilio)\n");
    }
    std::printf("longest event-loop stall during the send:  %.1f ms between 10 ms ticks (goal < 30 ms)\n",
        during.longestGapNs / 1e6);
    std::printf("processor time of the program (not curl):  %.2f s\n", sendCpuMs / 1e3);
    std::printf("lookups of a delivery check:               %d of %d in %.2f s\n", checked, lookups, lookupS);
    if (helperLookupS >= 0) {
        std::printf(
            "helper library, the same lookups:          %.2f s (ratio %.2f)\n", helperLookupS, lookupS / helperLookupS);
    }
    std::printf("longest event-loop stall during lookups:   %.1f ms\n", lookingUp.longestGapNs / 1e6);
    // VmHWM is the peak resident memory that Linux reports in /proc for this process alone; the
    // server's memory is in its own process.
    std::printf("peak memory of the program:                %.1f MiB (goal < 100 MB)\n",
        ProcessMemoryMiB(QCoreApplication::applicationPid(), "VmHWM"));
    // Success needs every number accepted and every lookup answered; the timing goals do not
    // affect the exit status.
    return accepted.size() == count && checked == lookups ? 0 : 1;
}
