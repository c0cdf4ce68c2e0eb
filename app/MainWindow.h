// SPDX-License-Identifier: MIT
#pragma once

#include "ui/PointerFeedback.h"
#include "ui/Shell.h"

#include <QPointer>
#include <QWidget>

class AccountValues;
class BusyState;
class CaptionProgressBar;
class AccountWindow;
class ListItems;
class MessageField;
class NumberPanel;
class QGroupBox;
class QLabel;
class QPushButton;
class RequestBatch;
class SendController;

// The main window as a frame: the number panel, the message with its counters, the send
// button and the progress bar, and the way into the account settings window.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // batch: the program's requests; values: the account values that the account window edits.
    MainWindow(RequestBatch& batch, AccountValues& values, QWidget* parent = nullptr);
    ~MainWindow() override;

    NumberPanel* numbers() const { return m_numbers; }
    // The list's operations by 1-based position.
    ListItems& items();
    // The account settings window while it is loaded, or nullptr.
    AccountWindow* accountWindow() const;

    Pointer pointer() const { return m_pointer->pointer(); }
    // Whether a send or an import is under way.
    BusyState& busyState() { return *m_busy; }

    // Brings the program in front of the user: the account window when it stands in for this
    // one, otherwise this window, out of the taskbar if it was minimised.
    void comeToFront();

    // Ends the program as closing this window does, without a question: the system ends it (a
    // signal, the end of the session) and nobody may be there to answer. A list that cannot be
    // saved is reported on the standard error only.
    void endProgramUnattended();

    // Opens the delivery check of the messages the provider accepted (number and message SID).
    void checkDelivery(const QList<QPair<QString, QString>>& accepted);

Q_SIGNALS:
    // The window has closed: the program ends (every request already has).
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // What the buttons do.
    void openAccountSettings();
    void sendMessage();
    void buildControls();
    void load();
    void showCharactersLeft();
    void showSendCost();
    // Stores the list; false when it cannot be stored and the user would rather not close.
    bool mayClose();
    // The end of the program, once: every window goes, the running curl with them.
    void endProgram();

    QPushButton* accountButton;
    QGroupBox* messageFrame;
    MessageField* messageEdit;
    QLabel* charactersLeftLabel;
    QLabel* sendCostLabel; // how many SMS segments the message takes, and the whole send
    QPushButton* sendButton;
    CaptionProgressBar* progressBar;

    RequestBatch& m_batch;
    AccountValues& m_values;
    BusyState* m_busy;
    PointerFeedback* m_pointer;
    NumberPanel* m_numbers = nullptr;
    QPointer<AccountWindow> m_account;
    bool m_ended = false;
    SendController* m_send = nullptr;
};
