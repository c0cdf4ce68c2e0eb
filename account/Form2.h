#pragma once

#include "AccountValues.h"
#include "PointerFeedback.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

// The account settings window. Its four fields are the working copy of the account values:
// every change is stored at once, and every reader reads the fields, loading the window
// hidden when it is not loaded.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    // The loaded window, loading it hidden first if needed.
    static Form2& load();
    // The loaded window, or nullptr.
    static Form2* loaded();
    // Ends the window with the program.
    static void unload();
    // The window that "Close" and the title-bar close show again.
    static void setMainWindow(QWidget* mainWindow);
    // Makes every reader of the account values read the fields.
    static void becomeWorkingCopy();

    QString fieldText(AccountField field) const;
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
    Form2();
    ~Form2() override;
    void buildControls();
    void Form_Load();
    QLineEdit* field(AccountField field) const;
    void openTarget(const char* handler, const QString& target, bool localFile = false);
    void showTip(const char* handler, const QString& text);

    PointerFeedback* m_pointer;
};
