// SPDX-License-Identifier: MIT
// The list-file line rules: no number holds a CR or an LF, starts with a byte-order mark or is
// longer than the bound; the numbers, and the count of pieces left out, do not depend on how the
// file is cut into chunks.
#include "numbers/ListFile.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    ListFileReader whole;
    whole.feed(bytes);
    whole.finish();
    const QStringList numbers = whole.takeNumbers();
    for (const QString& number : numbers) {
        FUZZ_ASSERT(!number.contains(u'\r') && !number.contains(u'\n'));
        FUZZ_ASSERT(!number.startsWith(QChar::ByteOrderMark) && number.size() <= MaxEntryLength);
    }
    const qsizetype cut = bytes.isEmpty() ? 0 : static_cast<uchar>(bytes.at(0)) % (bytes.size() + 1);
    ListFileReader reader;
    reader.feed(bytes.left(cut));
    QStringList chunked = reader.takeNumbers();
    reader.feed(bytes.mid(cut));
    reader.finish();
    chunked += reader.takeNumbers();
    FUZZ_ASSERT(chunked == numbers && reader.tooLong() == whole.tooLong());
    if (!bytes.isEmpty() && !bytes.contains('\r') && !bytes.contains('\n'))
        FUZZ_ASSERT(numbers.size() + whole.tooLong() == 1);
    return 0;
}
