// SPDX-License-Identifier: MIT
#include "Reasons.h"

#include <QCoreApplication>

QString TranslatedReason(const QString& reason)
{
    return QCoreApplication::translate("Reasons", reason.toUtf8().constData());
}
