// SPDX-License-Identifier: MIT
// The number panel's ways of putting numbers into the list and taking them out again.

#include "NumberPanel.h"

#include "BusyState.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "ListFile.h"
#include "ListImport.h"
#include "Main.h"
#include "NumberListModel.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTreeView>

void NumberPanel::PushButton6_Click()
{
    ErrorTrap trap(QStringLiteral("Form1.PushButton6_Click"));
    QString answer;
    trap.step(100, [&] { answer = Dialogs::input(this, tr("Enter phone number or numbers (use commas): ")); });
    if (answer.isEmpty())
        return;
    int tooLong = 0;
    int beyondLimit = 0;
    trap.step(104, [&] {
        QStringList numbers;
        for (const QString& piece : answer.split(u',')) {
            if (piece.size() > MaxEntryLength)
                ++tooLong;
            else
                numbers.append(TrimSpaces(piece));
        }
        beyondLimit = m_items->AddWithinLimit(numbers);
    });
    const QString notAdded = NotAddedReport(tooLong, beyondLimit);
    if (!notAdded.isEmpty())
        trap.step(106, [&] { Dialogs::message(this, notAdded); });
}

void NumberPanel::PushButton8_Click()
{
    ErrorTrap trap(QStringLiteral("Form1.PushButton8_Click"));
    trap.step(100, [this] {
        if (m_items->AddWithinLimit({ QStringLiteral("+15005550006") }) > 0)
            Dialogs::message(this, NotAddedReport(0, 1));
    });
}

void NumberPanel::PushButton1_Click()
{
    ErrorTrap trap(QStringLiteral("Form1.PushButton1_Click"));
    trap.step(100, [this] {
        if (!m_busy.isBusy())
            m_items->Clear();
    });
}

void NumberPanel::RemoveSelectedNumber()
{
    // Refused while a send or an import runs; with nothing selected there is nothing to remove.
    const int position = selectedItemIndex();
    if (m_busy.isBusy() || m_items->Count() == 0 || position == 0)
        return;
    m_items->Remove(position);
    // The next number takes the removed one's place in the selection, so Delete can go on.
    const int next = std::min(position, m_items->Count());
    if (next > 0) {
        const QModelIndex index = ListView1->model()->index(next - 1, 0);
        ListView1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
}

void NumberPanel::PushButton3_Click()
{
    ErrorTrap trap(QStringLiteral("Form1.PushButton3_Click"));
    if (m_import) { // one import at a time: the list would take both files' numbers interleaved
        QApplication::beep();
        return;
    }
    QStringList chosen;
    trap.step(100, [&] {
        FileRequest request;
        request.title = tr("Load List(s) - Hold Ctrl to select multiple list files");
        request.filters = QStringList { tr("Text Files (*.txt)"), tr("All Files (*.*)") };
        request.multipleSelection = true;
        chosen = Dialogs::openFiles(this, request);
    });
    if (chosen.isEmpty() || m_import)
        return;
    // The list is stored once the import is done, not after every piece of a large file.
    m_import = new ListImport(chosen, *m_items, m_busy, this);
    connect(m_import, &ListImport::finished, this, [this] {
        m_import->deleteLater();
        m_import = nullptr;
        saveInTheBackground();
    });
    m_import->start();
}

bool NumberPanel::ListView1_Event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        RemoveSelectedNumber(); // ListView1_DblClick
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        RemoveSelectedNumber(); // ListView1_KeyDown with key code 46, whatever the modifiers
        return true;
    }
    return false;
}
