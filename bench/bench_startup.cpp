// SPDX-License-Identifier: MIT
// The whole program's start-up, measured from outside: from the start of its process to the first
// paint of its main window, with an empty list and with 100,000 stored numbers, and the peak
// memory of the process with the large list.
//
// The program runs on the offscreen platform with Qt's own painting log switched on: the
// widgets' repaint manager reports every flush of painted content to a window, so the first
// report of a flush to the main window marks its first paint. No line of the program is there
// for the benchmark.

#include "bench/BenchFigures.h"
#include "bench/SampleNumbers.h"
#include "engine/SettingsStore.h"
#include "numbers/NumberListStore.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int Rounds = 7;
const int LargeList = 100000;

struct StartFigures
{
    double paintedMs = -1; // -1: the window was never painted
    double peakMiB = 0;
};

// Everything the program finds in its environment, private to this benchmark: its settings
// (an empty list or the large one), and its runtime and cache folders. The offscreen platform of
// Qt 6.4 opens no address at all, so the rare home-page visit at start-up shows nothing; for a Qt
// whose offscreen platform hands addresses to the desktop's opener, the opener found first is
// one that does nothing.
class ChildHome
{
public:
    ChildHome()
    {
        for (const char* folder : { "empty-config", "runtime", "cache", "bin" })
            QDir(m_root.path()).mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::link(QStandardPaths::findExecutable(QStringLiteral("true")), opener());
    }

    QProcessEnvironment environment(const QString& configFolder) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("PATH"),
            m_root.filePath(QStringLiteral("bin")) + u':' + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("BROWSER"), opener());
        environment.insert(QStringLiteral("DEFAULT_BROWSER"), opener());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting.info=true"));
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{message}"));
        return environment;
    }

    QString emptyConfig() const { return m_root.filePath(QStringLiteral("empty-config")); }

private:
    QString opener() const { return m_root.filePath(QStringLiteral("bin/xdg-open")); }

    QTemporaryDir m_root;
};

bool IsFirstPaintOfMainWindow(const QByteArray& line)
{
    return line.startsWith("Flushing ") && line.contains(" of Form1(");
}

// One start of the program, ended by this benchmark once its window has been painted.
StartFigures StartOnce(const QString& program, const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setReadChannel(QProcess::StandardError);
    StartFigures figures;
    QElapsedTimer clock;
    clock.start();
    child.start(program, {});
    while (figures.paintedMs < 0 && (child.canReadLine() || child.waitForReadyRead(30000))) {
        while (child.canReadLine()) {
            if (IsFirstPaintOfMainWindow(child.readLine())) {
                figures.paintedMs = clock.nsecsElapsed() / 1e6;
                break;
            }
        }
    }
    // Whatever the program does just after its first paint belongs to its start too.
    QThread::msleep(300);
    figures.peakMiB = ProcessMemoryMiB(child.processId(), "VmHWM");
    child.kill();
    child.waitForFinished(5000);
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane");
    if (!QFile::exists(program)) {
        std::fprintf(stderr, "The program is not beside the benchmark: %s\n", qPrintable(program));
        return 1;
    }
    TestEnvironment environment; // its settings folder holds the large list
    ChildHome home;
    SettingsStore::write(SettingsKeys::PhoneNumbers, JoinNumberList(SampleNumbers(LargeList)));
    const QProcessEnvironment emptyList = home.environment(home.emptyConfig());
    const QProcessEnvironment largeList = home.environment(environment.configFolder());

    // A first start of each warms the page cache and the font caches; then the two alternate,
    // so that both see the same machine.
    StartOnce(program, emptyList);
    StartOnce(program, largeList);
    std::vector<double> emptyMs;
    std::vector<double> largeMs;
    std::vector<double> emptyPeaks;
    std::vector<double> largePeaks;
    for (int round = 0; round < Rounds; ++round) {
        const StartFigures empty = StartOnce(program, emptyList);
        const StartFigures large = StartOnce(program, largeList);
        if (empty.paintedMs < 0 || large.paintedMs < 0) {
            std::fprintf(stderr, "The main window was never painted.\n");
            return 1;
        }
        emptyMs.push_back(empty.paintedMs);
        largeMs.push_back(large.paintedMs);
        emptyPeaks.push_back(empty.peakMiB);
        largePeaks.push_back(large.peakMiB);
    }
    const double largePeak = *std::max_element(largePeaks.begin(), largePeaks.end());

    // However a start ends, the stored list stays whole.
    const qsizetype storedAtEnd = SplitStoredList(SettingsStore::read(SettingsKeys::PhoneNumbers)).size();
    std::printf("starts each (median of):                 %d, offscreen\n", Rounds);
    std::printf("process start to first paint, empty:     %.1f ms\n", Median(emptyMs));
    std::printf("process start to first paint, 100,000:   %.1f ms (%.2f x the empty list; goal <= 1.5)\n",
        Median(largeMs), Median(largeMs) / Median(emptyMs));
    std::printf("peak memory, empty list:                 %.1f MiB (median)\n", Median(emptyPeaks));
    std::printf("peak memory, 100,000 numbers:            %.1f MiB (largest of the starts; goal < 80 MB)\n", largePeak);
    std::printf("numbers still stored after the starts:   %lld\n", static_cast<long long>(storedAtEnd));
    return storedAtEnd == LargeList ? 0 : 1;
}
