// SPDX-License-Identifier: MIT
#include "resources/desktop/DesktopTexts.h"

#include <QtGlobal>

namespace {

// The context of every text below: lupdate reads only the literal in each QT_TRANSLATE_NOOP.
constexpr const char* Context = "DesktopFiles";

// Every text of example.veldmark.Quorvane.desktop and example.veldmark.Quorvane.metainfo.xml that
// a user reads, as the templates have it (a paragraph's line breaks and indentation collapsed to
// single spaces). lupdate finds them here.
constexpr const char* Texts[] = {
    //: The program's name in the application menu and the software centre: a brand, kept as it is.
    QT_TRANSLATE_NOOP("DesktopFiles", "Quorvane"),
    //: What kind of program it is, shown under or beside its name in the application menu.
    QT_TRANSLATE_NOOP("DesktopFiles", "Bulk Text Message Sender"),
    //: The application menu's tooltip.
    QT_TRANSLATE_NOOP("DesktopFiles", "Send one text message to every number of a list through Twilio"),
    //: Words the application menu's search finds the program by: each ends with a semicolon, no spaces
    //: around them. Keep SMS and Twilio; the words need not match the English ones.
    QT_TRANSLATE_NOOP("DesktopFiles", "SMS;text;message;Twilio;bulk;phone;"),
    //: The one-line summary in the software centre.
    QT_TRANSLATE_NOOP("DesktopFiles", "Send one text message to a list of phone numbers"),
    //: The software centre's description, first paragraph.
    QT_TRANSLATE_NOOP("DesktopFiles",
        "Quorvane sends one text message, up to 960 characters, to every phone number of a list "
        "through the Twilio REST API, one request per number, and ends with one report of the "
        "numbers that did not get it and why."),
    //: The software centre's description: the line above a list of four points.
    QT_TRANSLATE_NOOP("DesktopFiles", "It keeps the list and the provider account for you:"),
    //: The software centre's description: a point of the list, how numbers come into the list.
    QT_TRANSLATE_NOOP("DesktopFiles", "numbers typed in, imported from text files, or the provider's test number"),
    //: The software centre's description: a point of the list.
    QT_TRANSLATE_NOOP("DesktopFiles", "a country code put in front of, or taken off, every number at once"),
    //: The software centre's description: a point of the list, the provider account's settings.
    QT_TRANSLATE_NOOP("DesktopFiles", "the account's SID, token and numbers, checked with a real test message"),
    //: The software centre's description: a point of the list.
    QT_TRANSLATE_NOOP("DesktopFiles", "how many SMS segments the message will take, before you send it"),
};

bool InTable(const QString& english)
{
    for (const char* text : Texts) {
        if (english == QString::fromUtf8(text))
            return true;
    }
    return false;
}

} // namespace

bool DesktopTexts::load(const QStringList& translationFiles, QString* error)
{
    for (const QString& file : translationFiles) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file)) {
            *error = file + QStringLiteral(": cannot be loaded as a Qt translation");
            return false;
        }
        if (translator->language().isEmpty()) {
            *error = file + QStringLiteral(": does not say its language");
            return false;
        }
        m_translators.push_back(std::move(translator));
    }
    return true;
}

std::optional<QList<Translation>> DesktopTexts::translationsOf(const QString& english)
{
    if (!InTable(english))
        return std::nullopt;
    m_asked.insert(english);
    QList<Translation> translations;
    const QByteArray source = english.toUtf8();
    for (const std::unique_ptr<QTranslator>& translator : m_translators) {
        const QString text = translator->translate(Context, source.constData());
        if (!text.isEmpty() && text != english)
            translations.append({ translator->language().replace(QLatin1Char('-'), QLatin1Char('_')), text });
    }
    return translations;
}

QString DesktopTexts::notTranslatable(const QString& english)
{
    return QStringLiteral("\"%1\" is not among the texts in resources/desktop/DesktopTexts.cpp: add it there, "
                          "update the translations (target update_translations) and translate it")
        .arg(english);
}

QStringList DesktopTexts::unasked() const
{
    QStringList problems;
    for (const char* text : Texts) {
        if (!m_asked.contains(QString::fromUtf8(text)))
            problems.append(QStringLiteral("\"%1\" is in resources/desktop/DesktopTexts.cpp but in neither template: "
                                           "take it out there, and update the translations")
                                .arg(QString::fromUtf8(text)));
    }
    return problems;
}
