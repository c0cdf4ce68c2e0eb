// SPDX-License-Identifier: MIT
#pragma once

#include "account/AccountValues.h"
#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "engine/RequestBatch.h"
#include "numbers/ListItems.h"
#include "numbers/NumberListModel.h"
#include "tests/support/Controls.h"
#include "tests/support/ShortPauses.h"

#include <QTest>

#include <functional>

// The program as main() puts it together, for one test: its request batch, its account values
// and its main window, with the batch's pauses shortened and its random draws scripted (by
// default the middle, which never visits the home page).
struct TestProgram
{
    explicit TestProgram(std::function<double()> draws = [] { return 0.5; })
        : batch(std::move(draws))
    {
        pauses.attach(batch.pacing());
    }

    // Lists the numbers, writes the message and presses "Send Message", as a user would.
    void pressSend(const QStringList& numbers, const QString& message = QStringLiteral("Hello"))
    {
        window.items().addAll(numbers);
        Find<MessageField>(&window, "messageEdit")->setPlainText(message);
        Find<QPushButton>(&window, "sendButton")->click();
    }

    // Waits, in the test, until the batch under way (a send, an account test) has ended.
    [[nodiscard]] bool awaitBatchEnd(int timeoutMs = 60000)
    {
        return QTest::qWaitFor([this] { return !batch.running(); }, timeoutMs);
    }

    struct PacedBatch : RequestBatch
    {
        explicit PacedBatch(std::function<double()> draws) { pacing().setRandomSource(std::move(draws)); }
    };

    ShortPauses pauses;
    PacedBatch batch;
    AccountValues values;
    MainWindow window { batch, values };
};
