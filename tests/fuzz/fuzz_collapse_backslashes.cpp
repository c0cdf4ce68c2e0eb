// SPDX-License-Identifier: MIT
// CollapseBackslashes changes nothing but backslashes, and a path that starts with one starts
// with exactly two afterwards.
#include "engine/Files.h"
#include "numbers/ListFile.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Text(data, size);
    const QString collapsed = CollapseBackslashes(path);
    FUZZ_ASSERT(QString(collapsed).remove(u'\\') == QString(path).remove(u'\\'));
    if (path.startsWith(u'\\'))
        FUZZ_ASSERT(collapsed.startsWith(QStringLiteral("\\\\")) && !collapsed.startsWith(QStringLiteral("\\\\\\")));
    else
        FUZZ_ASSERT(collapsed.size() <= path.size());
    return 0;
}
