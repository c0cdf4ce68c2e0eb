// SPDX-License-Identifier: MIT
#include "numbers/NumberPanel.h"

#include "numbers/ListItems.h"
#include "numbers/ListSaver.h"
#include "numbers/NumberListModel.h"
#include "numbers/NumberListStore.h"
#include "ui/Dialogs.h"
#include "ui/PointerFeedback.h"
#include "ui/Shell.h"

#include "engine/ErrorTrap.h"
#include "engine/ReportLocations.h"
#include "engine/Texts.h"
#include "numbers/CountryCodeAction.h"
#include "numbers/ListFile.h"
#include "numbers/ListImport.h"
#include "ui/BusyState.h"
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace {

// The panel's place on the main window; its controls keep their places on the window.
const QRect PanelArea = Twips(120, 630, 7800, 3615);

// Controls are placed in window twips, and shifting by the panel's top-left makes them child
// coordinates. The list at window (120, 630) lands at the panel's origin, and the Load button at
// left 4080 sits 3960 twips' worth right of it.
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
    // buildControls sets m_model on the list, so the model must already exist here. m_model is
    // declared before m_items, so it is also built before ListItems is built on it.
    buildControls(pointer);
    // The list reaches the store after every change, so a killed process loses nothing; a
    // zero timer folds the many changes of one operation into one write.
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(0);
    connect(m_saveTimer, &QTimer::timeout, this, &NumberPanel::saveInTheBackground);
    connect(m_saver, &ListSaver::saved, this, &NumberPanel::noteSaved);
    // Every insert, removal, data change or reset only schedules a save; the write itself happens
    // on the next pass of the event loop.
    for (const auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(m_model, signal, this, &NumberPanel::saveSoon);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &NumberPanel::saveSoon);
    connect(m_model, &QAbstractItemModel::modelReset, this, &NumberPanel::saveSoon);
}

NumberPanel::~NumberPanel()
{
    // m_items is the only member created without a Qt parent, so it is deleted by hand. This runs
    // before the QObject children (model, timer, saver) go, so ListItems never outlives its model.
    delete m_items;
}

void NumberPanel::buildControls(PointerFeedback& pointer)
{
    numberList = MakeControl<QTreeView>(this, "numberList", OnPanel(120, 630, 7800, 1590));
    addNumbersButton
        = MakeButton(this, "addNumbersButton", tr("Add Phone Number or Numbers"), OnPanel(120, 2310, 3840, 405));
    loadFileButton
        = MakeButton(this, "loadFileButton", tr("Load Numbers From Text File"), OnPanel(4080, 2310, 3840, 405));
    addCountryCodeButton = MakeButton(
        this, "addCountryCodeButton", tr("Add Country Code To All Numbers"), OnPanel(120, 2820, 3840, 405));
    removeCountryCodeButton = MakeButton(
        this, "removeCountryCodeButton", tr("Subtract Country Code From All"), OnPanel(4080, 2820, 3840, 405));
    clearListButton = MakeButton(this, "clearListButton", tr("Clear List"), OnPanel(120, 3330, 3840, 405));
    loadSampleButton
        = MakeButton(this, "loadSampleButton", tr("Load Sample/Example Numbers"), OnPanel(4080, 3330, 3840, 405));
    countryCodesButton = MakeButton(
        this, "countryCodesButton", tr("What Country Calling Code Do I Use?"), OnPanel(120, 3840, 7800, 405));

    numberList->setModel(m_model);
    numberList->setRootIsDecorated(false);
    numberList->setItemsExpandable(false);
    numberList->setUniformRowHeights(true); // keeps 100,000 rows fast
    numberList->setSelectionMode(QAbstractItemView::SingleSelection);
    numberList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    numberList->setToolTip(
        tr("Double-click item to remove it. Move | line to right and out of window to reveal full names."));
    numberList->header()->setStretchLastSection(false);
    numberList->setAccessibleName(tr("Phone Numbers With Country Codes"));
    numberList->setAccessibleDescription(tr("The numbers the message is sent to. Delete or double-click removes one."));
    // Key presses reach the view itself, but mouse double clicks arrive at its viewport, so both
    // are filtered.
    numberList->installEventFilter(this);
    setFocusProxy(numberList); // the main window gives the list the focus without reaching into the panel
    numberList->viewport()->installEventFilter(this);

    // Parented to the panel, so the action lives as long as the buttons wired to it.
    auto* countryCodes = new CountryCodeAction(*m_items, this);
    connect(addCountryCodeButton, &QPushButton::clicked, countryCodes, &CountryCodeAction::addToAll);
    connect(removeCountryCodeButton, &QPushButton::clicked, countryCodes, &CountryCodeAction::removeFromAll);
    connect(countryCodesButton, &QPushButton::clicked, countryCodes, &CountryCodeAction::showCodes);
    for (QPushButton* button : { addCountryCodeButton, removeCountryCodeButton, countryCodesButton })
        pointer.setRole(button, PointerFeedback::Role::Hand);
    // Each of these four buttons gets one handler and the hand pointer; the country code buttons
    // were given theirs above.
    const QList<std::pair<QPushButton*, void (NumberPanel::*)()>> handlers {
        { clearListButton, &NumberPanel::clearList }, { loadFileButton, &NumberPanel::loadNumbersFromFiles },
        { addNumbersButton, &NumberPanel::addNumbers }, { loadSampleButton, &NumberPanel::loadSampleNumbers }
    };
    for (const auto& [button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this, handler);
        pointer.setRole(button, PointerFeedback::Role::Hand);
    }
    pointer.setRole(numberList, PointerFeedback::Role::Arrow);
}

int NumberPanel::selectedItemIndex() const
{
    const QModelIndex current = numberList->selectionModel()->currentIndex();
    // A current index only counts when it is also selected. Third row selected gives 3; a current
    // row whose selection was cleared gives 0.
    if (!current.isValid() || !numberList->selectionModel()->isSelected(current))
        return 0;
    return current.row() + 1;
}

QList<QWidget*> NumberPanel::tabOrder() const
{
    return { numberList, addNumbersButton, loadFileButton, addCountryCodeButton, removeCountryCodeButton,
        clearListButton, loadSampleButton, countryCodesButton };
}

void NumberPanel::setUpColumn()
{
    // The single column is given a fixed width of 7000 twips, and the header does not stretch it
    // (see setStretchLastSection above).
    numberList->header()->resizeSection(0, TwipsToPixels(7000));
}

void NumberPanel::restoreNumbers()
{
    RestoreNumberList(*m_items);
    m_saveTimer->stop(); // the store already holds what was just read from it
}

void NumberPanel::saveSoon()
{
    if (!m_import) // an import stores the list once at its end
        m_saveTimer->start();
}

void NumberPanel::saveInTheBackground()
{
    // Stopping the timer keeps a pending save from writing the same list again. This matters when
    // the import's finish calls this directly.
    m_saveTimer->stop();
    // The result comes back through ListSaver::saved into noteSaved.
    m_saver->save(m_model->stored());
}

void NumberPanel::noteSaved(const StoreResult& result)
{
    // This is computed before m_saveFailure is overwritten. The first failure shows the message,
    // later failures stay silent, and a save with an empty failure clears the state, so the next
    // failure is reported again.
    const bool newlyFailing = !result && m_saveFailure.isEmpty();
    m_saveFailure = result.failure;
    if (newlyFailing) // once, until a save works again: not at every change of the list
        Dialogs::message(this, tr("The number list could not be saved: %1.").arg(result.failure));
}

QString NumberPanel::saveNumbers()
{
    // Without the stop, a scheduled background save could follow this one.
    m_saveTimer->stop();
    const StoreResult result = m_saver->saveNow(m_model->stored());
    m_saveFailure = result.failure;
    return result.failure;
}

bool NumberPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true eats the event, so the view never sees a handled double click or Delete.
    if ((watched == numberList || watched == numberList->viewport()) && handleListEvent(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void NumberPanel::addNumbers()
{
    ErrorTrap trap(ReportLocation::AddNumbers);
    QString answer;
    trap.step(100, [&] { answer = Dialogs::input(this, tr("Enter phone number or numbers (use commas): ")); });
    // A cancelled or empty answer adds nothing and shows nothing.
    if (answer.isEmpty())
        return;
    int tooLong = 0;
    int beyondLimit = 0;
    trap.step(104, [&] {
        QStringList numbers;
        for (const QString& piece : answer.split(u',')) {
            // Length is checked before trimming, so surrounding spaces count toward
            // MaxEntryLength. Example: "123, 456" gives pieces "123" and " 456", which are added
            // as "123" and "456".
            if (piece.size() > MaxEntryLength)
                ++tooLong;
            else
                numbers.append(TrimSpaces(piece));
        }
        // addWithinLimit returns how many numbers did not fit, and they feed the single report
        // below.
        beyondLimit = m_items->addWithinLimit(numbers);
    });
    const QString notAdded = NotAddedReport(tooLong, beyondLimit);
    if (!notAdded.isEmpty())
        trap.step(106, [&] { Dialogs::message(this, notAdded); });
}

void NumberPanel::loadSampleNumbers()
{
    ErrorTrap trap(ReportLocation::LoadSampleNumbers);
    trap.step(100, [this] {
        // A result above zero means the one sample number did not fit, so it is reported as one
        // beyond the limit.
        if (m_items->addWithinLimit({ QStringLiteral("+15005550006") }) > 0)
            Dialogs::message(this, NotAddedReport(0, 1));
    });
}

void NumberPanel::clearList()
{
    ErrorTrap trap(ReportLocation::ClearList);
    trap.step(100, [this] {
        // While busy, the click is ignored silently.
        if (!m_busy.isBusy())
            m_items->clear();
    });
}

void NumberPanel::removeSelectedNumber()
{
    // Refused while a send or an import runs; with nothing selected there is nothing to remove.
    const int position = selectedItemIndex();
    if (m_busy.isBusy() || m_items->count() == 0 || position == 0)
        return;
    m_items->remove(position);
    // The next number takes the removed one's place in the selection, so Delete can go on.
    const int next = std::min(position, m_items->count());
    if (next > 0) {
        const QModelIndex index = numberList->model()->index(next - 1, 0);
        numberList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
}

void NumberPanel::loadNumbersFromFiles()
{
    ErrorTrap trap(ReportLocation::LoadNumbersFromFiles);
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
    // m_import is checked again after the file dialog closes, and only an empty choice or a
    // running import stops here.
    if (chosen.isEmpty() || m_import)
        return;
    // The list is stored once the import is done, not after every piece of a large file.
    m_import = new ListImport(chosen, *m_items, m_busy, this);
    connect(m_import, &ListImport::finished, this, [this] {
        // deleteLater is used because this runs inside the import's own finished signal. Clearing
        // m_import lets saveSoon schedule again and lets a new import start.
        m_import->deleteLater();
        m_import = nullptr;
        saveInTheBackground();
    });
    m_import->start();
}

bool NumberPanel::handleListEvent(QEvent* event)
{
    // The double click removes the selected item, which is not necessarily the row under the
    // pointer.
    if (event->type() == QEvent::MouseButtonDblClick) {
        removeSelectedNumber();
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeSelectedNumber(); // whatever the modifiers
        return true;
    }
    // Every other event goes on to the view.
    return false;
}
