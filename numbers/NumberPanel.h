// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class BusyState;
class ListImport;
class ListSaver;
struct StoreResult;
class ListItems;
class NumberListModel;
class PointerFeedback;
class QPushButton;
class QTimer;
class QTreeView;

// The number list on the main window with its seven buttons: typed entry, import, sample
// number, removal and Clear List, the country codes. The list is stored after every change.
class NumberPanel : public QWidget
{
    Q_OBJECT

public:
    // busy: the main window's state (a send or an import under way); pointer: its pointer feedback.
    NumberPanel(BusyState& busy, PointerFeedback& pointer, QWidget* parent);
    ~NumberPanel() override;

    // The list's operations by 1-based position.
    ListItems& items() { return *m_items; }
    // The 1-based position of the selected item, 0 when none is selected.
    int selectedItemIndex() const;

    // The panel's controls in the order Tab visits them.
    QList<QWidget*> tabOrder() const;

    // The column as it is set up at load, and the numbers stored at the last change.
    void setUpColumn();
    void restoreNumbers();
    // Stores the list and waits until it is on disk (the window closes): why it could not be
    // stored, empty when it was. The caller tells the user.
    QString saveNumbers();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addNumbers();
    void loadNumbersFromFiles();
    void clearList();
    void loadSampleNumbers();
    void buildControls(PointerFeedback& pointer);
    bool handleListEvent(QEvent* event);
    void removeSelectedNumber();
    void saveSoon();
    void saveInTheBackground();
    void noteSaved(const StoreResult& result);

    QTreeView* numberList;
    QPushButton* addNumbersButton;
    QPushButton* loadFileButton;
    QPushButton* addCountryCodeButton;
    QPushButton* removeCountryCodeButton;
    QPushButton* clearListButton;
    QPushButton* loadSampleButton;
    QPushButton* countryCodesButton;

    BusyState& m_busy;
    NumberListModel* m_model;
    ListItems* m_items;
    QTimer* m_saveTimer;
    ListSaver* m_saver;
    ListImport* m_import = nullptr; // the import under way
    QString m_saveFailure; // why the last save failed; empty when it worked
};
