// SPDX-License-Identifier: MIT
#pragma once

// General helpers of the engine: files, texts, the random pause and the program's folder.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

// Leading and trailing space characters removed; other white space stays, as the stored
// values and list entries are compared and sent exactly.
QString TrimSpaces(const QString& text);

// How numbers are written in the program's texts: as the language of the translation in use
// writes them ("1.200" in German), English ("1,200") when there is none.
QLocale TextLocale();

// A text as one line of a report shows it: at most 500 characters, then "…".
QString ReportPart(const QString& text);

// True when the path names an existing file or folder; never raises.
bool FileExists(const QString& path);

// Deletes the file, read-only ones included; never raises and never reports.
void DeleteFileSilently(const QString& path);

// Makes the file's whole content exactly these bytes. Raises RuntimeError.
void WriteBytesToFile(const QByteArray& bytes, const QString& path);

// "" for a missing file, "empty file" for one of length 0, UTF-16LE when the first byte is
// 0xFF or 0xFE, UTF-8 otherwise. Raises RuntimeError.
QString ReadWholeFile(const QString& path);

class Pacing;

// 3, 4, 5 or 6, each with probability one quarter.
int RandomPauseSeconds(Pacing& pacing);

// The text after its last backslash, or the whole text.
QString FileNamePart(const QString& text);

// Cleans a path joined from a folder, a backslash and a file name: doubled backslashes become
// one, except that a path starting with backslashes keeps exactly two (a network path).
QString CollapseBackslashes(const QString& path);

namespace ProgramFolder {
// The folder that holds the program file, where its optional files (skin, hand cursor, video,
// a bundled curl) are looked for. A seam: tests point it at a folder of their own; empty
// restores it.
QString path();
void setPath(const QString& folder);
// An optional file of the program (the skin, the video): beside the program, or else in the
// user's or the system's data folders for the program, where a user can add one without root.
// The path beside the program when it is in none of them.
QString locate(const QString& relative);
} // namespace ProgramFolder
