// SPDX-License-Identifier: MIT
#include "engine/Reasons.h"

#include <QCoreApplication>

QString TranslatedReason(const QString& reason)
{
    // Looks up the English text in the "Reasons" context; untranslated text comes back unchanged.
    return QCoreApplication::translate("Reasons", reason.toUtf8().constData());
}
