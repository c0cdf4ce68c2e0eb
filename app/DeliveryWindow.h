// SPDX-License-Identifier: MIT
#pragma once

#include "engine/DeliveryCheck.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class AccountSource;
class QLabel;
class QPushButton;
class QTreeWidget;
class RequestBatch;

// Which phones actually got the message: one row per number the provider accepted, with its
// status, error code and message as the provider's answers come in, a summary, "Check Again"
// (statuses move on for minutes) and "Copy" of the whole table.
class DeliveryWindow : public QWidget
{
    Q_OBJECT

public:
    DeliveryWindow(RequestBatch& batch, const AccountSource& account, const QList<QPair<QString, QString>>& accepted,
        QWidget* parent = nullptr);

    // Asks for every message again; a press while a batch of requests is under way beeps.
    void checkAgain();
    // The table as text, a row a line, the columns separated by tabs, on the clipboard.
    void copy();

    QTreeWidget* table() const { return m_table; }
    QLabel* summary() const { return m_summary; }
    QPushButton* checkAgainButton() const { return m_checkAgain; }
    QPushButton* copyButton() const { return m_copy; }

private:
    void showState(int row, const MessageState& state);
    void summarise();

    RequestBatch& m_batch;
    const AccountSource& m_account;
    QList<QPair<QString, QString>> m_accepted;
    QTreeWidget* m_table;
    QLabel* m_summary;
    QPushButton* m_checkAgain;
    QPushButton* m_copy;
    QPointer<DeliveryCheck> m_check;
    QList<std::optional<MessageState::Stage>> m_stages; // each row's, once the provider said it
    std::array<int, 4> m_counts {}; // rows in each stage
    bool m_toldLiveCredentials = false;
};
