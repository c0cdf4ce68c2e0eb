// SPDX-License-Identifier: MIT
#include "app/Translations.h"
#include "BuildSettings.h"

#include "engine/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

QString Translations::install(const QStringList& languages)
{
    remove();
    for (const QString& wanted : languages) {
        const QLocale locale(wanted);
        if (locale.language() == QLocale::English)
            return QString(); // the program's own language comes before any translation
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue; // "C", or a language unknown to Qt
        // "de-AT" as "de_AT", then the language alone, "de".
        QStringList names { QString(wanted).replace(u'-', u'_') };
        const QString language = QLocale::languageToCode(locale.language());
        if (!names.contains(language))
            names.append(language);
        for (const QString& name : names) {
            const QString file = locate(QStringLiteral("quorvane_") + name + QStringLiteral(".qm"));
            if (file.isEmpty() || !m_program.load(file))
                continue;
            QCoreApplication::installTranslator(&m_program);
            // Qt's own texts in the same language, where Qt has them ("qtbase_es_MX" falls back to "qtbase_es").
            if (m_qt.load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(&m_qt);
            return name;
        }
    }
    return QString();
}

QString Translations::locate(const QString& fileName)
{
    QString found = QStandardPaths::locate(QStandardPaths::AppDataLocation, QStringLiteral("translations/") + fileName);
    if (found.isEmpty())
        found = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation, QStringLiteral("quorvane/translations/") + fileName);
    if (!found.isEmpty())
        return found;
    for (const QString& folder : { QStringLiteral("translations"), QStringLiteral(QUORVANE_INSTALLED_TRANSLATIONS) }) {
        const QString candidate = ProgramFolder::path() + u'/' + folder + u'/' + fileName;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

void Translations::remove()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}
