// SPDX-License-Identifier: MIT
#pragma once

// Every message box, input box and file dialog of the program goes through here, so tests can
// script the user's answers and read back exactly what was shown.

#include <QString>
#include <QStringList>

class QWidget;

// YesNoDefaultNo: a question whose Yes gives something up, so that Enter keeps it.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo, YesNoCancel, OkCheckDelivery };
enum class MessageIcon { None, Exclamation };
enum class DialogAnswer { Ok, Yes, No, Cancel, CheckDelivery };

struct MessageRequest
{
    QString text;
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

struct InputRequest
{
    QString prompt;
    QString caption;
};

struct FileRequest
{
    QString title;
    QStringList filters; // in the order the dialog offers them
    bool multipleSelection = false;
};

class DialogSeam
{
public:
    virtual ~DialogSeam() = default;
    virtual DialogAnswer message(QWidget* parent, const MessageRequest& request) = 0;
    // The typed answer; empty when the user cancels.
    virtual QString input(QWidget* parent, const InputRequest& request) = 0;
    // The chosen files; empty when the user cancels.
    virtual QStringList openFiles(QWidget* parent, const FileRequest& request) = 0;
};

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
