// SPDX-License-Identifier: MIT
// The stored list's split: no empty item, no ";" inside an item, and a list saved and restored
// again comes back the same.
#include "FuzzInput.h"
#include "NumberListStore.h"
#include "TestFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList items = SplitStoredList(Text(data, size));
    for (const QString& item : items)
        FUZZ_ASSERT(!item.isEmpty() && !item.contains(u';'));
    FUZZ_ASSERT(SplitStoredList(JoinNumberList(items)) == items);
    return 0;
}
