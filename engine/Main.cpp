// SPDX-License-Identifier: MIT
#include "Main.h"

#include "ErrorTrap.h"
#include "Pacing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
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

// Set by tests only: where the program's optional files are looked for instead.
QString programFolderOverride;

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

QString TrimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QLocale TextLocale()
{
    //: This translation's language as a locale name (de, es): numbers in the texts are written as it writes them.
    return QLocale(QCoreApplication::translate("Main", "en"));
}

QString ReportPart(const QString& text)
{
    constexpr qsizetype Shown = 500;
    if (text.size() <= Shown)
        return text;
    qsizetype cut = Shown;
    if (text.at(cut - 1).isHighSurrogate()) // never half a character
        --cut;
    return text.left(cut) + QChar(0x2026);
}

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

void WriteBytesToFile(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileError(file);
    if (file.write(bytes) != bytes.size())
        throw FileError(file);
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw FileError(file);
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

int RandomPauseSeconds(Pacing& pacing)
{
    return static_cast<int>(pacing.uniform() * 4) + 3;
}

QString FileNamePart(const QString& text)
{
    return text.mid(text.lastIndexOf(u'\\') + 1);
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

QString ProgramFolder::path()
{
    return programFolderOverride.isEmpty() ? QCoreApplication::applicationDirPath() : programFolderOverride;
}

void ProgramFolder::setPath(const QString& folder)
{
    programFolderOverride = folder;
}

QString ProgramFolder::locate(const QString& relative)
{
    const QString beside = path() + u'/' + relative;
    if (QFileInfo::exists(beside))
        return beside;
    const QString found = QStandardPaths::locate(QStandardPaths::AppDataLocation, relative);
    return found.isEmpty() ? beside : found;
}
