// The main window's side of the send run: the send button and the characters-left counter.

#include "Form1.h"

#include "CaptionProgressBar.h"
#include "Dialogs.h"
#include "MessageField.h"
#include "NumberListModel.h"
#include "SendRun.h"
#include "SmsSegments.h"

#include <QApplication>
#include <QLabel>

namespace {

class MainWindowRun final : public SendRunWindow
{
public:
    explicit MainWindowRun(Form1& window)
        : m_window(window)
    {
    }

    int entryCount() const override { return m_window.items().Count(); }
    QString entryText(int position) const override { return m_window.items().Text(position); }
    QString messageText() const override { return m_window.Text5->message(); }
    void setProgressValue(double percent) override { m_window.ProgressBar1->setValue(qRound(percent)); }
    void setProgressCaption(const QString& caption) override { m_window.ProgressBar1->setCaption(caption); }
    void setBusy(bool busy) override { m_window.setPointer(busy ? Pointer::Busy : Pointer::Default); }
    void showMessage(const QString& text) override { Dialogs::message(&m_window, text); }

private:
    Form1& m_window;
};

} // namespace

void Form1::PushButton17_Click()
{
    MainWindowRun run(*this);
    // A second press while a batch runs starts nothing; the beep says the press was not taken.
    if (!SendRun(run))
        QApplication::beep();
}

void Form1::Text5_Change()
{
    const QString message = Text5->message();
    lblLabels5->setText(QString::number(MessageField::MaxLength - message.size()) + QStringLiteral(" Characters Left"));
    lblSegments->setText(SegmentLabel(EstimateSegments(message)));
}
