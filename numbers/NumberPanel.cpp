// SPDX-License-Identifier: MIT
#include "NumberPanel.h"

#include "Dialogs.h"
#include "ListSaver.h"
#include "NumberListModel.h"
#include "NumberListStore.h"
#include "PointerFeedback.h"
#include "Shell.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace {

// The panel's place on the main window; its controls keep their places on the window.
const QRect PanelArea = Twips(120, 630, 7800, 3615);

QRect OnPanel(int left, int top, int width, int height)
{
    return Twips(left, top, width, height).translated(-PanelArea.topLeft());
}

} // namespace

NumberPanel::NumberPanel(BusyState& busy, PointerFeedback& pointer, QWidget* parent)
    : QWidget(parent)
    , m_busy(busy)
    , m_model(new NumberListModel(this))
    , m_items(new ListItems(*m_model))
    , m_saveTimer(new QTimer(this))
    , m_saver(new ListSaver(this))
{
    setObjectName(QStringLiteral("NumberPanel"));
    setGeometry(PanelArea);
    buildControls(pointer);
    // The list reaches the store after every change, so a killed process loses nothing; a
    // zero timer folds the many changes of one operation into one write.
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(0);
    connect(m_saveTimer, &QTimer::timeout, this, &NumberPanel::saveInTheBackground);
    connect(m_saver, &ListSaver::saved, this, &NumberPanel::noteSaved);
    for (const auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(m_model, signal, this, &NumberPanel::saveSoon);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &NumberPanel::saveSoon);
    connect(m_model, &QAbstractItemModel::modelReset, this, &NumberPanel::saveSoon);
}

NumberPanel::~NumberPanel()
{
    delete m_items;
}

void NumberPanel::buildControls(PointerFeedback& pointer)
{
    ListView1 = MakeControl<QTreeView>(this, "ListView1", OnPanel(120, 630, 7800, 1590));
    PushButton6 = MakeButton(this, "PushButton6", tr("Add Phone Number or Numbers"), OnPanel(120, 2310, 3840, 405));
    PushButton3 = MakeButton(this, "PushButton3", tr("Load Numbers From Text File"), OnPanel(4080, 2310, 3840, 405));
    PushButton2 = MakeButton(this, "PushButton2", tr("Add Country Code To All Numbers"), OnPanel(120, 2820, 3840, 405));
    PushButton4 = MakeButton(this, "PushButton4", tr("Subtract Country Code From All"), OnPanel(4080, 2820, 3840, 405));
    PushButton1 = MakeButton(this, "PushButton1", tr("Clear List"), OnPanel(120, 3330, 3840, 405));
    PushButton8 = MakeButton(this, "PushButton8", tr("Load Sample/Example Numbers"), OnPanel(4080, 3330, 3840, 405));
    PushButton5
        = MakeButton(this, "PushButton5", tr("What Country Calling Code Do I Use?"), OnPanel(120, 3840, 7800, 405));

    ListView1->setModel(m_model);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true); // keeps 100,000 rows fast
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setToolTip(
        tr("Double-click item to remove it. Move | line to right and out of window to reveal full names."));
    ListView1->header()->setStretchLastSection(false);
    ListView1->setAccessibleName(tr("Phone Numbers With Country Codes"));
    ListView1->setAccessibleDescription(tr("The numbers the message is sent to. Delete or double-click removes one."));
    ListView1->installEventFilter(this);
    ListView1->viewport()->installEventFilter(this);

    const QList<std::pair<QPushButton*, void (NumberPanel::*)()>> handlers { { PushButton1,
                                                                                 &NumberPanel::PushButton1_Click },
        { PushButton2, &NumberPanel::PushButton2_Click }, { PushButton3, &NumberPanel::PushButton3_Click },
        { PushButton4, &NumberPanel::PushButton4_Click }, { PushButton5, &NumberPanel::PushButton5_Click },
        { PushButton6, &NumberPanel::PushButton6_Click }, { PushButton8, &NumberPanel::PushButton8_Click } };
    for (const auto& [button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this, handler);
        pointer.setRole(button, PointerFeedback::Role::Hand);
    }
    pointer.setRole(ListView1, PointerFeedback::Role::Arrow);
}

int NumberPanel::selectedItemIndex() const
{
    const QModelIndex current = ListView1->selectionModel()->currentIndex();
    if (!current.isValid() || !ListView1->selectionModel()->isSelected(current))
        return 0;
    return current.row() + 1;
}

void NumberPanel::setUpColumn()
{
    ListView1->header()->resizeSection(0, TwipsToPixels(7000));
}

void NumberPanel::RestoreNumberList()
{
    ::RestoreNumberList(*m_items);
    m_saveTimer->stop(); // the store already holds what was just read from it
}

void NumberPanel::saveSoon()
{
    if (!m_import) // an import stores the list once at its end
        m_saveTimer->start();
}

void NumberPanel::saveInTheBackground()
{
    m_saveTimer->stop();
    m_saver->save(m_model->stored());
}

void NumberPanel::noteSaved(const StoreResult& result)
{
    const bool newlyFailing = !result && m_saveFailure.isEmpty();
    m_saveFailure = result.failure;
    if (newlyFailing) // once, until a save works again: not at every change of the list
        Dialogs::message(this, tr("The number list could not be saved: %1.").arg(result.failure));
}

QString NumberPanel::SaveNumberList()
{
    m_saveTimer->stop();
    const StoreResult result = m_saver->saveNow(m_model->stored());
    m_saveFailure = result.failure;
    return result.failure;
}

bool NumberPanel::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ListView1 || watched == ListView1->viewport()) && ListView1_Event(event))
        return true;
    return QWidget::eventFilter(watched, event);
}
