// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <functional>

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
// Handlers keep the main window's names in their error reports ("Form1.PushButton6_Click").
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

    // The column as it is set up at load, and the numbers stored at the last change.
    void setUpColumn();
    void RestoreNumberList();
    // Stores the list and waits until it is on disk (the window closes): why it could not be
    // stored, empty when it was. The caller tells the user.
    QString SaveNumberList();

    QTreeView* ListView1;
    QPushButton* PushButton6;
    QPushButton* PushButton3;
    QPushButton* PushButton2;
    QPushButton* PushButton4;
    QPushButton* PushButton1;
    QPushButton* PushButton8;
    QPushButton* PushButton5;

    void PushButton1_Click();
    void PushButton2_Click();
    void PushButton3_Click();
    void PushButton4_Click();
    void PushButton5_Click();
    void PushButton6_Click();
    void PushButton8_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(PointerFeedback& pointer);
    bool ListView1_Event(QEvent* event);
    void RemoveSelectedNumber();
    void saveSoon();
    void saveInTheBackground();
    void noteSaved(const StoreResult& result);
    void ChangeEveryNumber(const char* handler, const std::function<QString(const QString&, const QString&)>& change);

    BusyState& m_busy;
    NumberListModel* m_model;
    ListItems* m_items;
    QTimer* m_saveTimer;
    ListSaver* m_saver;
    ListImport* m_import = nullptr; // the import under way
    QString m_saveFailure; // why the last save failed; empty when it worked
};
