// SPDX-License-Identifier: MIT
#pragma once

// What every curl run that asks the provider is made of, whether it carries one request or
// several: the provider's address, the account's values and the form in curl's config syntax,
// what curl reports of each transfer, and what a transfer's reply file comes to.

#include "engine/RequestOutcome.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class AccountSource;

// No reply of the provider's is longer; a longer one is not read, and curl may not write more.
constexpr qint64 MaxReplyBytes = 1 << 20;

using CurlOptions = QList<QPair<QString, QString>>;

// The account's Messages resource, ".../Accounts/<SID>/Messages" with the SID as typed (only
// percent-encoded). Raises RuntimeError when the provider's address is not one to send to.
QString MessagesAddress(const AccountSource& account);
// The options that carry the account's credentials and a new message's form fields.
CurlOptions CredentialOptions(const AccountSource& account);
CurlOptions MessageFormOptions(const AccountSource& account, const QString& recipient, const QString& message);
// Options in curl's config syntax, one a line, each value quoted. Raises RuntimeError for a
// value curl cannot be given whole (a NUL character).
QByteArray CurlConfigLines(const CurlOptions& options);

// What curl is asked to write after each transfer: the transfer's result code, the bytes of the
// request it sent, the HTTP status of the reply, a mark that the line is whole, and the reply's
// Retry-After. A run that carries several transfers writes each line, tag first, to its standard
// error the moment the transfer ends: the standard error is not buffered, the output is.
QString TransferReportFormat();
QString TaggedTransferReportFormat(int tag);

struct TransferReport
{
    bool known = false; // the line is whole
    QString tag;
    int resultCode = 0;
    qint64 requestBytes = 0;
    int httpStatus = 0;
    double retryAfterSeconds = -1; // -1: the reply said nothing
};
TransferReport ReadTransferReport(const QByteArray& line);
TransferReport ReadTaggedTransferReport(const QByteArray& line);

// Whether a transfer that brought no usable reply may have delivered its request: only one that
// could not start, or that wrote no byte of the request (no connection, no name, a failed TLS
// handshake or certificate), certainly did not.
bool MayHaveLeft(bool started, const TransferReport& report);

// What a completed transfer comes to, from its reply file (no file: a reply of nothing). A reply
// longer than any of the provider's is not read: the request may have gone.
RequestOutcome CompletedTransferOutcome(int httpStatus, const QString& replyPath);

// Whether the provider did not take the request because too many are under way (429, or its
// code 20429 in any reply): nothing was created, and it is safe to ask again.
bool ProviderBusy(const RequestOutcome& outcome);
