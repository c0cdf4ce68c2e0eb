// SPDX-License-Identifier: MIT
#pragma once

// "Test Account Settings": one real message from the sending number to the user's own number,
// step by step on the event loop. It belongs to no window: the account window may close in the
// middle, and the result then shows over the main window.

#include "engine/BatchOperation.h"

#include <QPointer>
#include <QString>

class AccountValues;
class PointerFeedback;
class QWidget;
class RequestBatch;

class AccountTest : public BatchOperation
{
    Q_OBJECT

public:
    enum class Step {
        CheckSender,
        PrepareFolder,
        Request,
        RemoveFolder,
        TakeReason,
        TellFailure,
        TellSuccess,
        ShowDefaultPointer,
    };

    // window: the account window and its pointer, while they last; mainWindow: where the
    // result shows when the account window is gone or hidden.
    AccountTest(RequestBatch& batch, const AccountValues& values, QWidget* window, PointerFeedback* pointer,
        QWidget* mainWindow);

    // Starts the test and returns at once; false, doing nothing, when another batch of requests
    // is under way.
    bool start();

private:
    void tellNothingSent(const QString& text) override;
    QWidget* boxParent() const;

    const AccountValues& m_values;
    QPointer<QWidget> m_window;
    QPointer<PointerFeedback> m_pointer;
    QPointer<QWidget> m_mainWindow;
    QString m_reason;
};
