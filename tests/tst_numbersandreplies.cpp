// SPDX-License-Identifier: MIT
#include "engine/ErrorTrap.h"
#include "engine/PhoneNumbers.h"
#include "engine/ProviderReplies.h"
#include "engine/Reasons.h"
#include "engine/RequestOutcome.h"

#include <QTest>

// Table-driven checks of the engine's number and reply functions, run without a window. Each _data
// slot fills the rows that the slot of the same name then checks.
class NumbersAndRepliesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Normalizing keeps only decimal digits of any script, including full-width, Devanagari and
    // digits outside the Basic Multilingual Plane. It writes them as ASCII behind a single '+': "
    // (12) 34-5 " gives "+12345". Only spaces count as blank, so "   " and "" give "", while "\t"
    // or "abc" give a bare "+".
    void normalizeNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("brackets, dash, spaces around") << QStringLiteral(" (12) 34-5 ") << QStringLiteral("+12345");
        QTest::newRow("leading plus dropped and added") << QStringLiteral("+1 234") << QStringLiteral("+1234");
        QTest::newRow("no digits") << QStringLiteral("abc") << QStringLiteral("+");
        QTest::newRow("spaces only") << QStringLiteral("   ") << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("tab is not trimmed") << QStringLiteral("\t") << QStringLiteral("+");
        QTest::newRow("Arabic-Indic digits are digits")
            << QStringLiteral("+1 555 \u0661\u0662\u0663 4567") << QStringLiteral("+15551234567");
        QTest::newRow("full-width digits are digits")
            << QStringLiteral("\uFF0B\uFF11 \uFF15\uFF15\uFF15") << QStringLiteral("+1555");
        QTest::newRow("digits beyond the first plane")
            << QStringLiteral("\U0001D7D9\U0001D7DA") << QStringLiteral("+12");
        QTest::newRow("Devanagari digits") << QStringLiteral("\u0967\u0968") << QStringLiteral("+12");
        QTest::newRow("tel prefix") << QStringLiteral("tel:+1-555-010-0199") << QStringLiteral("+15550100199");
        // 254 digits is the longest input accepted, and spaces around it do not count toward that
        // length.
        QTest::newRow("254 characters") << QString(254, u'9') << u'+' + QString(254, u'9');
        QTest::newRow("254 characters with spaces around")
            << QStringLiteral("  ") + QString(254, u'1') + QStringLiteral("  ") << u'+' + QString(254, u'1');
    }
    void normalizeNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, normalized);
        QCOMPARE(NormalizeNumber(number), normalized);
    }

    void normalizeNumberOverflowsBeyond254Characters()
    {
        try {
            // One more digit, 255, makes NormalizeNumber throw a RuntimeError described as
            // "Overflow". QFAIL catches the case where nothing is thrown.
            NormalizeNumber(QString(255, u'1'));
            QFAIL("no overflow raised");
        } catch (const RuntimeError& error) {
            QCOMPARE(error.description(), QStringLiteral("Overflow"));
        }
    }

    void undelivered_data()
    {
        // Each row pairs a reply body with the failure reason expected when it arrives with status
        // 200. An empty reason means the message was accepted.
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("reason");
        // Error replies, as the provider sends them.
        QTest::newRow("401 with empty detail")
            << QStringLiteral("{\"code\": 20003, \"detail\": \"\", \"message\": \"Authenticate\", \"more_info\": "
                              "\"https://www.twilio.com/docs/errors/20003\", \"status\": 401}")
            << QStringLiteral("Error 20003: Authenticate ");
        QTest::newRow("401 compact") << QStringLiteral(
            "{\"code\":20003,\"message\":\"Authentication Error - invalid username\",\"more_info\":"
            "\"https://www.twilio.com/docs/errors/20003\",\"status\":401}")
                                     << QStringLiteral("Error 20003: Authentication Error - invalid username");
        QTest::newRow("code, message and detail")
            << QStringLiteral(
                   "{\"code\": 20003, \"detail\": \"Your AccountSid or AuthToken was incorrect.\", \"message\": "
                   "\"Authenticate\", \"more_info\": \"https://www.twilio.com/docs/errors/20003\", \"status\": 401}")
            << QStringLiteral("Error 20003: Authenticate Your AccountSid or AuthToken was incorrect.");
        QTest::newRow("404 empty account")
            << QStringLiteral(
                   "{\"code\": 20404, \"message\": \"The requested resource /2010-04-01/Accounts//Messages.json was "
                   "not found\", \"more_info\": \"https://www.twilio.com/docs/errors/20404\", \"status\": 404}")
            << QStringLiteral("Error 20404: The requested resource /2010-04-01/Accounts//Messages.json was not found");
        QTest::newRow("message with a comma, no detail")
            << QStringLiteral(
                   "{\"code\": 21612, \"message\": \"The 'To' phone number: +15005550002, is not currently reachable "
                   "using the 'From' phone number: +15005550006 via SMS.\", \"more_info\": "
                   "\"https://www.twilio.com/docs/errors/21612\", \"status\": 400}")
            << QStringLiteral("Error 21612: The 'To' phone number: +15005550002, is not currently reachable using the "
                              "'From' phone number: +15005550006 via SMS.");
        QTest::newRow("21211") << QStringLiteral(
            "{\"code\": 21211, \"message\": \"The 'To' number +6598219019 is not a valid phone number.\", "
            "\"more_info\": \"https://www.twilio.com/docs/errors/21211\", \"status\": 400}")
                               << QStringLiteral(
                                      "Error 21211: The 'To' number +6598219019 is not a valid phone number.");
        QTest::newRow("429") << QStringLiteral("{\"code\":20429,\"message\":\"Too Many Requests\",\"more_info\":"
                                               "\"https://www.twilio.com/docs/errors/20429\",\"status\":429}")
                             << QStringLiteral("Error 20429: Too Many Requests");
        // A code given as the last key, with no comma after it, is not picked up, which leaves
        // only ": Too Many Requests". A null code, by contrast, is written out as "null".
        QTest::newRow("code as the last key is left out")
            << QStringLiteral("{\"message\": \"Too Many Requests\", \"status\": 429, \"code\": 20429}")
            << QStringLiteral(": Too Many Requests");
        QTest::newRow("null code is not ignored in an error reply")
            << QStringLiteral("{\"code\": null, \"message\": \"Oops\", \"status\": 500}")
            << QStringLiteral("Error null: Oops");
        // Keys match in any letter case, so "CODE" and "Message" are read like their lower-case
        // forms.
        QTest::newRow("keys in any letter case")
            << QStringLiteral("{\"CODE\": 1, \"Message\": \"x\", \"s\": 1}") << QStringLiteral("Error 1: x");
        QTest::newRow("parts in order code, message, detail whatever the reply's order") << QStringLiteral(
            "{\"detail\": \"d\", \"message\": \"m\", \"code\": 7, \"status\": 400}") << QStringLiteral("Error 7: m d");
        // The request's own outcomes and foreign replies.
        QTest::newRow("could not connect") << QStringLiteral("Could not connect") << QStringLiteral("Unknown error.");
        QTest::newRow("empty file") << QStringLiteral("empty file") << QStringLiteral("Unknown error.");
        QTest::newRow("nothing") << QString() << QStringLiteral("Unknown error.");
        QTest::newRow("html page") << QStringLiteral("<html> <body><h1>502 Bad Gateway</h1></body> </html>")
                                   << QStringLiteral("Unknown error.");
        // Message resources.
        const QString resource = QStringLiteral(
            "{\"body\": \"Sent from your Twilio trial account - Hello, \\\"status\\\": \\\"failed\\\", world\", "
            "\"num_segments\": \"1\", \"direction\": \"outbound-api\", \"from\": \"+15670000000\", \"price\": null, "
            "\"error_message\": %1, \"account_sid\": \"AC00\", \"to\": \"+15550100199\", \"status\": %2, \"sid\": "
            "\"SM00\", "
            "\"error_code\": %3, \"price_unit\": \"USD\", \"api_version\": \"2010-04-01\"}");
        // The three arguments go in unquoted, so "null" stands for JSON null and a quoted argument
        // for a JSON string.
        const auto message = [&resource](const char* errorMessage, const char* status, const char* errorCode) {
            return resource.arg(
                QString::fromUtf8(errorMessage), QString::fromUtf8(status), QString::fromUtf8(errorCode));
        };
        // Queued and delivered count as accepted. A failed or undelivered status reports "Error
        // <code>", ": <message>" or both together; with neither, the reason is the status word
        // itself.
        QTest::newRow("queued") << message("null", "\"queued\"", "null") << QString();
        QTest::newRow("delivered") << message("null", "\"delivered\"", "null") << QString();
        QTest::newRow("failed with a code only")
            << message("null", "\"failed\"", "30008") << QStringLiteral("Error 30008");
        QTest::newRow("undelivered with a message whole, comma and all")
            << message("\"Unreachable destination, handset off\"", "\"undelivered\"", "null")
            << QStringLiteral(": Unreachable destination, handset off");
        QTest::newRow("a nested status never counts")
            << QStringLiteral("{\"body\": \"x\", \"subresource\": {\"status\": \"failed\"}, \"status\": \"queued\"}")
            << QString();
        QTest::newRow("escapes decoded") << message("\"Carrier \\\"violation\\\", filtered \\u00fc\"", "\"failed\"",
            "30007") << QStringLiteral("Error 30007: Carrier \"violation\", filtered \u00fc");
        // The error code may arrive as a quoted string and is still reported like a number.
        QTest::newRow("failed with code and message")
            << message("\"Unknown error\"", "\"failed\"", "\"30008\"") << QStringLiteral("Error 30008: Unknown error");
        QTest::newRow("status in capitals") << message("null", "\"FAILED\"", "30003") << QStringLiteral("Error 30003");
        QTest::newRow("failed without any reason still fails")
            << message("null", "\"failed\"", "null") << QStringLiteral("failed");
        QTest::newRow("undelivered with empty reasons still fails")
            << message("\"\"", "\"undelivered\"", "\"\"") << QStringLiteral("undelivered");
        // A "Body" key in any case marks the reply as a message resource. Its "code" is then not
        // read as an error code, and the queued status makes it accepted.
        QTest::newRow("body key in capitals")
            << QStringLiteral("{\"Body\": \"x\", \"status\": \"queued\", \"code\": 1}") << QString();
        QTest::newRow("message resource without status is accepted")
            << QStringLiteral("{\"body\": \"x\", \"sid\": \"SM\"}") << QString();
        // In a message resource, the status, error code and error message are all found even as
        // the last key, unlike the code of an error reply.
        QTest::newRow("failed status as the last key")
            << QStringLiteral("{\"body\": \"x\", \"status\": \"failed\"}") << QStringLiteral("failed");
        QTest::newRow("pretty-printed, flattened")
            << QStringLiteral("{   \"body\": \"x\",   \"status\": \"undelivered\" }") << QStringLiteral("undelivered");
        QTest::newRow("error code as the last key") << QStringLiteral(
            "{\"body\": \"x\", \"status\": \"undelivered\", \"error_message\": null, \"error_code\": 30003}")
                                                    << QStringLiteral("Error 30003");
        QTest::newRow("error message as the last key") << QStringLiteral(
            "{\"body\": \"x\", \"status\": \"failed\", \"error_code\": 30008, \"error_message\": \"Unknown "
            "error\"}") << QStringLiteral("Error 30008: Unknown error");
        QTest::newRow("queued as the last key")
            << QStringLiteral("{\"body\": \"x\",\"status\":\"queued\"}") << QString();
    }
    // Digits of any script, spaces and punctuation pass the letter check. Any letter, Latin or
    // not, fails it, which catches an extension or a "tel:" prefix even though NormalizeNumber
    // would simply drop those letters.
    void lettersMakeNoNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("letter");
        QTest::newRow("digits and punctuation") << QStringLiteral(" +1 (555) 010-0199 ") << false;
        QTest::newRow("other scripts' digits") << QStringLiteral("\u0661\u0662\uFF13") << false;
        QTest::newRow("extension") << QStringLiteral("+1 555 123 4567 ext. 89") << true;
        QTest::newRow("x for extension") << QStringLiteral("+15551234567x89") << true;
        QTest::newRow("tel prefix") << QStringLiteral("tel:+15551234567") << true;
        QTest::newRow("letter of another script") << QStringLiteral("+1555\u0639") << true;
        QTest::newRow("empty") << QString() << false;
    }
    void lettersMakeNoNumber()
    {
        QFETCH(QString, number);
        QFETCH(bool, letter);
        QCOMPARE(ContainsLetter(number), letter);
    }

    void undelivered()
    {
        QFETCH(QString, reply);
        QFETCH(QString, reason);
        // Every row is read as a 200 answer, so only the body decides the reason.
        QCOMPARE(RequestOutcome::answered(200, reply).failureReason(), reason);
    }

    // Whether a number may have got the message decides whether a resumed send passes it over: only
    // a request that never left, or a plain refusal, may be sent again.
    void whatMayHaveReachedTheRecipient_data()
    {
        // A plain refusal here is a 4xx status whose reply carries a code: 400 and 429 with codes
        // count as not reached. A 4xx reply without a code, a refusal's shape under 200 or 503,
        // and a resource failed at creation all count as possibly reached.
        QTest::addColumn<RequestOutcome>("outcome");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<QString>("reason");
        const QString queued = QStringLiteral("{\"body\": \"x\", \"status\": \"queued\", \"sid\": \"SM1\"}");
        const QString refusal = QStringLiteral("{\"code\": 21211, \"message\": \"Invalid\", \"status\": 400}");
        QTest::newRow("accepted") << RequestOutcome::answered(201, queued) << true << QString();
        QTest::newRow("refused with a code")
            << RequestOutcome::answered(400, refusal) << false << QStringLiteral("Error 21211: Invalid");
        QTest::newRow("too many requests") << RequestOutcome::answered(
            429, QStringLiteral("{\"code\":20429,\"message\":\"Too Many Requests\",\"status\":429}"))
                                           << false << QStringLiteral("Error 20429: Too Many Requests");
        QTest::newRow("a 4xx without a code")
            << RequestOutcome::answered(400, QStringLiteral("{\"message\": \"Bad\", \"status\": 400}")) << true
            << QStringLiteral(": Bad");
        QTest::newRow("a refusal's shape with a 200")
            << RequestOutcome::answered(200, refusal) << true << QStringLiteral("Error 21211: Invalid");
        QTest::newRow("empty 200") << RequestOutcome::answered(200, QString()) << true
                                   << QStringLiteral("Unknown error.");
        QTest::newRow("html 500") << RequestOutcome::answered(500, QStringLiteral("<html>Oops</html>")) << true
                                  << QStringLiteral("Unknown error.");
        QTest::newRow("error reply with a 503") << RequestOutcome::answered(
            503, QStringLiteral("{\"code\": 20500, \"message\": \"Down\", \"status\": 503}"))
                                                << true << QStringLiteral("Error 20500: Down");
        QTest::newRow("failed at creation") << RequestOutcome::answered(
            201, QStringLiteral("{\"body\": \"x\", \"status\": \"failed\", \"error_code\": 30001}"))
                                            << true << QStringLiteral("Error 30001");
        // mayHaveBeenSent counts as reached and has its own reason text. Both notSent causes count
        // as not reached, each with its own reason.
        QTest::newRow("may have been sent")
            << RequestOutcome::mayHaveBeenSent() << true
            << QStringLiteral("No reply from the provider: the message may have been sent.");
        QTest::newRow("could not connect")
            << RequestOutcome::notSent(CouldNotConnect) << false << QStringLiteral("Unknown error.");
        QTest::newRow("letters") << RequestOutcome::notSent(LettersNotSent) << false
                                 << QStringLiteral("Not sent: a phone number cannot contain letters.");
    }
    void whatMayHaveReachedTheRecipient()
    {
        QFETCH(RequestOutcome, outcome);
        QFETCH(bool, reached);
        QFETCH(QString, reason);
        QCOMPARE(outcome.mayHaveReached(), reached);
        QCOMPARE(outcome.failureReason(), reason);
        // accepted() must hold exactly when failureReason() is empty, in every row.
        QCOMPARE(outcome.accepted(), reason.isEmpty());
    }

    void undeliveredReadsRepliesLongerThan32767Characters()
    {
        // The wanted keys sit after 40,000 characters of padding, both in an error reply read
        // through Undelivered and in a message resource read through RequestOutcome. The reasons
        // must therefore still be found past the first 32,767 characters.
        const QString padding = QStringLiteral("\"more_info\": \"") + QString(40000, u'x') + QStringLiteral("\", ");
        QCOMPARE(Undelivered(u'{' + padding
                     + QStringLiteral("\"code\": 20429, \"message\": \"Too Many Requests\", \"status\": 429}")),
            QStringLiteral("Error 20429: Too Many Requests"));
        QCOMPARE(RequestOutcome::answered(201,
                     QStringLiteral("{\"body\": \"") + QString(40000, u'y')
                         + QStringLiteral("\", \"status\": \"failed\", \"error_code\": 30001, \"x\": 1}"))
                     .failureReason(),
            QStringLiteral("Error 30001"));
    }

    void removeCountryCode_data()
    {
        // The code is matched at the number's first digit, after leading spaces and an optional
        // '+'. A code without '+' also removes the number's '+', but a code with '+' needs the
        // number to have one, so "+1" leaves "15005550006" unchanged. After the code, non-digits
        // up to the next digit go too: "+1 (500) 555-0006" minus "1" gives "500) 555-0006".
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("result");
        QTest::newRow("+1 from +1...") << QStringLiteral("+15005550006") << QStringLiteral("+1")
                                       << QStringLiteral("5005550006");
        QTest::newRow("1 takes the plus too")
            << QStringLiteral("+15005550006") << QStringLiteral("1") << QStringLiteral("5005550006");
        QTest::newRow("+1 from a number without plus")
            << QStringLiteral("15005550006") << QStringLiteral("+1") << QStringLiteral("15005550006");
        QTest::newRow("other code") << QStringLiteral("+15005550006") << QStringLiteral("44")
                                    << QStringLiteral("+15005550006");
        QTest::newRow("non-digits after the code are skipped")
            << QStringLiteral("+1 (500) 555-0006") << QStringLiteral("1") << QStringLiteral("500) 555-0006");
        QTest::newRow("dashes") << QStringLiteral("1-500-555-0006") << QStringLiteral("1")
                                << QStringLiteral("500-555-0006");
        QTest::newRow("code only where the first digit stands")
            << QStringLiteral("(500) 555-0006") << QStringLiteral("1") << QStringLiteral("(500) 555-0006");
        // A lone "+" removes only the plus, and removing the whole number or a blank one gives "".
        // When something is removed, leading spaces go and trailing ones stay; when nothing
        // matches, the number comes back whole, spaces included.
        QTest::newRow("plus alone") << QStringLiteral("+15005550006") << QStringLiteral("+")
                                    << QStringLiteral("15005550006");
        QTest::newRow("the whole number") << QStringLiteral("+1") << QStringLiteral("+1") << QString();
        QTest::newRow("blank number") << QStringLiteral("   ") << QStringLiteral("1") << QString();
        QTest::newRow("empty number") << QString() << QStringLiteral("1") << QString();
        QTest::newRow("leading spaces go, trailing stay")
            << QStringLiteral("  +4420 7946 0000  ") << QStringLiteral("+44") << QStringLiteral("20 7946 0000  ");
        QTest::newRow("unchanged keeps its spaces")
            << QStringLiteral("  +4420  ") << QStringLiteral("+1") << QStringLiteral("  +4420  ");
        // A code longer than the number leaves it unchanged. A code of 300 characters still
        // removes its match, with no overflow like the one NormalizeNumber raises past 254.
        QTest::newRow("code longer than the number")
            << QStringLiteral("+12") << QStringLiteral("+1234") << QStringLiteral("+12");
        QTest::newRow("code longer than 255 characters")
            << QString(300, u'7') + QStringLiteral("12") << QString(300, u'7') << QStringLiteral("12");
    }
    void removeCountryCode()
    {
        QFETCH(QString, number);
        QFETCH(QString, code);
        QFETCH(QString, result);
        QCOMPARE(RemoveCountryCode(number, code), result);
    }
};

QTEST_GUILESS_MAIN(NumbersAndRepliesTest)
#include "tst_numbersandreplies.moc"
