#include "ListFile.h"

#include <utility>

ListFileReader::ListFileReader() : m_decoder(QStringConverter::System)
{
}

void ListFileReader::feed(const QByteArray& bytes)
{
    const QString text = m_decoder.decode(bytes);
    qsizetype lineStart = 0;
    qsizetype i = 0;
    if (m_afterCr && !text.isEmpty()) {
        if (text.at(0) == u'\n')
            lineStart = i = 1;
        m_afterCr = false;
    }
    for (; i < text.size(); ++i) {
        if (text.at(i) != u'\r')
            continue;
        m_pending += QStringView(text).mid(lineStart, i - lineStart);
        addLine(m_pending);
        m_pending.clear();
        if (i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        else if (i + 1 == text.size())
            m_afterCr = true;
        lineStart = i + 1;
    }
    m_pending += QStringView(text).mid(lineStart);
}

void ListFileReader::finish()
{
    if (!m_pending.isEmpty())
        addLine(m_pending);
    m_pending.clear();
}

QStringList ListFileReader::takeNumbers()
{
    return std::exchange(m_numbers, QStringList());
}

void ListFileReader::addLine(QStringView line)
{
    for (const QStringView piece : line.split(u'\n'))
        m_numbers.append(piece.toString());
}

QStringList ReadListFileBytes(const QByteArray& bytes)
{
    ListFileReader reader;
    reader.feed(bytes);
    reader.finish();
    return reader.takeNumbers();
}

namespace {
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

QString CollapseBackslashes(const QString& path)
{
    if (!path.startsWith(u'\\'))
        return CollapsePairs(path);
    qsizetype first = 0;
    while (first < path.size() && path.at(first) == u'\\')
        ++first;
    return QStringLiteral("\\\\") + CollapsePairs(QStringView(path).mid(first));
}

bool IsValidCountryCode(const QString& code)
{
    if (code.isEmpty())
        return false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && !(i == 0 && c == u'+'))
            return false;
    }
    return true;
}
