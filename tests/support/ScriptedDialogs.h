// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QUrl>

#include <functional>

// Stands in for the user at every dialog: answers from a script, and remembers exactly what
// each dialog showed. Also catches every address or file the program asks the desktop to open.
class ScriptedDialogs final : public DialogSeam
{
public:
    struct Shown
    {
        QString kind; // "message", "input" or "files"
        QString text; // message text, prompt, or file dialog title
        QString caption;
        MessageButtons buttons = MessageButtons::Ok;
        MessageIcon icon = MessageIcon::None;
        QStringList filters;
        bool multipleSelection = false;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answerMessage(DialogAnswer answer) { m_messageAnswers.enqueue(answer); }
    void answerInput(const QString& answer) { m_inputAnswers.enqueue(answer); }
    void answerFiles(const QStringList& files) { m_fileAnswers.enqueue(files); }

    // Runs while an input box is open, as the user takes their time: events go on meanwhile.
    std::function<void()> whileInputIsOpen;

    QList<Shown> shown;
    QList<QUrl> opened;
    // Only the texts of the message boxes shown.
    QStringList messages() const;

    DialogAnswer message(QWidget* parent, const MessageRequest& request) override;
    QString input(QWidget* parent, const InputRequest& request) override;
    QStringList openFiles(QWidget* parent, const FileRequest& request) override;

private:
    Shown& record(const QString& kind, const QString& text, const QString& caption = QString());

    QQueue<DialogAnswer> m_messageAnswers;
    QQueue<QString> m_inputAnswers;
    QQueue<QStringList> m_fileAnswers;
};
