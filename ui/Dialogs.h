// SPDX-License-Identifier: MIT
#pragma once

// Every message box, input box and file dialog of the program goes through here, so tests can
// script the user's answers and read back exactly what was shown.

#include "ui/DialogSeam.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace Dialogs {
// Replaces the real dialogs (tests); nullptr brings them back.
void setSeam(DialogSeam* seam);

// The caption of every box and prompt that gives none of its own.
QString applicationTitle();
void setApplicationTitle(const QString& title);

DialogAnswer message(QWidget* parent, const QString& text, MessageButtons buttons = MessageButtons::Ok,
    MessageIcon icon = MessageIcon::None, const QString& caption = applicationTitle());
QString input(QWidget* parent, const QString& prompt, const QString& caption = applicationTitle());
QStringList openFiles(QWidget* parent, const FileRequest& request);

// Shows the engine's error reports as the "Application Error" box.
void installErrorReport();

// What a box shows for a text that keeps CR LF and lone CR exactly.
QString displayText(const QString& text);
} // namespace Dialogs
