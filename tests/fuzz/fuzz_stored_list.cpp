// SPDX-License-Identifier: MIT
// The stored list's split: no empty item, no ";" inside an item, and a list saved and restored
// again comes back the same.
#include "numbers/NumberListStore.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/TestFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList items = SplitStoredList(Text(data, size));
    for (const QString& item : items)
        FUZZ_ASSERT(!item.isEmpty() && !item.contains(u';'));
    FUZZ_ASSERT(SplitStoredList(JoinNumberList(items)) == items);
    return 0;
}
