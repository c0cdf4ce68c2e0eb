// SPDX-License-Identifier: MIT
#include "resources/desktop/MergeMetainfo.h"

#include "resources/desktop/DesktopTexts.h"

#include <QXmlStreamReader>

#include <map>

namespace {

bool IsTranslatable(const QStringList& openElements, QStringView name)
{
    // Name and summary only count directly under component. Inside [component, developer], a name
    // is left alone. A p or li counts anywhere below description, so [component, description, ul]
    // makes li translatable.
    if (openElements == QStringList { QStringLiteral("component") })
        return name == QLatin1String("name") || name == QLatin1String("summary");
    return openElements.contains(QLatin1String("description"))
        && (name == QLatin1String("p") || name == QLatin1String("li"));
}

// The spaces that the line holding the character before position starts with.
QString IndentOfLineBefore(const QString& text, qsizetype position)
{
    // With no newline before position, lastIndexOf gives -1, so the line starts at 0.
    const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), position - 1) + 1;
    qsizetype end = lineStart;
    while (end < text.size() && (text.at(end) == QLatin1Char(' ') || text.at(end) == QLatin1Char('\t')))
        ++end;
    return text.mid(lineStart, end - lineStart);
}

} // namespace

std::optional<QString> MergeMetainfo(const QString& metainfo, DesktopTexts& texts, QStringList* problems)
{
    // What goes in after each translatable element, by where it ends; added from the end, so the
    // positions before stay where the reader found them. The rest of the file stays byte for byte.
    std::map<qsizetype, QString> additions;
    QStringList openElements;
    QXmlStreamReader reader(metainfo);
    while (!reader.atEnd()) {
        reader.readNext();
        // Only untranslatable elements are pushed. Translatable ones are consumed whole by
        // readElementText or skipCurrentElement, and their end tags never reach this removeLast.
        if (reader.isEndElement())
            openElements.removeLast();
        if (!reader.isStartElement())
            continue;
        const QString name = reader.name().toString();
        if (!IsTranslatable(openElements, name)) {
            openElements.append(name);
            continue;
        }
        const QString where = QStringLiteral("line %1: ").arg(reader.lineNumber());
        // Just after a start element, characterOffset is the end of its start tag, so the indent
        // is that of the tag's own line.
        const QString indent = IndentOfLineBefore(metainfo, reader.characterOffset()); // the start tag's line
        if (reader.attributes().hasAttribute(
                QStringLiteral("http://www.w3.org/XML/1998/namespace"), QStringLiteral("lang"))) {
            problems->append(
                where % QLatin1Char('<') % name % QLatin1String("> is translated by hand: keep the English only"));
            // The hand-translated element is skipped whole, so its text is never looked up.
            reader.skipCurrentElement();
            continue;
        }
        // A child element inside the text sets an error, which ends the whole merge. simplified
        // collapses whitespace the way the table's texts were written.
        const QString english = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).simplified();
        if (reader.hasError()) {
            problems->append(where % QLatin1Char('<') % name % QLatin1String(">: ") % reader.errorString());
            return std::nullopt;
        }
        const std::optional<QList<Translation>> translations = texts.translationsOf(english);
        if (!translations) {
            problems->append(where % DesktopTexts::notTranslatable(english));
            continue;
        }
        QString added;
        for (const Translation& translation : *translations) {
            added += QLatin1Char('\n') % indent % QLatin1Char('<') % name % QLatin1String(" xml:lang=\"")
                % translation.language % QLatin1String("\">") % translation.text.toHtmlEscaped() % QLatin1String("</")
                % name % QLatin1Char('>');
        }
        // After readElementText, the offset is just past the end tag, so the translations follow
        // it on new lines at the same indent.
        additions[reader.characterOffset()] = added;
    }
    if (reader.hasError()) {
        // Malformed XML ends the merge with no output.
        problems->append(QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
        return std::nullopt;
    }
    QString merged = metainfo;
    // Inserting from the largest offset down keeps every smaller offset pointing where the reader
    // found it.
    for (auto addition = additions.rbegin(); addition != additions.rend(); ++addition)
        merged.insert(addition->first, addition->second);
    return merged;
}
