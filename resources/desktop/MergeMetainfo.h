// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DesktopTexts;

// The AppStream file with each element a user reads (the component's name and summary, every
// paragraph and list item of a description) followed by its translations, <p xml:lang="de">,
// and the rest of the file as it was. An element already translated by hand, or one whose text
// holds markup, is a problem. None when the file cannot be read to its end.
std::optional<QString> MergeMetainfo(const QString& metainfo, DesktopTexts& texts, QStringList* problems);
