// The main window's side of the send run: the send button and the characters-left counter.

#include "Form1.h"

#include "AccountValues.h"
#include "BusyState.h"
#include "CaptionProgressBar.h"
#include "Dialogs.h"
#include "MessageField.h"
#include "NumberListModel.h"
#include "RequestBatch.h"
#include "SendRun.h"
#include "SmsSegments.h"

#include <QApplication>
#include <QLabel>

namespace {

class MainWindowRun final : public SendRunWindow
{
public:
    MainWindowRun(Form1& window, BusyState& busy)
        : m_window(window)
        , m_busy(busy)
    {
    }

    int entryCount() const override { return m_window.items().Count(); }
    QString entryText(int position) const override { return m_window.items().Text(position); }
    QString messageText() const override { return m_window.Text5->message(); }
    void setProgressValue(double percent) override { m_window.ProgressBar1->setValue(qRound(percent)); }
    void setProgressCaption(const QString& caption) override { m_window.ProgressBar1->setCaption(caption); }
    void setBusy(bool busy) override { m_busy.setBusy(BusyState::Work::Sending, busy); }
    void showMessage(const QString& text) override { Dialogs::message(&m_window, text); }

private:
    Form1& m_window;
    BusyState& m_busy;
};

} // namespace

void Form1::PushButton17_Click()
{
    if (!m_runWindow)
        m_runWindow = std::make_unique<MainWindowRun>(*this, *m_busy);
    // The run is this window's child: it cannot outlive what it shows its progress in.
    auto* run = new SendRun(m_batch, m_values, *m_runWindow, this);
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
    lblLabels5->setText(QString::number(MessageField::MaxLength - message.size()) + QStringLiteral(" Characters Left"));
    showSendCost();
}

void Form1::showSendCost()
{
    lblSegments->setText(SendCostLabel(EstimateSegments(Text5->message()), items().Count()));
}
