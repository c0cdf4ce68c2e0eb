// SPDX-License-Identifier: MIT
// The number list's one-buffer model under any sequence of changes: it always holds exactly what
// a plain list of texts given the same changes holds, stores it joined with ";", and restores
// from a stored value as the stored split does.
#include "numbers/NumberListModel.h"
#include "numbers/NumberListStore.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/TestFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NumberListModel model;
    QStringList expected;
    size_t at = 0;
    // Each change: one byte says which, the next its row, the next how much text it takes.
    while (at + 3 <= size) {
        const uint8_t change = data[at] % 6;
        const int row = expected.isEmpty() ? 0 : data[at + 1] % expected.size();
        const size_t length = std::min<size_t>(data[at + 2] % 16, size - at - 3);
        const QString text = Text(data + at + 3, length);
        at += 3 + length;
        switch (change) {
        case 0:
            model.append({ text });
            expected.append(text);
            break;
        case 1:
            model.appendStored(text);
            expected.append(SplitStoredList(text));
            break;
        case 2:
            if (!expected.isEmpty()) {
                model.setText(row, text);
                expected[row] = text;
            }
            break;
        case 3:
            if (!expected.isEmpty()) {
                model.removeAt(row);
                expected.removeAt(row);
            }
            break;
        case 4: {
            QStringList changed = expected;
            for (QString& item : changed)
                item.prepend(text);
            model.replaceTexts(changed);
            expected = changed;
            break;
        }
        case 5:
            if (data[at - 1] % 8 == 0) {
                model.clear();
                expected.clear();
            }
            break;
        }
        FUZZ_ASSERT(model.rowCount() == expected.size());
    }
    FUZZ_ASSERT(model.texts() == expected);
    FUZZ_ASSERT(model.stored() == JoinNumberList(expected));
    return 0;
}
