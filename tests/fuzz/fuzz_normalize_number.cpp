// NormalizeNumber: the result is empty or "+" and digits, taken in order from the input; only
// texts longer than 254 characters after trimming overflow.
#include "ErrorTrap.h"
#include "FuzzInput.h"
#include "Main.h"
#include "PhoneText.h"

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
    QString digits;
    for (const QChar c : number) {
        if (IsAsciiDigit(c))
            digits.append(c);
    }
    FUZZ_ASSERT(normalized.mid(1) == digits);
    FUZZ_ASSERT(NormalizeNumber(normalized) == normalized);
    return 0;
}
