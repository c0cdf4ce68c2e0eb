// SPDX-License-Identifier: MIT
#include "engine/Texts.h"

#include <QCoreApplication>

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
    return QLocale(QCoreApplication::translate("Texts", "en"));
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
