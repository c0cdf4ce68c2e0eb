// The number panel's ways of putting numbers into the list and taking them out again.

#include "NumberPanel.h"

#include "BusyState.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "ListFile.h"
#include "Main.h"
#include "NumberListModel.h"
#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTreeView>

namespace {
constexpr qint64 ImportChunkBytes = 1 << 20;
}

void NumberPanel::PushButton6_Click()
{
    ErrorTrap trap(QStringLiteral("Form1.PushButton6_Click"));
    QString answer;
    trap.step(
        100, [&] { answer = Dialogs::input(this, QStringLiteral("Enter phone number or numbers (use commas): ")); });
    if (answer.isEmpty())
        return;
    trap.step(104, [&] {
        QStringList numbers;
        for (const QString& piece : answer.split(u','))
            numbers.append(TrimSpaces(piece));
        m_items->AddAll(numbers);
    });
}

void NumberPanel::PushButton8_Click()
{
    ErrorTrap trap(QStringLiteral("Form1.PushButton8_Click"));
    trap.step(100, [this] { m_items->Add(QStringLiteral("+15005550006")); });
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
    QStringList chosen;
    trap.step(100, [&] {
        FileRequest request;
        request.title = QStringLiteral("Load List(s) - Hold Ctrl to select multiple list files");
        request.filters = QStringList { QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*.*)") };
        request.multipleSelection = true;
        chosen = Dialogs::openFiles(this, request);
    });
    if (chosen.isEmpty())
        return;
    trap.step(106, [this] { m_busy.setBusy(BusyState::Work::Importing, true); });
    for (const QString& path : chosen)
        trap.step(110, [&] { LoadListFile(Platform::ChosenFilePath(path)); });
    trap.step(112, [this] { m_busy.setBusy(BusyState::Work::Importing, false); });
}

void NumberPanel::LoadListFile(const QString& path)
{
    if (!FileExists(path)) {
        Dialogs::message(this, QStringLiteral("File not found"));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(file.errorString() + QStringLiteral(": ") + QDir::toNativeSeparators(path));
    // Numbers arrive a chunk at a time: one change of the list per chunk, and those read before
    // a failure stay.
    ListFileReader reader;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(ImportChunkBytes);
        if (file.error() != QFileDevice::NoError)
            throw RuntimeError(file.errorString() + QStringLiteral(": ") + QDir::toNativeSeparators(path));
        reader.feed(chunk);
        m_items->AddAll(reader.takeNumbers());
    }
    reader.finish();
    m_items->AddAll(reader.takeNumbers());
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
