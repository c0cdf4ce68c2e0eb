// SPDX-License-Identifier: MIT
#pragma once

// The provider's replies: parsed once as JSON where they are, and read by their keys as text
// where the report has always read them that way.

#include <QString>

// The provider's reply, parsed once.
struct ProviderAnswer
{
    enum class Shape {
        Empty, // nothing came back
        NotJson, // an HTML page, a proxy's text, a cut reply
        MessageResource, // a JSON object with a top-level "body": the provider created the message
        ErrorReply, // any other JSON object: the provider's refusal, with "code" and "message"
    };
    Shape shape = Shape::Empty;
    // A message resource's top-level values, null ones empty.
    QString sid;
    QString status;
    QString errorCode;
    QString errorMessage;
    // An error reply's top-level values, null ones empty.
    QString code;
    QString message;
};

// Reads a reply body as the provider writes it.
ProviderAnswer ParseProviderAnswer(const QString& body);

// Tabs removed; CR LF, then lone CR, then lone LF each become one space.
QString FlattenReply(const QString& reply);

// The provider's verdict on a flattened reply read by its keys as text: "" when the message was
// accepted, otherwise a one-line reason ("Error <code>: <message> <detail>" or "Unknown error."),
// in the user's language where the program writes it: the provider's own words stay as they
// came. A reply that is a JSON message resource is judged by its values instead (RequestOutcome).
QString Undelivered(const QString& reply);

// A message SID as the provider gives them ("SM" or "MM" and 32 hexadecimal digits).
bool IsMessageSid(const QString& sid);
