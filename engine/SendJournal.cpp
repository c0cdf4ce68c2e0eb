// SPDX-License-Identifier: MIT
#include "SendJournal.h"

#include "ErrorTrap.h"
#include "Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const QString Message = QStringLiteral("message");
const QString Entries = QStringLiteral("entries");
const QString Sending = QStringLiteral("sending");
const QString Entry = QStringLiteral("entry");
const QString OutcomeKey = QStringLiteral("outcome");
const QString Sid = QStringLiteral("sid");
const QString Reason = QStringLiteral("reason");
const QString Finished = QStringLiteral("finished");

QString OutcomeName(SendJournal::Outcome outcome)
{
    switch (outcome) {
    case SendJournal::Outcome::Accepted:
        return QStringLiteral("accepted");
    case SendJournal::Outcome::MayHaveBeenSent:
        return QStringLiteral("may have been sent");
    case SendJournal::Outcome::Failed:
        break;
    }
    return QStringLiteral("failed");
}

RuntimeError JournalError(const QFile& file)
{
    return RuntimeError(file.errorString() + QStringLiteral(": ") + QDir::toNativeSeparators(file.fileName()));
}

} // namespace

SendJournal::SendJournal(QString path)
    : m_path(std::move(path))
{
}

QList<QJsonObject> SendJournal::lines() const
{
    QFile file(m_path);
    QList<QJsonObject> read;
    if (!file.open(QIODevice::ReadOnly))
        return read;
    while (!file.atEnd()) {
        const QJsonDocument line = QJsonDocument::fromJson(file.readLine());
        if (line.isObject()) // a line cut short by a kill is no line
            read.append(line.object());
    }
    return read;
}

std::optional<SendJournal::Unfinished> SendJournal::unfinished() const
{
    const QList<QJsonObject> read = lines();
    if (read.isEmpty() || !read.first().contains(Message) || read.last().contains(Finished))
        return std::nullopt;
    Unfinished journal;
    journal.message = read.first().value(Message).toString();
    journal.total = int(read.first().value(Entries).toArray().size());
    QStringList started; // requests begun and not yet with an outcome
    for (const QJsonObject& line : read.mid(1)) {
        if (line.contains(Sending)) {
            started.append(line.value(Sending).toString());
            continue;
        }
        const QString entry = line.value(Entry).toString();
        started.removeOne(entry);
        ++journal.reached;
        if (line.value(OutcomeKey).toString() != OutcomeName(Outcome::Failed))
            journal.sentOrMaybe.append(entry);
    }
    // A request under way when the send stopped may have reached the provider.
    journal.reached += int(started.size());
    journal.sentOrMaybe += started;
    return journal;
}

QList<QPair<QString, QString>> SendJournal::accepted() const
{
    QList<QPair<QString, QString>> found;
    for (const QJsonObject& line : lines()) {
        if (line.value(OutcomeKey).toString() == OutcomeName(Outcome::Accepted))
            found.append({ line.value(Entry).toString(), line.value(Sid).toString() });
    }
    return found;
}

void SendJournal::begin(const QString& message, const QStringList& entries)
{
    m_file.close();
    const QFileInfo info(m_path);
    QDir().mkpath(info.absolutePath());
    QFile::setPermissions(
        info.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw JournalError(m_file);
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); // the numbers are the user's customers
    append({ { Message, message }, { Entries, QJsonArray::fromStringList(entries) } });
}

void SendJournal::resume()
{
    m_file.close();
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw JournalError(m_file);
}

void SendJournal::sending(const QString& entry)
{
    append({ { Sending, entry } });
}

void SendJournal::record(const QString& entry, Outcome outcome, const QString& sidOrReason)
{
    append({ { Entry, entry }, { OutcomeKey, OutcomeName(outcome) },
        { outcome == Outcome::Accepted ? Sid : Reason, sidOrReason } });
}

void SendJournal::finish()
{
    append({ { Finished, true } });
    m_file.close();
}

void SendJournal::append(const QJsonObject& line)
{
    if (!m_file.isOpen())
        return; // the journal could not be begun: the send goes on without it
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    if (m_file.write(bytes) != bytes.size() || !m_file.flush() || !Platform::SyncToDisk(m_file))
        throw JournalError(m_file);
}

QString MessageSid(const QString& reply)
{
    static const QRegularExpression sid(QStringLiteral("\"sid\":\\s*\"(SM[0-9a-fA-F]{32}|MM[0-9a-fA-F]{32})\""));
    return sid.match(reply).captured(1);
}
