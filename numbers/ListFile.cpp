#include "ListFile.h"

#include <algorithm>
#include <utility>

void ListFileReader::feed(const QByteArray& bytes)
{
    m_undecoded += bytes;
    const qsizetype lastBreak = std::max(m_undecoded.lastIndexOf('\r'), m_undecoded.lastIndexOf('\n'));
    if (lastBreak < 0)
        return;
    read(QString::fromLocal8Bit(m_undecoded.left(lastBreak + 1)));
    m_undecoded.remove(0, lastBreak + 1);
}

void ListFileReader::finish()
{
    read(QString::fromLocal8Bit(m_undecoded));
    m_undecoded.clear();
    if (m_lineOpen)
        m_numbers.append(std::exchange(m_number, QString()));
    m_lineOpen = false;
}

QStringList ListFileReader::takeNumbers()
{
    return std::exchange(m_numbers, QStringList());
}

void ListFileReader::read(QStringView text)
{
    for (const QChar c : text) {
        if (c == u'\r') { // CR LF or a lone CR ends the line
            m_numbers.append(std::exchange(m_number, QString()));
            m_lineOpen = false;
            m_afterCr = true;
            continue;
        }
        if (c == u'\n' && m_afterCr) {
            m_afterCr = false;
            continue;
        }
        m_afterCr = false;
        m_lineOpen = true;
        if (c == u'\n') // a lone LF separates numbers within a line
            m_numbers.append(std::exchange(m_number, QString()));
        else
            m_number.append(c);
    }
}

QStringList ReadListFileBytes(const QByteArray& bytes)
{
    ListFileReader reader;
    reader.feed(bytes);
    reader.finish();
    return reader.takeNumbers();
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
