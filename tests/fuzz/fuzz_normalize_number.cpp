// SPDX-License-Identifier: MIT
// NormalizeNumber: the result is empty or "+" and ASCII digits, one for each decimal digit of the
// input in whatever script, the ASCII ones among them in their places; only texts longer than
// 254 characters after trimming overflow. A normalised number normalises to itself, except that
// the "+" can make it 255 characters long, and then it overflows as any such text does.
#include "engine/ErrorTrap.h"
#include "engine/PhoneNumbers.h"
#include "engine/Texts.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString number = Text(data, size);
    QString normalized;
    try {
        normalized = NormalizeNumber(number);
    } catch (const RuntimeError& error) {
        FUZZ_ASSERT(TrimSpaces(number).size() > 254);
        return 0;
    }
    FUZZ_ASSERT(TrimSpaces(number).size() <= 254);
    FUZZ_ASSERT(normalized.isEmpty() == TrimSpaces(number).isEmpty());
    if (normalized.isEmpty())
        return 0;
    FUZZ_ASSERT(normalized.at(0) == u'+');
    const QString digits = normalized.mid(1);
    for (const QChar c : digits)
        FUZZ_ASSERT(IsAsciiDigit(c));
    qsizetype decimalDigits = 0;
    qsizetype at = 0;
    for (const char32_t c : number.toUcs4()) {
        if (!QChar::isDigit(c))
            continue;
        if (c >= U'0' && c <= U'9')
            FUZZ_ASSERT(digits.at(at) == QChar(c));
        ++decimalDigits;
        ++at;
    }
    FUZZ_ASSERT(digits.size() == decimalDigits);
    if (normalized.size() <= 254) {
        FUZZ_ASSERT(NormalizeNumber(normalized) == normalized);
        return 0;
    }
    bool overflowed = false;
    try {
        NormalizeNumber(normalized);
    } catch (const RuntimeError&) {
        overflowed = true;
    }
    FUZZ_ASSERT(overflowed);
    return 0;
}
