// SPDX-License-Identifier: MIT
#pragma once

// What every box and dialog asks, and the one place that shows it: the real dialogs, or a test's
// script of the user's answers.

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
