// SPDX-License-Identifier: MIT
#pragma once

#include "PointerFeedback.h"
#include "Shell.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class AccountValues;
class BusyState;
class CaptionProgressBar;
class Form2;
class ListItems;
class MessageField;
class NumberPanel;
class QGroupBox;
class QLabel;
class QPushButton;
class RequestBatch;
class SendJournal;
class SendRunWindow;

// The main window as a frame: the number panel, the message with its counters, the send
// button and the progress bar, and the way into the account settings window.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    // batch: the program's requests; values: the account values that the account window edits.
    Form1(RequestBatch& batch, AccountValues& values, QWidget* parent = nullptr);
    ~Form1() override;

    NumberPanel* numbers() const { return m_numbers; }
    // The list's operations by 1-based position.
    ListItems& items();
    // The account settings window while it is loaded, or nullptr.
    Form2* accountWindow() const;

    Pointer pointer() const { return m_pointer->pointer(); }
    bool isBusy() const;
    // Whether a send or an import is under way.
    BusyState& busyState() { return *m_busy; }

    // Controls, named as everywhere in the program.
    QPushButton* PushButton9;
    QGroupBox* Frame2;
    MessageField* Text5;
    QLabel* lblLabels5;
    QLabel* lblSegments; // how many SMS segments the message takes, and the whole send
    QPushButton* PushButton17;
    CaptionProgressBar* ProgressBar1;

    // Brings the program in front of the user: the account window when it stands in for this
    // one, otherwise this window, out of the taskbar if it was minimised.
    void comeToFront();

    // Ends the program as closing this window does, without a question: the system ends it (a
    // signal, the end of the session) and nobody may be there to answer. A list that cannot be
    // saved is reported on the standard error only.
    void unloadUnattended();

    // Opens the delivery check of the messages the provider accepted (number and message SID).
    void checkDelivery(const QList<QPair<QString, QString>>& accepted);

    // Handlers.
    void PushButton9_Click();
    void PushButton17_Click();
    void Text5_Change();

Q_SIGNALS:
    // The window has closed: the program ends (every request already has).
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void showSendCost();
    void applySkin();
    // Stores the list; false when it cannot be stored and the user would rather not close.
    bool Form_QueryUnload();
    // The end of the program, once: every window goes, the running curl with them.
    void Form_Unload();

    RequestBatch& m_batch;
    AccountValues& m_values;
    BusyState* m_busy;
    PointerFeedback* m_pointer;
    NumberPanel* m_numbers = nullptr;
    QPointer<Form2> m_account;
    bool m_unloaded = false;
    std::unique_ptr<SendJournal> m_journal;
    std::unique_ptr<SendRunWindow> m_runWindow;
};
