// SPDX-License-Identifier: MIT
#pragma once

// What became of one provider request, decided once by the request itself. The report line, the
// send journal, the account test and the delivery check all read it from this value: none of
// them looks at a display text or searches the reply again.

#include "engine/ProviderReplies.h"

#include <QMetaType>
#include <QString>

class RequestOutcome
{
public:
    enum class Kind {
        NotSent, // nothing of the request left this machine, or it was held back
        MayHaveBeenSent, // bytes of the request left, and no usable reply came back
        Answered, // the provider's HTTP reply, whatever its status
    };

    // why: one of the program's own reasons in English (CouldNotConnect, LettersNotSent, ...).
    static RequestOutcome notSent(const QString& why);
    static RequestOutcome mayHaveBeenSent();
    static RequestOutcome answered(int httpStatus, const QString& body);

    Kind kind() const { return m_kind; }
    int httpStatus() const { return m_httpStatus; }
    // The reply body on one line (tabs removed, each line break one space).
    QString reply() const { return m_reply; }
    const ProviderAnswer& answer() const { return m_answer; }

    // The reason the report gives, in the user's language where the program writes it (the
    // provider's own words stay as they came); empty when the provider accepted the message.
    QString failureReason() const { return m_failureReason; }
    bool accepted() const { return m_kind == Kind::Answered && m_failureReason.isEmpty(); }
    // Whether the message may have reached the recipient, so that sending it again could give a
    // second SMS: true unless the request certainly never left or the provider plainly refused it
    // (an error reply with its code and a 4xx status).
    bool mayHaveReached() const;

private:
    Kind m_kind = Kind::NotSent;
    int m_httpStatus = 0;
    QString m_reply;
    ProviderAnswer m_answer;
    QString m_failureReason;
};

Q_DECLARE_METATYPE(RequestOutcome)
