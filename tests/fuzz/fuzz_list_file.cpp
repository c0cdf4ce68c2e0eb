// The list-file line rules: no number holds a CR or an LF, and the numbers do not depend on
// how the file is cut into chunks.
#include "FuzzInput.h"
#include "ListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    const QStringList whole = ReadListFileBytes(bytes);
    for (const QString& number : whole)
        FUZZ_ASSERT(!number.contains(u'\r') && !number.contains(u'\n'));
    const qsizetype cut = bytes.isEmpty() ? 0 : static_cast<uchar>(bytes.at(0)) % (bytes.size() + 1);
    ListFileReader reader;
    reader.feed(bytes.left(cut));
    QStringList chunked = reader.takeNumbers();
    reader.feed(bytes.mid(cut));
    reader.finish();
    chunked += reader.takeNumbers();
    FUZZ_ASSERT(chunked == whole);
    if (!bytes.isEmpty() && !bytes.contains('\r') && !bytes.contains('\n'))
        FUZZ_ASSERT(whole.size() == 1);
    return 0;
}
