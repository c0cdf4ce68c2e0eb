// SPDX-License-Identifier: MIT
#pragma once

// A window's controls as a test reaches them: by the object name the window gives each one.

#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename Control> Control* Find(const QObject* window, const char* name)
{
    auto* control = window->findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        qFatal("%s has no control named %s", qPrintable(window->objectName()), name);
    return control;
}
