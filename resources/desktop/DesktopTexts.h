// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <optional>
#include <vector>

struct Translation
{
    QString language; // as the desktop entry and AppStream write it: de, pt_BR
    QString text;
};

// The texts of the desktop entry and the AppStream file that the translators translate, and
// their translations in the built .qm files. The English templates are only ever merged through
// this, so a text of theirs that is missing here, or a text here that they no longer have, is
// found at build time instead of shipping untranslated or translated for nothing.
class DesktopTexts
{
public:
    // False, with the reason in *error, when a file cannot be loaded or does not say its language.
    bool load(const QStringList& translationFiles, QString* error);

    // The translations of an English text of the templates, in the order of the files loaded; none
    // when the text is not one of the translatable texts. A language that has no translation of
    // it, or keeps the English as it is, gives none.
    std::optional<QList<Translation>> translationsOf(const QString& english);

    // Why a text that translationsOf() did not know fails the build, and what to do.
    static QString notTranslatable(const QString& english);

    // The translatable texts that translationsOf() was never asked for, why each fails the build.
    QStringList unasked() const;

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QSet<QString> m_asked;
};
