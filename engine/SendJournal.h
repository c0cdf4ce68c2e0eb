// SPDX-License-Identifier: MIT
#pragma once

// The journal of a send, kept on disk as it goes, so that a send cut short (the machine asleep,
// the program killed, the power gone) can go on without sending any number its message twice.
// One JSON object a line: the message and the list it started with, then for each number a
// line before its request and a line with its outcome, and a last line when the send ended
// normally. Every line is on disk (flushed and synced) before the send goes on.

#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class QJsonObject;

class SendJournal
{
public:
    enum class Outcome { Accepted, MayHaveBeenSent, Failed };

    // What an unfinished journal says.
    struct Unfinished
    {
        QString message;
        int total = 0; // numbers in the list it started with
        int reached = 0; // numbers with an outcome, or whose request had started
        QStringList sentOrMaybe; // entries accepted, that may have been sent, or whose request had started
    };

    // path: the journal file; its folder is made owner-only.
    explicit SendJournal(QString path);

    // The send the journal holds, if it did not end normally.
    std::optional<Unfinished> unfinished() const;
    // The numbers the provider accepted in the journal's send, with their message SIDs.
    QList<QPair<QString, QString>> accepted() const;

    // A new send: the journal starts again. Raises RuntimeError when it cannot be written.
    void begin(const QString& message, const QStringList& entries);
    // Goes on with the journal as it is (a send resumed).
    void resume();
    void sending(const QString& entry);
    void record(const QString& entry, Outcome outcome, const QString& sidOrReason);
    void finish();

    QString path() const { return m_path; }

private:
    void append(const QJsonObject& line);
    QList<QJsonObject> lines() const;

    QString m_path;
    QFile m_file;
};

// The message SID in an accepted reply ("SM…"), or empty.
QString MessageSid(const QString& reply);
