// SPDX-License-Identifier: MIT
// Undelivered: never fails; an error reply always has a reason; a message resource whose status
// says failed or undelivered always has one too; a one-line reply gives a one-line reason. The
// same holds for the outcome of a request that brought the reply back, whatever its JSON says.
#include "engine/ProviderReplies.h"
#include "engine/RequestOutcome.h"
#include "tests/fuzz/FuzzInput.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = Text(data, size);
    const QString reason = Undelivered(reply);
    const bool messageResource = reply.contains(QStringLiteral("\"body\":"), Qt::CaseInsensitive);
    if (!messageResource)
        FUZZ_ASSERT(!reason.isEmpty());
    const qsizetype statusAt = reply.indexOf(QStringLiteral("\"status\":"), 0, Qt::CaseInsensitive);
    if (messageResource && statusAt >= 0) {
        // The status ends at the first comma or closing brace after it.
        const qsizetype comma = reply.indexOf(u',', statusAt + 9);
        const qsizetype brace = reply.indexOf(u'}', statusAt + 9);
        const qsizetype end = comma < 0 ? brace : brace < 0 ? comma : std::min(comma, brace);
        const QString status = end < 0 ? QString() : reply.mid(statusAt + 9, end - statusAt - 9);
        if (end >= 0
            && (status.contains(QStringLiteral("failed"), Qt::CaseInsensitive)
                || status.contains(QStringLiteral("undelivered"), Qt::CaseInsensitive)))
            FUZZ_ASSERT(!reason.isEmpty());
    }
    if (!reply.contains(u'\n') && !reply.contains(u'\r'))
        FUZZ_ASSERT(!reason.contains(u'\n') && !reason.contains(u'\r'));

    const RequestOutcome outcome = RequestOutcome::answered(200, reply);
    const QString outcomeReason = outcome.failureReason();
    FUZZ_ASSERT(!outcomeReason.contains(u'\n') && !outcomeReason.contains(u'\r'));
    const ProviderAnswer& answer = outcome.answer();
    // The outcome reads the reply as the runner leaves it: tabs gone, so "b<tab>ody" is "body".
    const bool flatResource = FlattenReply(reply).contains(QStringLiteral("\"body\":"), Qt::CaseInsensitive);
    if (!flatResource && answer.shape != ProviderAnswer::Shape::MessageResource)
        FUZZ_ASSERT(!outcomeReason.isEmpty());
    if (answer.shape == ProviderAnswer::Shape::MessageResource
        && (answer.status.contains(QStringLiteral("failed"), Qt::CaseInsensitive)
            || answer.status.contains(QStringLiteral("undelivered"), Qt::CaseInsensitive)))
        FUZZ_ASSERT(!outcomeReason.isEmpty());
    FUZZ_ASSERT(outcome.mayHaveReached()); // a 200 is never a plain refusal
    return 0;
}
