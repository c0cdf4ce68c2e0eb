// SPDX-License-Identifier: MIT
#include "engine/Files.h"

#include "engine/ErrorTrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

RuntimeError FileError(const QFile& file)
{
    return RuntimeError(file.errorString() + QStringLiteral(": ") + QDir::toNativeSeparators(file.fileName()));
}

QString DecodeUtf16LittleEndian(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() / 2 + 1);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // A lone last byte is half a character: it is dropped rather than read as one.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(qFromLittleEndian<quint16>(data + i)));
    return text;
}

QString CollapsePairs(QStringView text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        collapsed.append(text.at(i));
        if (text.at(i) == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'\\')
            ++i; // one pass from left to right: the pair becomes one backslash
    }
    return collapsed;
}

} // namespace

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

void DeleteFileSilently(const QString& path)
{
    if (path.isEmpty() || QFile::remove(path))
        return;
    // Read-only files refuse the ordinary delete on some systems: make it writable and try once more.
    QFile file(path);
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    file.remove();
}

QString ReadWholeFile(const QString& path)
{
    if (!FileExists(path))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file);
    if (file.size() == 0)
        return QStringLiteral("empty file");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(file);
    const auto first = static_cast<uchar>(bytes.at(0));
    if (first == 0xFF || first == 0xFE)
        return DecodeUtf16LittleEndian(bytes);
    // UTF-8 on every system: the provider's replies are, and so are today's text files on
    // Windows too, where the local code page would turn every letter beyond ASCII into two.
    return QString::fromUtf8(bytes);
}

QString CollapseBackslashes(const QString& path)
{
    if (!path.startsWith(u'\\'))
        return CollapsePairs(path);
    qsizetype first = 0;
    while (first < path.size() && path.at(first) == u'\\')
        ++first;
    return QStringLiteral("\\\\") + CollapsePairs(QStringView(path).mid(first));
}
