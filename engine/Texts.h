// SPDX-License-Identifier: MIT
#pragma once

// The program's texts as the user reads them: trimmed as the stored values are compared, numbers
// written as the translation in use writes them, and a report line of bounded length.

#include <QLocale>
#include <QString>

// Leading and trailing space characters removed; other white space stays, as the stored
// values and list entries are compared and sent exactly.
QString TrimSpaces(const QString& text);

// How numbers are written in the program's texts: as the language of the translation in use
// writes them ("1.200" in German), English ("1,200") when there is none.
QLocale TextLocale();

// A text as one line of a report shows it: at most 500 characters, then "…".
QString ReportPart(const QString& text);
