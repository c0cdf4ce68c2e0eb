// SPDX-License-Identifier: MIT
#pragma once

// Files and lists as tests make them and read them back, whole.

#include "engine/ErrorTrap.h"
#include "numbers/ListFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// Makes the file's whole content exactly these bytes. Raises RuntimeError.
inline void WriteBytesToFile(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw RuntimeError(file.errorString() + QStringLiteral(": ") + file.fileName());
    if (file.write(bytes) != bytes.size())
        throw RuntimeError(file.errorString() + QStringLiteral(": ") + file.fileName());
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(file.errorString() + QStringLiteral(": ") + file.fileName());
}

// All numbers of a whole file's bytes, read as an import reads them piece by piece.
inline QStringList ReadListFileBytes(const QByteArray& bytes)
{
    ListFileReader reader;
    reader.feed(bytes);
    reader.finish();
    return reader.takeNumbers();
}

// The list as the settings store keeps it.
inline QString JoinNumberList(const QStringList& texts)
{
    return texts.join(u';');
}
