// SPDX-License-Identifier: MIT
#include "tests/support/ScriptedDialogs.h"

#include "engine/ErrorTrap.h"
#include "ui/Desktop.h"

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::setSeam(this);
    Dialogs::installErrorReport();
    Desktop::setOpener([this](const QUrl& url) { opened.append(url); });
}

ScriptedDialogs::~ScriptedDialogs()
{
    Dialogs::setSeam(nullptr);
    Desktop::setOpener({});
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

DialogAnswer ScriptedDialogs::message(QWidget*, const MessageRequest& request)
{
    Shown dialog;
    dialog.kind = QStringLiteral("message");
    dialog.text = request.text;
    dialog.caption = request.caption;
    dialog.buttons = request.buttons;
    dialog.icon = request.icon;
    shown.append(dialog);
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
    Shown dialog;
    dialog.kind = QStringLiteral("input");
    dialog.text = request.prompt;
    dialog.caption = request.caption;
    shown.append(dialog);
    if (whileInputIsOpen)
        std::exchange(whileInputIsOpen, nullptr)();
    return m_inputAnswers.isEmpty() ? QString() : m_inputAnswers.dequeue();
}

QStringList ScriptedDialogs::openFiles(QWidget*, const FileRequest& request)
{
    Shown dialog;
    dialog.kind = QStringLiteral("files");
    dialog.text = request.title;
    dialog.filters = request.filters;
    dialog.multipleSelection = request.multipleSelection;
    shown.append(dialog);
    return m_fileAnswers.isEmpty() ? QStringList() : m_fileAnswers.dequeue();
}
