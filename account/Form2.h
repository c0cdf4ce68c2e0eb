// SPDX-License-Identifier: MIT
#pragma once

#include "AccountValues.h"
#include "PointerFeedback.h"

#include <QWidget>

#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RequestBatch;

// The account settings window: it edits the account values, every change stored at once.
// Closed from its title bar it goes (the main window deletes it later); "Close" only hides it.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    // mainWindow: the window that "Close" and the title-bar close show again.
    Form2(AccountValues& values, RequestBatch& batch, QWidget* mainWindow);
    ~Form2() override;

    Pointer pointer() const { return m_pointer->pointer(); }

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QPushButton* PushButton1;
    QPushButton* PushButton2;
    QPushButton* PushButton3;
    QPushButton* PushButton4;
    QPushButton* PushButton5;
    QPushButton* PushButton6;
    QPushButton* PushButton7;
    QPushButton* PushButton8;
    QPushButton* PushButton9;
    QPushButton* PushButton10;
    QPushButton* PushButton11;
    // Shown only when the Auth Token is kept in the settings file: where that is.
    QLabel* TokenPlaceLine;

    void PushButton1_Click();
    void PushButton2_Click();
    void PushButton3_Click();
    void PushButton4_Click();
    void PushButton5_Click();
    void PushButton6_Click();
    void PushButton7_Click();
    void PushButton8_Click();
    void PushButton9_Click();
    void PushButton10_Click();
    void PushButton11_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    QLineEdit* field(AccountField field) const;
    void showTokenPlace();
    void showArrivedToken();
    void openTarget(const char* handler, const QString& target, bool localFile = false);
    void showTip(const char* handler, const QString& text);

    AccountValues& m_values;
    RequestBatch& m_batch;
    QPointer<QWidget> m_mainWindow;
    PointerFeedback* m_pointer;
    bool m_entered = false; // a field has had the focus since the window appeared
};
