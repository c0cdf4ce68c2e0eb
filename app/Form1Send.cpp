// SPDX-License-Identifier: MIT
// The main window's side of the send run: the send button and the characters-left counter.

#include "Form1.h"

#include "AccountValues.h"
#include "BusyState.h"
#include "CaptionProgressBar.h"
#include "Dialogs.h"
#include "MessageField.h"
#include "NumberListModel.h"
#include "RequestBatch.h"
#include "SendJournal.h"
#include "SendRun.h"
#include "SmsSegments.h"

#include <QApplication>
#include <QLabel>
#include <QStandardPaths>

namespace {

class MainWindowRun final : public SendRunWindow
{
public:
    MainWindowRun(Form1& window, BusyState& busy, const SendJournal& journal)
        : m_window(window)
        , m_busy(busy)
        , m_journal(journal)
    {
    }

    int entryCount() const override { return m_window.items().Count(); }
    QString entryText(int position) const override { return m_window.items().Text(position); }
    QString messageText() const override { return m_window.Text5->message(); }
    void setProgressValue(double percent) override { m_window.ProgressBar1->setValue(qRound(percent)); }
    void setProgressCaption(const QString& caption) override { m_window.ProgressBar1->setCaption(caption); }
    void setBusy(bool busy) override { m_busy.setBusy(BusyState::Work::Sending, busy); }
    void showMessage(const QString& text) override { Dialogs::message(&m_window, text); }
    void showReport(const QString& text) override
    {
        // The provider queued the accepted messages; whether the phones got them can be asked.
        const QList<QPair<QString, QString>> accepted = m_journal.accepted();
        if (accepted.isEmpty()) {
            Dialogs::message(&m_window, text);
            return;
        }
        if (Dialogs::message(&m_window, text, MessageButtons::OkCheckDelivery) != DialogAnswer::CheckDelivery)
            return;
        // Once this send has given its batch back: the check's requests are a batch of their own.
        QMetaObject::invokeMethod(
            &m_window, [window = &m_window, accepted] { window->checkDelivery(accepted); }, Qt::QueuedConnection);
    }

private:
    Form1& m_window;
    BusyState& m_busy;
    const SendJournal& m_journal;
};

QString JournalPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/send-journal.jsonl");
}

} // namespace

void Form1::PushButton17_Click()
{
    if (!m_journal)
        m_journal = std::make_unique<SendJournal>(JournalPath());
    if (!m_runWindow)
        m_runWindow = std::make_unique<MainWindowRun>(*this, *m_busy, *m_journal);
    // A send of this very message that stopped half-way may go on where it stopped.
    bool resume = false;
    const std::optional<SendJournal::Unfinished> unfinished = m_journal->unfinished();
    if (!m_batch.running() && unfinished && unfinished->message == Text5->message()) {
        const DialogAnswer answer = Dialogs::message(this,
            tr("The last send of this message stopped after %1 of %2 numbers. Send it only to the numbers it has not "
               "reached?")
                .arg(QString::number(unfinished->reached), QString::number(unfinished->total)),
            MessageButtons::YesNoCancel);
        if (answer == DialogAnswer::Cancel)
            return;
        resume = answer == DialogAnswer::Yes;
    }
    // The run is this window's child: it cannot outlive what it shows its progress in.
    auto* run = new SendRun(m_batch, m_values, *m_runWindow, this);
    run->keepJournal(*m_journal, resume ? &*unfinished : nullptr);
    connect(run, &SendRun::finished, run, &QObject::deleteLater);
    // A second press while a batch runs starts nothing; the beep says the press was not taken.
    if (!run->start()) {
        delete run;
        QApplication::beep();
    }
}

void Form1::Text5_Change()
{
    const QString message = Text5->message();
    lblLabels5->setText(tr("%n Characters Left", nullptr, int(MessageField::MaxLength - message.size())));
    showSendCost();
}

void Form1::showSendCost()
{
    lblSegments->setText(SendCostLabel(EstimateSegments(Text5->message()), items().Count()));
}
