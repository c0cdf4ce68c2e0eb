// SPDX-License-Identifier: MIT
#include "engine/PhoneNumbers.h"

#include "engine/ErrorTrap.h"
#include "engine/ReportLocations.h"
#include "engine/Texts.h"

namespace {

constexpr int MaxNumberLength = 254;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString NormalizeNumber(const QString& number)
{
    const QString trimmed = TrimSpaces(number);
    if (trimmed.isEmpty())
        return QString();
    if (trimmed.size() > MaxNumberLength)
        throw RuntimeError(QStringLiteral("Overflow"));
    // Every decimal digit counts, in whatever script it was written: an Arabic-Indic or
    // full-width 5 is a 5, so no digit of the number is lost.
    QString normalized(u'+');
    for (const char32_t c : trimmed.toUcs4()) {
        if (QChar::isDigit(c))
            normalized.append(QChar(u'0' + QChar::digitValue(c)));
    }
    return normalized;
}

bool ContainsLetter(const QString& number)
{
    for (const char32_t c : number.toUcs4()) {
        if (QChar::isLetter(c))
            return true;
    }
    return false;
}

QString RemoveCountryCode(const QString& number, const QString& code)
{
    QString result = number;
    ErrorTrap trap(ReportLocation::RemoveCountryCode);
    trap.step(100, [&] {
        qsizetype leading = 0;
        while (leading < number.size() && number.at(leading) == u' ')
            ++leading;
        const QString lead = number.mid(leading); // L: without leading spaces
        const QString trimmed = TrimSpaces(lead); // T: L without trailing spaces
        if (trimmed.isEmpty()) {
            result.clear();
            return;
        }
        const bool plus = code.startsWith(u'+');
        // Positions below are 0-based indexes into T (and L, which only differs at its end).
        qsizetype start = 0;
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            if (IsDigit(trimmed.at(i))) {
                start = i;
                break;
            }
            if (i == 0 && plus && trimmed.at(i) == u'+')
                break;
        }
        qsizetype cut = start + code.size();
        for (qsizetype i = cut; i < trimmed.size(); ++i) {
            if (IsDigit(trimmed.at(i))) {
                cut = i;
                break;
            }
        }
        if (lead.mid(start, code.size()) == code)
            result = lead.mid(cut);
    });
    return result;
}
