// SPDX-License-Identifier: MIT
#include "numbers/ListFile.h"

#include "engine/Texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace {

// Undecoded bytes past which the piece they belong to is certainly too long: no character of
// UTF-8 takes more than four bytes.
constexpr qsizetype OverlongBytes = 4 * MaxEntryLength + 4;

QString Decoded(const QByteArray& bytes)
{
    // A byte-order mark stays in the text wherever it falls, so that a file reads the same
    // however it is cut; the line rules drop it at the start of a piece. UTF-8 on every system,
    // as Windows' own editors save text today: in the local code page a file saved with a mark
    // would begin with three letters, and its first number would never be sent.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace

void ListFileReader::feed(const QByteArray& bytes)
{
    m_undecoded += bytes;
    const qsizetype lastBreak = std::max(m_undecoded.lastIndexOf('\r'), m_undecoded.lastIndexOf('\n'));
    if (lastBreak < 0) {
        if (m_undecoded.size() > OverlongBytes) { // no number is that long: none of it is kept
            m_overlong = true;
            m_lineOpen = true;
            m_number.clear();
            m_undecoded.clear();
        }
        return;
    }
    read(Decoded(m_undecoded.left(lastBreak + 1)));
    m_undecoded.remove(0, lastBreak + 1);
}

void ListFileReader::finish()
{
    read(Decoded(m_undecoded));
    m_undecoded.clear();
    if (m_lineOpen)
        endPiece();
    m_lineOpen = false;
}

QStringList ListFileReader::takeNumbers()
{
    return std::exchange(m_numbers, QStringList());
}

void ListFileReader::endPiece()
{
    if (m_overlong)
        ++m_tooLong;
    else
        m_numbers.append(m_number);
    m_number.clear();
    m_overlong = false;
}

void ListFileReader::read(QStringView text)
{
    for (const QChar c : text) {
        if (c == u'\r') { // CR LF or a lone CR ends the line
            endPiece();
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
        if (c == u'\n') { // a lone LF separates numbers within a line
            endPiece();
        } else if (c == QChar::ByteOrderMark && m_number.isEmpty() && !m_overlong) {
            continue; // the mark of a file joined to another, at the start of its first line
        } else if (!m_overlong) {
            m_number.append(c);
            if (m_number.size() > MaxEntryLength) {
                m_overlong = true;
                m_number.clear();
            }
        }
    }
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

QString NotAddedReport(int tooLong, int beyondLimit)
{
    QStringList lines;
    const QLocale locale = TextLocale();
    if (tooLong > 0) {
        const QString entries = tooLong == 1
            ? QCoreApplication::translate("ListFile", "1 entry")
            : QCoreApplication::translate("ListFile", "%1 entries").arg(locale.toString(tooLong));
        //: %1: "1 entry" or "<n> entries", %2: the most characters a number may have
        lines.append(QCoreApplication::translate(
            "ListFile", "Not added: %1 longer than %2 characters, which no phone number is.")
                         .arg(entries, locale.toString(MaxEntryLength)));
    }
    if (beyondLimit > 0) {
        const QString numbers = beyondLimit == 1
            ? QCoreApplication::translate("ListFile", "1 number")
            : QCoreApplication::translate("ListFile", "%1 numbers").arg(locale.toString(beyondLimit));
        //: %1: "1 number" or "<n> numbers", %2: how many numbers the list may hold
        lines.append(QCoreApplication::translate("ListFile", "Not added: %1 beyond the list's limit of %2 numbers.")
                         .arg(numbers, locale.toString(MaxListSize)));
    }
    return lines.join(QStringLiteral("\r\n"));
}
