// SPDX-License-Identifier: MIT
// ReadWholeFile's decoding: "empty file" for no bytes, UTF-16 (one character per two bytes, a
// lone last byte dropped) after a first byte of 0xFF or 0xFE, UTF-8 otherwise.
#include "engine/Files.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reply.txt"));
    const QByteArray bytes = Bytes(data, size);
    WriteBytesToFile(bytes, path);
    const QString text = ReadWholeFile(path);
    if (bytes.isEmpty()) {
        FUZZ_ASSERT(text == QStringLiteral("empty file"));
    } else if (static_cast<uchar>(bytes.at(0)) >= 0xFE) {
        FUZZ_ASSERT(text.size() == bytes.size() / 2);
    } else {
        FUZZ_ASSERT(text == QString::fromUtf8(bytes));
    }
    return 0;
}
