// SPDX-License-Identifier: MIT
#pragma once

#include "account/AccountValues.h"
#include "ui/PointerFeedback.h"

#include <QWidget>

#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RequestBatch;

// The account settings window: it edits the account values, every change stored at once.
// Closed from its title bar it goes (the main window deletes it later); "Close" only hides it.
class AccountWindow : public QWidget
{
    Q_OBJECT

public:
    // mainWindow: the window that "Close" and the title-bar close show again.
    AccountWindow(AccountValues& values, RequestBatch& batch, QWidget* mainWindow);
    ~AccountWindow() override;

    Pointer pointer() const { return m_pointer->pointer(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPricing();
    void showInstructions();
    void playVideo();
    void openGettingStarted();
    void openFreeTrial();
    void explainSid();
    void explainToken();
    void explainSendingNumber();
    void explainVerifiedNumber();
    void testAccountSettings();
    void closeToMainWindow();
    void buildControls();
    void load();
    QLineEdit* field(AccountField field) const;
    void showTokenPlace();
    void showArrivedToken();
    void openTarget(const QString& location, const QString& target, bool localFile = false);
    void showTip(const QString& location, const QString& text);

    QGroupBox* guidanceFrame;
    QGroupBox* sidFrame;
    QGroupBox* verifiedNumberFrame;
    QGroupBox* tokenFrame;
    QGroupBox* sendingNumberFrame;
    QLineEdit* sidEdit;
    QLineEdit* tokenEdit;
    QLineEdit* sendingNumberEdit;
    QLineEdit* verifiedNumberEdit;
    QPushButton* pricingButton;
    QPushButton* instructionsButton;
    QPushButton* testButton;
    QPushButton* videoButton;
    QPushButton* sidHelpButton;
    QPushButton* closeButton;
    QPushButton* tokenHelpButton;
    QPushButton* sendingNumberHelpButton;
    QPushButton* gettingStartedButton;
    QPushButton* verifiedNumberHelpButton;
    QPushButton* freeTrialButton;
    // Shown only when the Auth Token is kept in the settings file: where that is.
    QLabel* tokenPlaceLabel;

    AccountValues& m_values;
    RequestBatch& m_batch;
    QPointer<QWidget> m_mainWindow;
    PointerFeedback* m_pointer;
    bool m_entered = false; // a field has had the focus since the window appeared
};
