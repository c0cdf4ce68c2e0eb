// SPDX-License-Identifier: MIT
#pragma once

// The send run: the message to every number of the list, one request each, then one report.

#include "engine/BatchOperation.h"
#include "engine/SendJournal.h"
#include "engine/SendRunHost.h"

#include <QString>
#include <QStringList>

#include <QElapsedTimer>
#include <QHash>
#include <QMap>

class AccountSource;
class RequestBatch;
class RequestPool;

// One press of "Send Message", step by step on the event loop. The window must outlive the run
// (make the run its child); closing the program stops it where it is. With a phone number or a
// sender name as the sender, one request at a time with a pause after each; with a messaging
// service, whose queue the provider paces itself, every number handed over as fast as the
// provider takes them (RequestPool), the same report at the end.
class SendRun : public BatchOperation
{
    Q_OBJECT

public:
    enum class Step {
        CountEntries,
        TellNoNumbers,
        CheckSender,
        ClearFailures,
        PrepareFolder,
        BeginPool,
        FirstEntry,
        BeginJournal,
        ReadEntry,
        PassOverReached,
        ShowNumber,
        LetWindowDraw,
        ShowBusy,
        Request,
        TakeReason,
        NoteFailure,
        Record,
        Pause,
        LetWindowDrawAfterPause,
        WaitForRoom,
        NextEntry,
        WaitForHandedOver,
        RemoveFolder,
        FinishJournal,
        ShowIdle,
        ResetProgress,
        ResetCaption,
        HeadFailures,
        Report,
    };

    SendRun(RequestBatch& batch, const AccountSource& account, SendRunHost& window, QObject* parent = nullptr);

    // Keeps the run's journal there. With goingOn (what the journal said of its unfinished send),
    // that send goes on: the numbers it had reached (each once) are passed over.
    void keepJournal(SendJournal& journal, const SendJournal::Unfinished* goingOn = nullptr);

private:
    void tellNothingSent(const QString& text) override { m_window.showMessage(text); }
    void noteFailure(int position, const QString& entry, const QString& reason);
    // The provider's pace: a run of requests about to start, and the outcome of one of them.
    bool journalBeforeRun(const QList<int>& positions);
    void takeOutcome(int position, const RequestOutcome& outcome);
    void showSettled();

    const AccountSource& m_account;
    SendRunHost& m_window;
    bool m_emptyList = false;
    QMap<int, QString> m_failures; // the report's lines, by position in the list
    QString m_failureReport;
    int m_position = 0;
    int m_endPosition = 0;
    bool journalStopped() const { return m_stoppedAfter >= 0; }

    bool m_entryRead = false;
    bool m_requestUnderWay = false;
    QString m_entry;
    QString m_reason;
    SendJournal* m_journal = nullptr;
    bool m_goingOn = false;
    QHash<QString, int> m_reached; // numbers of the journal's send that are not sent again, with their entries
    int m_stoppedAfter = -1; // the entries dealt with when the journal could no longer be written

    RequestPool* m_pool;
    bool m_atProviderPace = false;
    bool m_handedOver = false; // the current entry went to the pool; its outcome comes later
    bool m_waitingForRoom = false;
    bool m_waitingForLastOutcome = false;
    QHash<int, QString> m_inPool; // entries handed over without an outcome yet, by position
    int m_settled = 0; // entries dealt with at the provider's pace
    QElapsedTimer m_captionShown;
};
