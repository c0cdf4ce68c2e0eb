// SPDX-License-Identifier: MIT
#include "app/DeliveryWindow.h"

#include "engine/DeliveryCheck.h"
#include "engine/Texts.h"
#include "ui/Dialogs.h"
#include "ui/EnterPressesButtons.h"
#include "ui/Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// copy walks the columns from Number to ErrorMessage, so ErrorMessage must stay last and this
// order must match Headers.
enum Column { Number, Status, ErrorCode, ErrorMessage };

QStringList Headers()
{
    return { DeliveryWindow::tr("Number"), DeliveryWindow::tr("Status"), DeliveryWindow::tr("Error Code"),
        DeliveryWindow::tr("Message") };
}
} // namespace

// There is one row for each accepted (number, sid) pair, in the same order; m_stages has the same
// size, so one row index ties a table row to its stage.
DeliveryWindow::DeliveryWindow(
    RequestBatch& batch, const AccountSource& account, const QList<QPair<QString, QString>>& accepted, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_batch(batch)
    , m_account(account)
    , m_accepted(accepted)
    , m_table(new QTreeWidget(this))
    , m_summary(new QLabel(this))
    , m_checkAgain(new QPushButton(tr("Check Again"), this))
    , m_copy(new QPushButton(tr("Copy"), this))
    , m_stages(accepted.size())
{
    setObjectName(QStringLiteral("DeliveryWindow"));
    m_table->setObjectName(QStringLiteral("deliveryTable"));
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_checkAgain->setObjectName(QStringLiteral("checkAgainButton"));
    m_copy->setObjectName(QStringLiteral("copyButton"));
    // Closing deletes the window, and with it any check still running, since the check is its
    // child.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Delivery"));
    setWindowIcon(ProgramIcon());
    resize(640, 420);
    m_table->setHeaderLabels(Headers());
    m_table->setRootIsDecorated(false);
    m_table->setUniformRowHeights(true);
    // Only the number is shown; the sid goes to the check through m_accepted.
    for (const auto& [number, sid] : m_accepted)
        m_table->addTopLevelItem(new QTreeWidgetItem(QStringList { number }));
    // The message column takes whatever width the other columns leave.
    m_table->header()->setSectionResizeMode(ErrorMessage, QHeaderView::Stretch);
    for (QPushButton* button : { m_checkAgain, m_copy })
        button->setFont(ButtonFont());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_checkAgain);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    connect(m_checkAgain, &QPushButton::clicked, this, &DeliveryWindow::checkAgain);
    connect(m_copy, &QPushButton::clicked, this, &DeliveryWindow::copy);
    new EnterPressesButtons(this);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    // The summary is filled in before the first check, so its all-zero counts show at once.
    summarise();
    checkAgain();
}

void DeliveryWindow::checkAgain()
{
    // While a check is still running, another press only beeps.
    if (m_check) {
        QApplication::beep();
        return;
    }
    auto* check = new DeliveryCheck(m_batch, m_account, m_accepted, this);
    connect(check, &DeliveryCheck::checked, this, &DeliveryWindow::showState);
    // A check deletes itself once it has finished.
    connect(check, &DeliveryCheck::finished, check, &QObject::deleteLater);
    connect(check, &DeliveryCheck::liveCredentialsNeeded, this, [this] {
        // std::exchange returns the old flag, so this message appears once per window, even across
        // later Check Again presses.
        if (!std::exchange(m_toldLiveCredentials, true))
            Dialogs::message(this, tr("Delivery can only be checked with live credentials."));
    });
    connect(check, &DeliveryCheck::notStarted, this, [this](const QString& text) { Dialogs::message(this, text); });
    if (!check->start()) { // a send or an account test runs: its requests come first
        // A check that never started is deleted here.
        delete check;
        QApplication::beep();
        return;
    }
    m_check = check;
}

void DeliveryWindow::showState(int row, const MessageState& state)
{
    // row indexes both the table and m_stages.
    QTreeWidgetItem* item = m_table->topLevelItem(row);
    if (state.notChecked.isEmpty()) {
        item->setText(Status, state.status);
        item->setText(ErrorCode, state.errorCode);
        item->setText(ErrorMessage, state.errorMessage);
    } else { // what the provider said before still stands; only this lookup failed
        // After a failed lookup, only a row that has never had a status takes the one from this
        // answer.
        if (item->text(Status).isEmpty())
            item->setText(Status, state.status);
        item->setText(ErrorMessage, tr("Not checked: %1").arg(state.notChecked));
    }
    // The counts follow each answer, rather than being counted anew over every row each time.
    std::optional<MessageState::Stage>& known = m_stages[row];
    // Example: a row moves from OnTheWay to Delivered; OnTheWay drops by 1 and Delivered rises by
    // 1, so the counts always add up to the rows answered.
    if (known)
        --m_counts[int(*known)];
    known = state.stage();
    ++m_counts[int(*known)];
    summarise();
}

void DeliveryWindow::summarise()
{
    // Counts are written with the text locale's digits and grouping.
    const QLocale locale = TextLocale();
    QString summary = tr("Delivered: %1, on the way: %2, not delivered: %3")
                          .arg(locale.toString(m_counts[int(MessageState::Stage::Delivered)]),
                              locale.toString(m_counts[int(MessageState::Stage::OnTheWay)]),
                              locale.toString(m_counts[int(MessageState::Stage::NotDelivered)]));
    // The not-checked part appears only when its count is not zero.
    if (const int notChecked = m_counts[int(MessageState::Stage::NotChecked)])
        summary += tr(", not checked: %1").arg(locale.toString(notChecked));
    m_summary->setText(summary);
}

void DeliveryWindow::copy()
{
    // The clipboard gets a header line, one tab-separated line per row, then the summary, and ends
    // with a newline.
    QStringList lines { Headers().join(u'\t') };
    for (int row = 0; row < m_table->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = m_table->topLevelItem(row);
        QStringList cells;
        for (int column = Number; column <= ErrorMessage; ++column)
            cells.append(item->text(column));
        lines.append(cells.join(u'\t'));
    }
    lines.append(m_summary->text());
    QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}
