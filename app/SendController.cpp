// SPDX-License-Identifier: MIT
#include "app/SendController.h"

#include "app/MessageField.h"
#include "engine/RequestBatch.h"
#include "engine/SendJournal.h"
#include "engine/SendRun.h"
#include "numbers/ListItems.h"
#include "numbers/NumberListModel.h"
#include "ui/BusyState.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QStandardPaths>

namespace {

QString JournalPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/send-journal.jsonl");
}

} // namespace

SendController::SendController(RequestBatch& batch, const AccountSource& account, ListItems& items,
    const MessageField& message, BusyState& busy, QWidget* window)
    : QObject(window)
    , m_batch(batch)
    , m_account(account)
    , m_items(items)
    , m_message(message)
    , m_busy(busy)
    , m_window(window)
{
}

SendController::~SendController() = default;

void SendController::sendMessage()
{
    if (!m_journal)
        m_journal = std::make_unique<SendJournal>(JournalPath());
    // A send of this very message that stopped half-way may go on where it stopped.
    bool resume = false;
    const std::optional<SendJournal::Unfinished> unfinished = m_journal->unfinished();
    if (!m_batch.running() && unfinished && unfinished->message == m_message.message()) {
        const DialogAnswer answer = Dialogs::message(m_window,
            tr("The last send of this message stopped after %1 of %2 numbers. Send it only to the numbers it has not "
               "reached?")
                .arg(QString::number(unfinished->reached), QString::number(unfinished->total)),
            MessageButtons::YesNoCancel);
        if (answer == DialogAnswer::Cancel)
            return;
        resume = answer == DialogAnswer::Yes;
    }
    // The run is a child of this controller, and so of the window: it cannot outlive what it
    // shows its progress in.
    auto* run = new SendRun(m_batch, m_account, *this, this);
    run->keepJournal(*m_journal, resume ? &*unfinished : nullptr);
    connect(run, &SendRun::finished, run, &QObject::deleteLater);
    // A second press while a batch runs starts nothing; the beep says the press was not taken.
    if (!run->start()) {
        delete run;
        QApplication::beep();
    }
}

int SendController::entryCount() const
{
    return m_items.count();
}

QString SendController::entryText(int position) const
{
    return m_items.text(position);
}

QString SendController::messageText() const
{
    return m_message.message();
}

void SendController::setBusy(bool busy)
{
    m_busy.setBusy(BusyState::Work::Sending, busy);
}

void SendController::showMessage(const QString& text)
{
    Dialogs::message(m_window, text);
}

void SendController::showReport(const QString& text)
{
    // The provider queued the accepted messages; whether the phones got them can be asked.
    const QList<QPair<QString, QString>> accepted = m_journal->acceptedSoFar();
    if (accepted.isEmpty()) {
        Dialogs::message(m_window, text);
        return;
    }
    if (Dialogs::message(m_window, text, MessageButtons::OkCheckDelivery) == DialogAnswer::CheckDelivery)
        QMetaObject::invokeMethod(
            this, [this, accepted] { Q_EMIT deliveryCheckWanted(accepted); }, Qt::QueuedConnection);
}
