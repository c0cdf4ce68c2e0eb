// SPDX-License-Identifier: MIT
// Writes the desktop entry and the AppStream file with the translators' texts merged in from the
// built translations, so that what a menu or a software centre shows in German or Spanish is
// what the translators wrote, and cannot drift from the English:
//   merge_desktop_translations <entry.desktop> <metainfo.xml> <output folder> <quorvane_xx.qm>...
// Fails, writing nothing, when a template has a text the translators have not been given, or the
// translators have one that neither template has any more.
#include "resources/desktop/DesktopTexts.h"
#include "resources/desktop/MergeDesktopEntry.h"
#include "resources/desktop/MergeMetainfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

void Complain(const QString& complaint)
{
    std::fprintf(stderr, "merge_desktop_translations: %s\n", complaint.toLocal8Bit().constData());
}

bool Read(const QString& path, QString* text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Complain(path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

bool Write(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
        return true;
    Complain(path + QStringLiteral(": ") + file.errorString());
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 3) {
        Complain(QStringLiteral(
            "usage: merge_desktop_translations <entry.desktop> <metainfo.xml> <output folder> <translation.qm>..."));
        return 2;
    }
    const QString entryPath = arguments.takeFirst();
    const QString metainfoPath = arguments.takeFirst();
    const QDir output(arguments.takeFirst());

    DesktopTexts texts;
    QString error;
    if (!texts.load(arguments, &error)) {
        Complain(error);
        return 1;
    }
    QString entry;
    QString metainfo;
    if (!Read(entryPath, &entry) || !Read(metainfoPath, &metainfo))
        return 1;

    QStringList entryProblems;
    QStringList metainfoProblems;
    const QString mergedEntry = MergeDesktopEntry(entry, texts, &entryProblems);
    const std::optional<QString> mergedMetainfo = MergeMetainfo(metainfo, texts, &metainfoProblems);
    QStringList problems;
    for (const QString& problem : std::as_const(entryProblems))
        problems.append(entryPath + QStringLiteral(": ") + problem);
    for (const QString& problem : std::as_const(metainfoProblems))
        problems.append(metainfoPath + QStringLiteral(": ") + problem);
    // Texts of a template that could not be read to its end were never asked for.
    if (mergedMetainfo)
        problems += texts.unasked();
    if (!problems.isEmpty() || !mergedMetainfo) {
        for (const QString& problem : std::as_const(problems))
            Complain(problem);
        return 1;
    }

    if (!output.mkpath(QStringLiteral("."))) {
        Complain(output.path() + QStringLiteral(": cannot be made"));
        return 1;
    }
    const bool written = Write(output.filePath(QFileInfo(entryPath).fileName()), mergedEntry)
        && Write(output.filePath(QFileInfo(metainfoPath).fileName()), *mergedMetainfo);
    return written ? 0 : 1;
}
