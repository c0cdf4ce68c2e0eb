// SPDX-License-Identifier: MIT
// RemoveCountryCode: the number comes back unchanged, or as a suffix of itself (its leading
// spaces gone); a code added in front of a number that starts with a digit comes off again.
#include "engine/PhoneNumbers.h"
#include "numbers/ListFile.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = Text(data, size);
    const qsizetype split = input.indexOf(u'\n');
    const QString number = split < 0 ? input : input.left(split);
    const QString code = split < 0 ? QStringLiteral("1") : input.mid(split + 1);
    const QString result = RemoveCountryCode(number, code);
    FUZZ_ASSERT(result == number || number.endsWith(result));
    if (IsValidCountryCode(code) && !number.isEmpty() && IsAsciiDigit(number.at(0)))
        FUZZ_ASSERT(RemoveCountryCode(code + number, code) == number);
    return 0;
}
