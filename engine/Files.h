// SPDX-License-Identifier: MIT
#pragma once

// The files the program reads and removes: never raising where a missing file is no failure,
// and reading a reply or a text file as the provider or an editor wrote it.

#include <QString>

// True when the path names an existing file or folder; never raises.
bool FileExists(const QString& path);

// Deletes the file, read-only ones included; never raises and never reports.
void DeleteFileSilently(const QString& path);

// "" for a missing file, "empty file" for one of length 0, UTF-16LE when the first byte is
// 0xFF or 0xFE, UTF-8 otherwise. Raises RuntimeError.
QString ReadWholeFile(const QString& path);

// Cleans a path joined from a folder, a backslash and a file name: doubled backslashes become
// one, except that a path starting with backslashes keeps exactly two (a network path).
QString CollapseBackslashes(const QString& path);
