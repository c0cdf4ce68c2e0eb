// SPDX-License-Identifier: MIT
// The program's bounds under oversized input: its peak memory and reply file while a send to one
// number gets a 100 MB reply (its length announced, then chunked with no length) and a 10 MB
// chunked one, and while it imports a 100 MB one-line list file and a file of 8 million short
// lines, with each import's time, the numbers it listed, and its longest event-loop stall.
//
// Every case runs in a child process of its own (this program, started with the case), so that
// the peak resident memory (VmHWM) it reports is the program's alone: the loopback provider,
// which holds the reply and its copies on the way out, and the writing of the list files stay
// in this parent process.

#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "bench/BenchFigures.h"
#include "bench/ButtonImport.h"
#include "bench/SampleNumbers.h"
#include "engine/ProviderRequest.h"
#include "numbers/NumberListModel.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestAccount.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qsizetype ReplyBytes = 100 * 1000 * 1000;
constexpr qsizetype OneLineBytes = 100 * 1000 * 1000;
constexpr int ShortLines = 8 * 1000 * 1000;
constexpr int LinesPerPiece = 100 * 1000;
constexpr int CaseLimitMs = 10 * 60 * 1000;

double PeakMiB()
{
    return ProcessMemoryMiB(QCoreApplication::applicationPid(), "VmHWM");
}

// Message boxes on one line each, at most 300 characters.
QByteArray OneLine(const QStringList& texts)
{
    QString line = texts.join(QStringLiteral(" | ")).simplified();
    if (line.size() > 300)
        line = line.left(300) + QStringLiteral("...");
    return line.toUtf8();
}

// In the child: one send to one number from the main window; the loopback provider answers it
// with the parent's oversized reply.
int MeasureSend(const char* label)
{
    TestEnvironment environment;
    ScriptedDialogs dialogs;
    StoreTestAccount();
    TestProgram program;
    MainWindow& window = program.window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    Find<MessageField>(&window, "messageEdit")->setPlainText(QStringLiteral("Benchmark message"));
    window.items().addAll({ QStringLiteral("+15550100199") });

    // curl writes the reply to the request's reply file; how large that grows is watched as well.
    qint64 largestReplyFile = 0;
    QTimer replyWatch;
    QObject::connect(&replyWatch, &QTimer::timeout, &replyWatch, [&] {
        largestReplyFile
            = std::max(largestReplyFile, QFileInfo(ProviderRequest::replyPathIn(program.batch.workingFolder())).size());
    });
    replyWatch.start(10);
    const double before = PeakMiB();
    QElapsedTimer clock;
    clock.start();
    Find<QPushButton>(&window, "sendButton")->click();
    const bool ended = program.awaitBatchEnd(CaseLimitMs);
    const double seconds = clock.elapsed() / 1e3;
    std::printf("%-24s peak %.0f MiB (goal < 300), %.0f MiB before the send; %.1f s; reply file up to %.1f MiB\n",
        label, PeakMiB(), before, seconds, largestReplyFile / 1048576.0);
    std::printf("%-24s reported: %s\n", "", OneLine(dialogs.messages()).constData());
    return ended ? 0 : 1;
}

// In the child: the file imported through the main window's button.
int MeasureImport(const char* label, const QString& path)
{
    TestEnvironment environment;
    ScriptedDialogs dialogs;
    TestProgram program;
    MainWindow& window = program.window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const double before = PeakMiB();
    const ImportFigures import = ImportThroughButton(window, dialogs, path);
    std::printf("%-24s peak %.0f MiB (goal < 300), %.0f MiB before; %.1f s; %d numbers listed; "
                "longest stall %.0f ms (goal < 1000)\n",
        label, PeakMiB(), before, import.milliseconds / 1e3, window.items().count(), import.longestStallMs);
    std::printf("%-24s told: %s\n", "", OneLine(dialogs.messages()).constData());
    return 0;
}

// Runs one case in a child process, its figures printed straight to this one's output.
bool RunCase(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(CaseLimitMs)) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

bool SendWithReply(FakeProvider& provider, const QByteArray& body, ProviderReply::Delivery delivery, const char* label)
{
    provider.setResponder([body, delivery](const ReceivedRequest&) {
        ProviderReply reply;
        reply.status = 201;
        reply.body = body;
        reply.delivery = delivery;
        return reply;
    });
    return RunCase({ QStringLiteral("send"), QString::fromLatin1(label) });
}

// Writes a list file, the piece so many times over (this process never holds it whole either),
// imports it in a child, and removes it.
bool ImportRepeated(const QString& path, const QByteArray& piece, int times, const char* label)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < times; ++i) {
        if (file.write(piece) != piece.size())
            return false;
    }
    file.close();
    const bool measured = RunCase({ QStringLiteral("import"), QString::fromLatin1(label), path });
    file.remove();
    return measured;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QStringLiteral("send"))
        return MeasureSend(argv[2]);
    if (arguments.value(1) == QStringLiteral("import"))
        return MeasureImport(argv[2], arguments.value(3));

    TestEnvironment environment;
    FakeProvider provider;
    provider.setAccount(TestSid, TestToken);
    provider.useAsApiBase();
    const QByteArray reply = "{\"body\": \"" + QByteArray(ReplyBytes, 'x') + "\"}";
    bool complete = SendWithReply(provider, reply, ProviderReply::Delivery::Whole, "100 MB reply, length:");
    complete &= SendWithReply(provider, reply, ProviderReply::Delivery::Chunked, "100 MB reply, chunked:");
    complete &= SendWithReply(provider, "{\"body\": \"" + QByteArray(ReplyBytes / 10, 'x') + "\"}",
        ProviderReply::Delivery::Chunked, "10 MB reply, chunked:");

    QTemporaryDir folder(environment.tempFolder() + QStringLiteral("/lists-XXXXXX"));
    complete &= ImportRepeated(folder.filePath(QStringLiteral("one-line.txt")), QByteArray(OneLineBytes / 100, '5'),
        100, "100 MB on one line:");
    const QByteArray lines
        = (SampleNumbers(LinesPerPiece).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    complete &= ImportRepeated(folder.filePath(QStringLiteral("short-lines.txt")), lines, ShortLines / LinesPerPiece,
        "8,000,000 short lines:");
    std::printf("%-24s peak %.0f MiB (the provider holding and sending the reply, the files written)\n",
        "this parent process:", PeakMiB());
    return complete ? 0 : 1;
}
