// SPDX-License-Identifier: MIT
#include "resources/desktop/MergeDesktopEntry.h"

#include "resources/desktop/DesktopTexts.h"

#include <QRegularExpression>

namespace {

// A value of a desktop entry is one line; a translator's line break or backslash is written as
// the escape that the format reads back as it.
QString Escaped(QString value)
{
    // Backslashes are doubled first. Otherwise the backslashes added for line breaks and tabs
    // would be doubled again. Example: a\nb becomes a\\nb.
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    value.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    value.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return value;
}

} // namespace

QString MergeDesktopEntry(const QString& entry, DesktopTexts& texts, QStringList* problems)
{
    // Group 2 is a bracketed locale and group 3 is the value, with the spaces around "=" dropped.
    // "Comment[de]=Hallo" matches with group 2 "[de]".
    const QRegularExpression translatable(
        QStringLiteral("^(Name|GenericName|Comment|Keywords)(\\[[^\\]]*\\])?\\s*=\\s*(.*)$"));
    const QStringList lines = entry.split(QLatin1Char('\n'));
    QStringList merged;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Every line is kept as it was; translations are appended right after the line they
        // translate.
        merged.append(lines.at(index));
        const QRegularExpressionMatch match = translatable.match(lines.at(index));
        if (!match.hasMatch())
            continue;
        // Line numbers in the problems are 1-based.
        const QString where = QStringLiteral("line %1: ").arg(index + 1);
        if (match.hasCaptured(2)) {
            problems->append(where % match.captured(1) % match.captured(2)
                % QLatin1String(" is translated by hand: keep the English only"));
            continue;
        }
        const std::optional<QList<Translation>> translations = texts.translationsOf(match.captured(3));
        if (!translations) {
            problems->append(where % DesktopTexts::notTranslatable(match.captured(3)));
            continue;
        }
        const QString key = match.captured(1);
        for (const Translation& translation : *translations)
            merged.append(
                key % QLatin1Char('[') % translation.language % QLatin1String("]=") % Escaped(translation.text));
    }
    // Joining at "\n" undoes the split, so a trailing newline in the entry survives as the empty
    // last element.
    return merged.join(QLatin1Char('\n'));
}
