// SPDX-License-Identifier: MIT
#pragma once

// The send run: the message to every number of the list, one request each, then one report.

#include "engine/BatchOperation.h"
#include "engine/SendJournal.h"
#include "engine/SendRunHost.h"

#include <QString>
#include <QStringList>

class AccountSource;
class RequestBatch;

// One press of "Send Message", step by step on the event loop. The window must outlive the run
// (make the run its child); closing the program stops it where it is.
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
        NextEntry,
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

    const AccountSource& m_account;
    SendRunHost& m_window;
    bool m_emptyList = false;
    QString m_failures;
    int m_position = 0;
    int m_endPosition = 0;
    bool journalStopped() const { return m_stoppedAfter >= 0; }

    bool m_entryRead = false;
    bool m_requestUnderWay = false;
    QString m_entry;
    QString m_reason;
    SendJournal* m_journal = nullptr;
    bool m_goingOn = false;
    QStringList m_reached; // numbers of the journal's send that are not sent again, one per entry
    int m_stoppedAfter = -1; // the entries dealt with when the journal could no longer be written
};
