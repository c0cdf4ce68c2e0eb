#pragma once

// The provider request runner: one curl run per request, framed by the batch's working files.

#include <QString>
#include <QStringList>

// Prepares a batch: resolves curl (beside the program first, then the PATH) and makes a
// private working folder for the reply file. Raises RuntimeError when the folder cannot be made.
void WriteWorkingFiles();

// Sends one message to one (already normalised) recipient and returns the provider's reply on
// one line, "empty file" for an empty reply, or "Could not connect" after six curl runs
// without a reply.
QString ReadCurl(const QString& recipient, const QString& message);

// Ends a batch: the reply file and the working folder go. Never fails.
void DeleteWorkingFiles();

// Tabs removed; CR LF, then lone CR, then lone LF each become one space.
QString FlattenReply(const QString& reply);

// The batch's state as the runner left it, for the send run's callers and their tests.
QString CurlPath();
QString WorkingFolder();
QString ReplyFilePath();
QStringList CurlArguments();
