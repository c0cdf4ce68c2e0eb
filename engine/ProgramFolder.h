// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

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
