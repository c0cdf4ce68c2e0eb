// SPDX-License-Identifier: MIT
#include "engine/SendRun.h"

#include "engine/AccountSource.h"
#include "engine/Pacing.h"
#include "engine/PhoneNumbers.h"
#include "engine/ProviderRequest.h"
#include "engine/Reasons.h"
#include "engine/ReportLocations.h"
#include "engine/RequestBatch.h"
#include "engine/RequestPool.h"
#include "engine/SendJournal.h"
#include "engine/SenderIds.h"
#include "engine/StepSequence.h"
#include "engine/Texts.h"

#include <algorithm>
#include <utility>

namespace {
constexpr qint64 FastCaptionIntervalMs = 50;
} // namespace

SendRun::SendRun(RequestBatch& batch, const AccountSource& account, SendRunHost& window, QObject* parent)
    : BatchOperation(batch, account, ReportLocation::SendMessage, parent)
    , m_account(account)
    , m_window(window)
    , m_pool(new RequestPool(batch, account, RequestPool::Purpose::Send, this))
{
    StepSequence& steps = *m_steps;
    steps.step(Step::CountEntries, 100, [this] { m_emptyList = m_window.entryCount() == 0; });
    steps.step(Step::TellNoNumbers, 146, [this] {
        if (m_emptyList) {
            m_steps->skipToEnd(); // nothing else happens
            m_window.showMessage(tr("No phone numbers."));
        }
    });
    steps.step(Step::CheckSender, 100, [this] {
        const SenderKind sender = ClassifySender(TrimSpaces(m_account.sendingNumber()));
        m_atProviderPace = sender == SenderKind::MessagingService;
        if (sender == SenderKind::Invalid) {
            m_steps->skipToEnd(); // not one number gets a message from a sender the provider would refuse
            m_window.showMessage(TranslatedReason(InvalidSender));
        }
    });
    steps.step(Step::ClearFailures, 102, [this] { m_failures.clear(); });
    steps.step(Step::PrepareFolder, 104, [this] { m_batch.prepareWorkingFolder(); });
    steps.step(Step::BeginPool, 104, [this] {
        m_settled = 0;
        m_captionShown.invalidate();
        m_inPool.clear();
        if (m_atProviderPace)
            m_pool->begin(m_window.messageText());
    });
    steps.step(Step::FirstEntry, 106, [this] {
        m_endPosition = m_window.entryCount();
        m_position = 1;
    });
    steps.step(Step::BeginJournal, 106, [this] {
        if (!m_journal)
            return;
        bool recorded = false;
        if (m_goingOn) {
            recorded = m_journal->resume();
        } else {
            QStringList entries;
            for (int position = 1; position <= m_endPosition; ++position)
                entries.append(m_window.entryText(position));
            recorded = m_journal->begin(m_window.messageText(), entries);
        }
        if (!recorded) { // a send that could not be gone on with after a stop sends nothing at all
            m_batch.removeWorkingFolder();
            m_steps->skipToEnd();
            m_window.showMessage(
                tr("Nothing was sent: the send could not be recorded (%1).").arg(m_journal->failure()));
        }
    });
    steps.step(Step::ReadEntry, 108, [this] {
        m_entryRead = false;
        m_entry = m_window.entryText(m_position);
        m_entryRead = true;
    });
    steps.step(Step::PassOverReached, 110, [this] {
        // Never an entry that could not be read, nor the previous one again; nor, going on with
        // a send that stopped, one that it had reached.
        bool passOver = !m_entryRead;
        if (m_entryRead) {
            const auto reached = m_reached.find(JournalNumber(m_entry));
            passOver = reached != m_reached.end();
            if (passOver && --*reached == 0)
                m_reached.erase(reached);
        }
        if (passOver) {
            ++m_settled;
            m_steps->jumpTo(Step::WaitForRoom);
        } else if (!m_atProviderPace) {
            m_batch.progress().setValue(qRound(double(m_position) / m_window.entryCount() * 100));
        }
    });
    steps.step(Step::ShowNumber, 112, [this] {
        // At the provider's pace a thousand numbers a second would go by: the caption is drawn
        // only as often as a person can read it, and always for the last number.
        if (m_atProviderPace && m_captionShown.isValid() && m_captionShown.elapsed() < FastCaptionIntervalMs
            && m_position < m_endPosition)
            return;
        m_captionShown.start();
        m_batch.progress().setCaption(tr("Processing: %1").arg(m_entry));
    });
    steps.yieldStep(Step::LetWindowDraw, 114);
    steps.step(Step::ShowBusy, 116, [this] { m_window.setBusy(true); });
    steps.waitingStep(Step::Request, 118, [this] {
        m_outcome = RequestOutcome::notSent(CouldNotConnect); // what a request that cannot be made ends as
        if (ContainsLetter(m_entry)) { // its digits alone would be another number
            m_outcome = RequestOutcome::notSent(LettersNotSent);
            m_steps->resume();
            return;
        }
        const QString recipient = NormalizeNumber(TrimSpaces(m_entry));
        if (m_atProviderPace) { // journaled with its run; its outcome comes whenever the provider answers
            m_inPool.insert(m_position, m_entry);
            m_handedOver = true;
            m_pool->add(m_position, recipient);
            m_steps->resume();
            return;
        }
        // On disk before the request: a kill from here on never sends it again. A request that
        // cannot be recorded is not made.
        if (m_journal && !m_journal->sending(m_entry)) {
            m_stoppedAfter = m_position - 1;
            m_steps->resume();
            return;
        }
        m_requestUnderWay = true;
        m_request->start(recipient, m_window.messageText());
    });
    steps.step(Step::TakeReason, 120, [this] {
        if (std::exchange(m_handedOver, false)) {
            m_steps->jumpTo(Step::WaitForRoom);
            return;
        }
        if (m_atProviderPace) {
            ++m_settled;
            showSettled();
        }
        m_requestUnderWay = false;
        m_reason = journalStopped() ? QString() : m_outcome.failureReason(); // stopped: nothing was sent
    });
    steps.step(Step::NoteFailure, 124, [this] { noteFailure(m_position, m_entry, m_reason); });
    steps.step(Step::Record, 124, [this] {
        if (m_journal && !journalStopped() && !m_journal->record(m_entry, m_outcome))
            m_stoppedAfter = m_position;
    });
    // A send that can no longer be recorded stops before its next request.
    steps.waitingStep(Step::Pause, 126, [this] {
        m_steps->pauseSeconds(journalStopped() || m_atProviderPace ? 0 : RandomPauseSeconds(m_batch.pacing()));
    });
    steps.yieldStep(Step::LetWindowDrawAfterPause, 128);
    // At the provider's pace the next number waits only for room in the pool.
    steps.waitingStep(Step::WaitForRoom, 128, [this] {
        m_waitingForRoom = m_atProviderPace && !journalStopped() && !m_pool->hasRoom();
        if (!m_waitingForRoom)
            m_steps->resume();
    });
    steps.step(Step::NextEntry, 130, [this] {
        if (!journalStopped() && ++m_position <= m_endPosition)
            m_steps->jumpTo(Step::ReadEntry);
    });
    steps.waitingStep(Step::WaitForHandedOver, 130, [this] {
        m_waitingForLastOutcome = m_atProviderPace;
        if (m_atProviderPace)
            m_pool->closeIntake();
        else
            m_steps->resume();
    });
    steps.step(Step::RemoveFolder, 132, [this] { m_batch.removeWorkingFolder(); });
    steps.step(Step::FinishJournal, 132, [this] {
        if (m_journal && !journalStopped())
            m_journal->finish();
    });
    steps.step(Step::ShowIdle, 134, [this] { m_window.setBusy(false); });
    steps.step(Step::ResetProgress, 136, [this] { m_batch.progress().setValue(0); });
    steps.step(Step::ResetCaption, 138, [this] { m_batch.progress().setCaption(Progress::idleCaption()); });
    steps.step(Step::HeadFailures, 140, [this] {
        m_failureReport.clear();
        for (const QString& line : std::as_const(m_failures))
            m_failureReport += line;
        if (!TrimSpaces(m_failureReport).isEmpty())
            m_failureReport = QStringLiteral("\r\n") + tr("Message was not sent to the following:") + m_failureReport;
    });
    steps.step(Step::Report, 144, [this] {
        const QString head = journalStopped()
            ? tr("The send stopped after %1 of %2 numbers: it could not be recorded (%3).")
                  .arg(QString::number(m_stoppedAfter), QString::number(m_endPosition), m_journal->failure())
            : tr("Done.");
        m_window.showReport(head + u'\r' + m_failureReport);
    });
    m_pool->setBeforeRun([this](const QList<int>& positions) { return journalBeforeRun(positions); });
    connect(m_pool, &RequestPool::ended, this, &SendRun::takeOutcome);
    // Not taken: offered again if the send stops before the pool asks once more.
    connect(m_pool, &RequestPool::notTaken, this, [this](int position) {
        if (m_journal && !journalStopped())
            m_journal->record(m_inPool.value(position), RequestOutcome::notSent(CouldNotConnect),
                SendJournal::Sync::WithNextRequests);
    });
    connect(m_pool, &RequestPool::roomMade, this, [this] {
        if (std::exchange(m_waitingForRoom, false))
            m_steps->resume();
    });
    connect(m_pool, &RequestPool::drained, this, [this] {
        if (std::exchange(m_waitingForLastOutcome, false))
            m_steps->resume();
    });
    // The program ending in the middle of a request: whatever became of it, it may have gone. (The
    // pool's requests end through the pool, each as far as curl got with it.)
    connect(&batch, &RequestBatch::shuttingDown, this, [this] {
        if (m_journal && std::exchange(m_requestUnderWay, false))
            m_journal->record(m_entry, RequestOutcome::mayHaveBeenSent());
    });
}

void SendRun::noteFailure(int position, const QString& entry, const QString& reason)
{
    if (!reason.isEmpty())
        m_failures.insert(
            position, QStringLiteral("\r\n") + ReportPart(entry) + QStringLiteral(", ") + ReportPart(reason));
}

bool SendRun::journalBeforeRun(const QList<int>& positions)
{
    if (!m_journal)
        return true;
    QStringList entries;
    for (const int position : positions)
        entries.append(m_inPool.value(position));
    if (!journalStopped() && m_journal->sending(entries))
        return true;
    // None of these is sent: the send stops where the first of them stands.
    if (!journalStopped())
        m_stoppedAfter = *std::min_element(positions.begin(), positions.end()) - 1;
    for (const int position : positions)
        m_inPool.remove(position);
    return false;
}

void SendRun::takeOutcome(int position, const RequestOutcome& outcome)
{
    const QString entry = m_inPool.take(position);
    noteFailure(position, entry, outcome.failureReason());
    if (m_journal && !journalStopped() && !m_journal->record(entry, outcome, SendJournal::Sync::WithNextRequests)) {
        m_stoppedAfter = m_settled;
        m_pool->stopLaunching();
    }
    ++m_settled;
    showSettled();
}

void SendRun::showSettled()
{
    if (m_endPosition > 0)
        m_batch.progress().setValue(qRound(double(m_settled) / m_endPosition * 100));
}

void SendRun::keepJournal(SendJournal& journal, const SendJournal::Unfinished* goingOn)
{
    m_journal = &journal;
    m_goingOn = goingOn != nullptr;
    m_reached.clear();
    if (goingOn) {
        for (const QString& number : goingOn->reachedNumbers)
            ++m_reached[number];
    }
}
