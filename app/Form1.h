#pragma once

#include "PointerFeedback.h"
#include "Shell.h"

#include <QWidget>

#include <functional>

class CaptionProgressBar;
class MessageField;
class NumberListModel;
class ListItems;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QTreeView;

// The main window: the number list and its buttons, the message, the send button and the
// progress bar. Its handlers live with the subsystem they belong to.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The list's operations by 1-based position.
    ListItems& items() { return *m_items; }
    // The 1-based position of the selected item, 0 when none is selected.
    int selectedItemIndex() const;

    Pointer pointer() const { return m_pointer->pointer(); }
    void setPointer(Pointer pointer) { m_pointer->setPointer(pointer); }
    bool isBusy() const { return m_pointer->isBusy(); }

    // Controls, named as everywhere in the program.
    QPushButton* PushButton1;
    QPushButton* PushButton2;
    QPushButton* PushButton3;
    QPushButton* PushButton4;
    QPushButton* PushButton5;
    QPushButton* PushButton6;
    QPushButton* PushButton8;
    QPushButton* PushButton9;
    QPushButton* PushButton17;
    QTreeView* ListView1;
    QGroupBox* Frame2;
    MessageField* Text5;
    QLabel* lblLabels5;
    QLabel* lblSegments; // how many SMS segments the message takes
    CaptionProgressBar* ProgressBar1;

    // Handlers.
    void PushButton1_Click();
    void PushButton2_Click();
    void PushButton3_Click();
    void PushButton4_Click();
    void PushButton5_Click();
    void PushButton6_Click();
    void PushButton8_Click();
    void PushButton9_Click();
    void PushButton17_Click();
    void Text5_Change();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void applySkin();
    void Form_QueryUnload();
    void saveListSoon();
    bool ListView1_Event(QEvent* event);
    void RemoveSelectedNumber();
    void LoadListFile(const QString& path);
    void ChangeEveryNumber(const char* handler, const std::function<QString(const QString&, const QString&)>& change);

    NumberListModel* m_model;
    ListItems* m_items;
    QTimer* m_saveTimer;
    PointerFeedback* m_pointer;
};
