// SPDX-License-Identifier: MIT
#include "account/AccountTest.h"

#include "account/AccountValues.h"
#include "engine/PhoneNumbers.h"
#include "engine/ProviderRequest.h"
#include "engine/Reasons.h"
#include "engine/ReportLocations.h"
#include "engine/RequestBatch.h"
#include "engine/SenderIds.h"
#include "engine/StepSequence.h"
#include "engine/Texts.h"
#include "ui/Dialogs.h"
#include "ui/PointerFeedback.h"

#include <QWidget>

// Each step is registered under its own number and reads state that an earlier step left in this
// object: Request fills m_outcome, TakeReason turns it into m_reason, and the two message steps
// read m_reason.
AccountTest::AccountTest(
    RequestBatch& batch, const AccountValues& values, QWidget* window, PointerFeedback* pointer, QWidget* mainWindow)
    : BatchOperation(batch, values, ReportLocation::TestAccountSettings, &batch) // outlives the account window
    , m_values(values)
    , m_window(window)
    , m_pointer(pointer)
    , m_mainWindow(mainWindow)
{
    StepSequence& steps = *m_steps;
    steps.step(Step::CheckSender, 100, [this] {
        // An invalid sending number skips to the end before the busy pointer is set, so no folder
        // is prepared and no request is made.
        if (ClassifySender(TrimSpaces(m_values.sendingNumber())) == SenderKind::Invalid) {
            m_steps->skipToEnd();
            Dialogs::message(boxParent(), TranslatedReason(InvalidSender));
            return;
        }
        if (m_pointer)
            m_pointer->setPointer(Pointer::Busy);
    });
    steps.step(Step::PrepareFolder, 102, [this] { m_batch.prepareWorkingFolder(); });
    steps.waitingStep(Step::Request, 104, [this] {
        const QString verified = m_values.value(AccountField::VerifiedNumber);
        // A verified number that cannot be formed sends nothing and ends as no connection would.
        m_outcome = RequestOutcome::notSent(CouldNotConnect);
        // A number with letters starts no request, so nothing else would wake this waiting step;
        // resume moves the sequence on with LettersNotSent as the outcome.
        if (ContainsLetter(verified)) {
            m_outcome = RequestOutcome::notSent(LettersNotSent);
            m_steps->resume();
        } else // the message itself is sent as it is, in every language
            m_request->start(NormalizeNumber(TrimSpaces(verified)), QStringLiteral("Test Account Settings"));
    });
    steps.step(Step::RemoveFolder, 106, [this] { m_batch.removeWorkingFolder(); });
    steps.step(Step::TakeReason, 108, [this] { m_reason = m_outcome.failureReason(); });
    steps.step(Step::TellFailure, 112, [this] {
        if (!m_reason.isEmpty())
            Dialogs::message(boxParent(),
                tr("Test failed.\r\n\r\nTwilio Account SID, Auth Token and/or Phone Number are incorrect. Please check "
                   "your settings.\r\n%1")
                    .arg(ReportPart(m_reason)));
    });
    steps.step(Step::TellSuccess, 114, [this] {
        // Exactly one of the two message steps shows a box, chosen by whether the reason is empty.
        if (m_reason.isEmpty())
            Dialogs::message(boxParent(), tr("Test successful."));
    });
    steps.step(Step::ShowDefaultPointer, 116, [this] {
        if (m_pointer)
            m_pointer->setPointer(Pointer::Default);
    });
    // Once the sequence reports finished, the test deletes itself; the window that created it
    // keeps no pointer to it.
    connect(this, &BatchOperation::finished, this, &QObject::deleteLater);
}

bool AccountTest::start()
{
    if (BatchOperation::start())
        return true;
    // Refused because another batch is under way, the test frees itself here, since the caller
    // drops its pointer.
    deleteLater();
    return false;
}

void AccountTest::tellNothingSent(const QString& text)
{
    Dialogs::message(boxParent(), text);
}

QWidget* AccountTest::boxParent() const
{
    // m_window is a guarded pointer, null once the account window is destroyed; a window hidden by
    // Close counts as gone too, so the box then shows over the main window.
    if (m_window && m_window->isVisible())
        return m_window;
    return m_mainWindow;
}
