#include "Main.h"

#include "ErrorTrap.h"
#include "Platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QtEndian>

#include <random>

namespace {

RuntimeError FileError(const QFile& file)
{
    return RuntimeError(file.errorString() + QStringLiteral(": ") + QDir::toNativeSeparators(file.fileName()));
}

std::function<void(const QString&)>& captionSink()
{
    static std::function<void(const QString&)> sink;
    return sink;
}

std::function<double(double)>& pauseHook()
{
    static std::function<double(double)> hook;
    return hook;
}

bool& endingFlag()
{
    static bool ending = false;
    return ending;
}

std::function<double()>& randomSource()
{
    static std::function<double()> source;
    return source;
}

QString DecodeUtf16LittleEndian(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() / 2 + 1);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype i = 0;
    for (; i + 1 < bytes.size(); i += 2)
        text.append(QChar(qFromLittleEndian<quint16>(data + i)));
    if (i < bytes.size()) // an odd last byte still counts as a character of its own
        text.append(QChar(char16_t(data[i])));
    return text;
}

QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

QString CollapsePairs(QStringView text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        collapsed.append(text.at(i));
        if (text.at(i) == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'\\')
            ++i; // one pass from left to right: the pair becomes one backslash
    }
    return collapsed;
}

} // namespace

QString TrimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

void DeleteFileSilently(const QString& path)
{
    QCoreApplication::processEvents();
    if (path.isEmpty() || QFile::remove(path))
        return;
    // Read-only files refuse the ordinary delete on some systems: make it writable and try once more.
    QFile file(path);
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    file.remove();
}

void WriteBytesToFile(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileError(file);
    if (file.write(bytes) != bytes.size())
        throw FileError(file);
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw FileError(file);
}

QString ReadWholeFile(const QString& path)
{
    if (!FileExists(path))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file);
    if (file.size() == 0)
        return QStringLiteral("empty file");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(file);
    const auto first = static_cast<uchar>(bytes.at(0));
    if (first == 0xFF || first == 0xFE)
        return DecodeUtf16LittleEndian(bytes);
    return QString::fromLocal8Bit(bytes);
}

void PauseSeconds(double seconds)
{
    if (seconds <= 0 || Lifetime::ending())
        return;
    const double wait = pauseHook() ? pauseHook()(seconds) : seconds;
    const auto waitMs = static_cast<qint64>(wait * 1000.0 + 0.999);
    QElapsedTimer clock; // monotonic
    clock.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (qint64 left = waitMs; left > 0; left = waitMs - clock.elapsed()) {
        timer.start(static_cast<int>(left));
        loop.exec();
        if (Lifetime::ending())
            return;
    }
}

int RandomPauseSeconds()
{
    return static_cast<int>(Random::uniform() * 4) + 3;
}

QString FileNamePart(const QString& text)
{
    return text.mid(text.lastIndexOf(u'\\') + 1);
}

QString CollapseBackslashes(const QString& path)
{
    if (!path.startsWith(u'\\'))
        return CollapsePairs(path);
    qsizetype first = 0;
    while (first < path.size() && path.at(first) == u'\\')
        ++first;
    return QStringLiteral("\\\\") + CollapsePairs(QStringView(path).mid(first));
}

int SettleWindowStyle(int style)
{
    return style < 0 || style > 6 ? 6 : style;
}

int RunAndWait(const QString& program, const QStringList& arguments, int windowStyle, const QByteArray& standardInput)
{
    if (Lifetime::ending())
        return RunStartFailure; // no request may start once the program is ending
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    Platform::ApplyProcessSettings(process, SettleWindowStyle(windowStyle));
    process.start();
    if (program.isEmpty() || !process.waitForStarted(-1))
        return RunStartFailure;
    process.write(standardInput);
    process.closeWriteChannel();

    int polls = 0;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(100);
    const auto showPoll
        = [&polls] { Progress::showCaption(QStringLiteral("Please wait.. ") + QString::number(++polls)); };
    QObject::connect(&poll, &QTimer::timeout, &loop, showPoll);
    // The wait ends the moment the child does; the poll timer only drives the caption.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    showPoll();
    if (process.state() != QProcess::NotRunning) {
        poll.start();
        loop.exec();
        poll.stop();
        if (Lifetime::ending()) {
            process.kill(); // no request may outlive the program
            process.waitForFinished(-1);
        }
    }
    Progress::showCaption(QStringLiteral("Progress Bar"));
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString ProgramFolder::path()
{
    return programFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : programFolderOverride();
}

void ProgramFolder::setPath(const QString& folder)
{
    programFolderOverride() = folder;
}

void Lifetime::endProgram()
{
    endingFlag() = true;
    QCoreApplication::exit(0);
}

bool Lifetime::ending()
{
    return endingFlag();
}

void Progress::setCaptionSink(std::function<void(const QString&)> sink)
{
    captionSink() = std::move(sink);
}

void Progress::showCaption(const QString& caption)
{
    if (captionSink())
        captionSink()(caption);
}

void Clock::setPauseHook(std::function<double(double)> hook)
{
    pauseHook() = std::move(hook);
}

double Random::uniform()
{
    if (randomSource())
        return randomSource()();
    static std::mt19937_64 generator(static_cast<std::mt19937_64::result_type>(QDateTime::currentMSecsSinceEpoch()));
    static std::uniform_real_distribution<double> draw(0.0, 1.0);
    return draw(generator);
}

void Random::setSource(std::function<double()> source)
{
    randomSource() = std::move(source);
}
