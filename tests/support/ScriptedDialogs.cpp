// SPDX-License-Identifier: MIT
#include "tests/support/ScriptedDialogs.h"

#include "engine/ErrorTrap.h"
#include "ui/Desktop.h"

ScriptedDialogs::ScriptedDialogs()
{
    // The destructor undoes each hook set here.
    Dialogs::setSeam(this);
    Dialogs::installErrorReport();
    // Addresses the program asks the desktop to open are only recorded.
    Desktop::setOpener([this](const QUrl& url) { opened.append(url); });
}

ScriptedDialogs::~ScriptedDialogs()
{
    Dialogs::setSeam(nullptr);
    Desktop::setOpener({});
    // The opener captures this object, so it and the other hooks are cleared before it goes.
    ErrorReport::setSink({});
}

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    for (const Shown& dialog : shown) {
        if (dialog.kind == QStringLiteral("message"))
            texts.append(dialog.text);
    }
    return texts;
}

ScriptedDialogs::Shown& ScriptedDialogs::record(const QString& kind, const QString& text, const QString& caption)
{
    Shown dialog;
    dialog.kind = kind;
    dialog.text = text;
    dialog.caption = caption;
    shown.append(dialog);
    // The reference to the stored entry lets callers fill the fields specific to their dialog
    // kind.
    return shown.last();
}

DialogAnswer ScriptedDialogs::message(QWidget*, const MessageRequest& request)
{
    Shown& dialog = record(QStringLiteral("message"), request.text, request.caption);
    dialog.buttons = request.buttons;
    dialog.icon = request.icon;
    // Scripted answers are used first, in the order given; without one, a yes/no box gets No, a
    // yes/no/cancel box Cancel, and an OK box Ok.
    if (!m_messageAnswers.isEmpty())
        return m_messageAnswers.dequeue();
    switch (request.buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        return DialogAnswer::No;
    case MessageButtons::YesNoCancel:
        return DialogAnswer::Cancel;
    case MessageButtons::Ok:
    case MessageButtons::OkCheckDelivery:
        break;
    }
    return DialogAnswer::Ok;
}

QString ScriptedDialogs::input(QWidget*, const InputRequest& request)
{
    record(QStringLiteral("input"), request.prompt, request.caption);
    if (whileInputIsOpen)
        std::exchange(whileInputIsOpen, nullptr)();
    // An input box with no scripted answer gets an empty string.
    return m_inputAnswers.isEmpty() ? QString() : m_inputAnswers.dequeue();
}

QStringList ScriptedDialogs::openFiles(QWidget*, const FileRequest& request)
{
    Shown& dialog = record(QStringLiteral("files"), request.title);
    dialog.filters = request.filters;
    dialog.multipleSelection = request.multipleSelection;
    // A file dialog with no scripted answer gets an empty list.
    return m_fileAnswers.isEmpty() ? QStringList() : m_fileAnswers.dequeue();
}
