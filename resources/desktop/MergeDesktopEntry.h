// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class DesktopTexts;

// The desktop entry with each key a user reads (Name, GenericName, Comment, Keywords) followed by
// its translations: Comment[de]=... A key already translated by hand in the entry is a problem,
// as it would drift from the translators' text.
QString MergeDesktopEntry(const QString& entry, DesktopTexts& texts, QStringList* problems);
