// SPDX-License-Identifier: MIT
#pragma once

// The journal of a send, kept on disk as it goes, so that a send cut short (the machine asleep,
// the program killed, the power gone) can go on without sending any number its message twice.
// One JSON object a line: the message and the list it started with, then for each number a
// line before its request and a line with its outcome, and a last line when the send ended
// normally. A request's line is on disk (flushed and synced) before the request starts; a send
// whose journal cannot be written does not go on. An outcome's line is synced at once, or, for a
// send at the provider's pace, written at once and synced with the next requests' lines: lost
// with the power, it leaves its number counted as reached, never sent twice.

#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class QJsonObject;
class RequestOutcome;

class SendJournal
{
public:
    // What an unfinished journal says.
    struct Unfinished
    {
        QString message;
        int total = 0; // numbers in the list it started with
        int reached = 0; // numbers with an outcome, or whose request had started
        // The numbers (as JournalNumber gives them) that are not sent again, once for each
        // journal entry: those that may have got the message, whose request had started, or
        // whose outcome the journal does not know how to read.
        QStringList reachedNumbers;
    };

    // path: the journal file; its folder is made owner-only.
    explicit SendJournal(QString path);

    // The send the journal holds, if it did not end normally.
    std::optional<Unfinished> unfinished() const;
    // The numbers the provider accepted in the journal's send, with the message SIDs it gave, as
    // the file says.
    QList<QPair<QString, QString>> accepted() const;
    // The same for the send this object began or resumed, kept as it was recorded (a long list's
    // journal is not read again to find them), in the order of the list the send started with
    // whatever order the provider's answers came in.
    QList<QPair<QString, QString>> acceptedSoFar() const;

    // Each returns false when the journal could not be written; failure() then says why (the
    // system's reason and the path), and no request may go out unrecorded.
    // A new send: the journal starts again.
    bool begin(const QString& message, const QStringList& entries);
    // Goes on with the journal as it is (a send resumed).
    bool resume();
    bool sending(const QString& entry) { return sending(QStringList { entry }); }
    // Several requests about to start together: one write, one sync.
    bool sending(const QStringList& entries);
    enum class Sync { Now, WithNextRequests };
    bool record(const QString& entry, const RequestOutcome& outcome, Sync sync = Sync::Now);
    bool finish();
    QString failure() const { return m_failure; }

    QString path() const { return m_path; }

private:
    bool append(const QList<QJsonObject>& lines, Sync sync = Sync::Now);
    bool fail(const QString& reason);
    QList<QJsonObject> lines() const;
    static QList<QPair<QString, QString>> AcceptedIn(const QList<QJsonObject>& lines);

    QString m_path;
    QFile m_file;
    QString m_failure;
    QList<QPair<QString, QString>> m_accepted;
    QHash<QString, int> m_listPositions; // each entry's first place in the list the send started with
};

// A list entry as the journal compares it: the number it is sent to, so that spaces, a
// reordered or an edited list never make one number two.
QString JournalNumber(const QString& entry);
