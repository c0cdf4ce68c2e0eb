// SPDX-License-Identifier: MIT
#pragma once

// The program in the user's language: its own translation (quorvane_<language>.qm) and Qt's
// (qtbase_<language>.qm: the standard buttons, the file dialog), for the first of the user's
// languages that the program has a translation for. English, the program's own language, needs
// none: it is what shows when English comes first or no language has a translation.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

class Translations
{
public:
    Translations() = default;
    Q_DISABLE_COPY_MOVE(Translations)

    // Installs the translations of the first of the languages (most wanted first, as
    // QLocale::uiLanguages() lists them: "de-AT", "es", "en-US") that the program has one for,
    // in place of any this object installed before. Returns the translation's name ("de"), or an
    // empty text for English. Call it once the application's name is set: that names its folders.
    QString install(const QStringList& languages = QLocale::system().uiLanguages());

    // The program's translation file of that name ("quorvane_de.qm"): the first found in the
    // user's and then the system's data folders (translations/ in the program's data folder,
    // quorvane/translations/ in the shared one: /usr/share/quorvane/translations when installed),
    // then in the translations folder beside the program (the build tree), then where the install
    // put them relative to the program (any prefix). Empty when none has it.
    static QString locate(const QString& fileName);

private:
    void remove();

    QTranslator m_program;
    QTranslator m_qt;
};
