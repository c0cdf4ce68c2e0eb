#pragma once

// General helpers of the engine: files, pauses, the random draw and running a child process.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Leading and trailing space characters removed; other white space stays, as the stored
// values and list entries are compared and sent exactly.
QString TrimSpaces(const QString& text);

// True when the path names an existing file or folder; never raises.
bool FileExists(const QString& path);

// Deletes the file, read-only ones included; never raises and never reports.
void DeleteFileSilently(const QString& path);

// Makes the file's whole content exactly these bytes. Raises RuntimeError.
void WriteBytesToFile(const QByteArray& bytes, const QString& path);

// "" for a missing file, "empty file" for one of length 0, UTF-16LE when the first byte is
// 0xFF or 0xFE, the local 8-bit encoding otherwise. Raises RuntimeError.
QString ReadWholeFile(const QString& path);

// Waits on a monotonic clock while the event loop runs; returns at once for 0 or less.
void PauseSeconds(double seconds);

// 3, 4, 5 or 6, each with probability one quarter.
int RandomPauseSeconds();

// The text after its last backslash, or the whole text.
QString FileNamePart(const QString& text);

// Cleans a path joined from a folder, a backslash and a file name: doubled backslashes become
// one, except that a path starting with backslashes keeps exactly two (a network path).
QString CollapseBackslashes(const QString& path);

// What RunAndWait returns when the program cannot be started.
constexpr int RunStartFailure = -2147221504 + 53;

// Window style codes 0..6 are kept, anything else becomes 6 (minimized, not activated).
int SettleWindowStyle(int style);

// Runs the program with the arguments (each arrives whole, no shell) and waits for it while
// the event loop runs, showing "Please wait.. N" every 100 ms and "Progress Bar" at the end.
// standardInput is written to the child and then closed. Returns the exit code, or
// RunStartFailure when the program cannot be started (the caption is then left alone).
int RunAndWait(
    const QString& program, const QStringList& arguments, int windowStyle = 6, const QByteArray& standardInput = {});

namespace ProgramFolder {
// The folder that holds the program file, where its optional files (skin, hand cursor, video,
// a bundled curl) are looked for. Tests point it at a folder of their own; empty restores it.
QString path();
void setPath(const QString& folder);
} // namespace ProgramFolder

namespace Lifetime {
// Ends the program from inside any wait: every local event loop returns, no further child
// process starts and a running one is stopped, so a closing window never leaves a request behind.
void endProgram();
bool ending();
} // namespace Lifetime

namespace Progress {
// Receives the progress-bar captions that RunAndWait writes.
void setCaptionSink(std::function<void(const QString& caption)> sink);
void showCaption(const QString& caption);
} // namespace Progress

namespace Clock {
// Tests shorten the engine's pauses here: the hook receives every requested pause and returns
// the seconds actually waited. Production installs none and waits the full length.
void setPauseHook(std::function<double(double requestedSeconds)> hook);
} // namespace Clock

namespace Random {
// A uniform draw from [0, 1); one generator seeded once from the clock.
double uniform();
// Tests replace the source of draws; an empty function restores the generator.
void setSource(std::function<double()> source);
} // namespace Random
