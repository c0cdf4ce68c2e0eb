// SPDX-License-Identifier: MIT
#include "engine/SendJournal.h"

#include "engine/ErrorTrap.h"
#include "engine/PhoneNumbers.h"
#include "engine/Platform.h"
#include "engine/RequestOutcome.h"
#include "engine/Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

namespace {

const QString Message = QStringLiteral("message");
const QString Entries = QStringLiteral("entries");
const QString Sending = QStringLiteral("sending");
const QString Entry = QStringLiteral("entry");
const QString OutcomeKey = QStringLiteral("outcome");
const QString Sid = QStringLiteral("sid");
const QString Reason = QStringLiteral("reason");
const QString Finished = QStringLiteral("finished");

// The outcomes as the journal names them. Only the last two are offered again: any other name,
// one an earlier version wrote included, counts as reached.
const QString Accepted = QStringLiteral("accepted");
const QString MayHaveBeenSent = QStringLiteral("may have been sent");
const QString Refused = QStringLiteral("refused");
const QString NotSent = QStringLiteral("not sent");

QString OutcomeName(const RequestOutcome& outcome)
{
    if (outcome.accepted())
        return Accepted;
    if (outcome.mayHaveReached())
        return MayHaveBeenSent;
    return outcome.kind() == RequestOutcome::Kind::NotSent ? NotSent : Refused;
}

QString SystemReason()
{
    return qt_error_string(errno);
}

} // namespace

QString JournalNumber(const QString& entry)
{
    const QString trimmed = TrimSpaces(entry);
    try {
        return NormalizeNumber(trimmed);
    } catch (const RuntimeError&) {
        return trimmed; // too long to be sent: it is compared as written
    }
}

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
        if (line.isObject()) // a line cut short by a kill or a full disk is no line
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
            started.append(JournalNumber(line.value(Sending).toString()));
            continue;
        }
        const QString number = JournalNumber(line.value(Entry).toString());
        started.removeOne(number);
        ++journal.reached;
        const QString outcome = line.value(OutcomeKey).toString();
        if (outcome != Refused && outcome != NotSent)
            journal.reachedNumbers.append(number);
    }
    // A request under way when the send stopped may have reached the provider.
    journal.reached += int(started.size());
    journal.reachedNumbers += started;
    return journal;
}

QList<QPair<QString, QString>> SendJournal::accepted() const
{
    return AcceptedIn(lines());
}

QList<QPair<QString, QString>> SendJournal::AcceptedIn(const QList<QJsonObject>& lines)
{
    QList<QPair<QString, QString>> found;
    for (const QJsonObject& line : lines) {
        if (line.value(OutcomeKey).toString() == Accepted)
            found.append({ line.value(Entry).toString(), line.value(Sid).toString() });
    }
    return found;
}

QList<QPair<QString, QString>> SendJournal::acceptedSoFar() const
{
    // Each place is looked up once, not at every comparison: this runs as the report of a long
    // send is drawn, while the window waits.
    std::vector<std::pair<int, qsizetype>> places;
    places.reserve(size_t(m_accepted.size()));
    for (qsizetype i = 0; i < m_accepted.size(); ++i)
        places.emplace_back(m_listPositions.value(m_accepted.at(i).first, INT_MAX), i);
    std::sort(places.begin(), places.end()); // equal places keep their order: the index breaks ties
    QList<QPair<QString, QString>> inListOrder;
    inListOrder.reserve(m_accepted.size());
    for (const auto& place : places)
        inListOrder.append(m_accepted.at(place.second));
    return inListOrder;
}

bool SendJournal::begin(const QString& message, const QStringList& entries)
{
    m_file.close();
    m_failure.clear();
    m_accepted.clear();
    m_listPositions.clear();
    for (int position = int(entries.size()) - 1; position >= 0; --position)
        m_listPositions.insert(entries.at(position), position);
    const QFileInfo info(m_path);
    QDir().mkpath(info.absolutePath());
    QFile::setPermissions(
        info.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(m_file.errorString());
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); // the numbers are the user's customers
    return append({ { { Message, message }, { Entries, QJsonArray::fromStringList(entries) } } });
}

bool SendJournal::resume()
{
    m_file.close();
    m_failure.clear();
    const QList<QJsonObject> read = lines();
    m_accepted = AcceptedIn(read);
    m_listPositions.clear();
    const QJsonArray entries = read.isEmpty() ? QJsonArray() : read.first().value(Entries).toArray();
    for (qsizetype position = entries.size() - 1; position >= 0; --position)
        m_listPositions.insert(entries.at(position).toString(), int(position));
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Append))
        return fail(m_file.errorString());
    // A last line cut short (a kill, a full disk) is ended first, so the next line is not
    // glued to it and lost with it.
    char last = '\n';
    if (m_file.size() > 0 && (!m_file.seek(m_file.size() - 1) || !m_file.getChar(&last)))
        return fail(m_file.errorString());
    if (last == '\n')
        return true;
    if (!m_file.putChar('\n') || !m_file.flush())
        return fail(m_file.errorString());
    return Platform::SyncToDisk(m_file) || fail(SystemReason());
}

bool SendJournal::sending(const QStringList& entries)
{
    QList<QJsonObject> lines;
    for (const QString& entry : entries)
        lines.append({ { Sending, entry } });
    return append(lines);
}

bool SendJournal::record(const QString& entry, const RequestOutcome& outcome, Sync sync)
{
    const QString name = OutcomeName(outcome);
    if (name == Accepted) {
        m_accepted.append({ entry, outcome.answer().sid });
        return append({ { { Entry, entry }, { OutcomeKey, name }, { Sid, outcome.answer().sid } } }, sync);
    }
    return append({ { { Entry, entry }, { OutcomeKey, name }, { Reason, outcome.failureReason() } } }, sync);
}

bool SendJournal::finish()
{
    const bool written = append({ { { Finished, true } } });
    m_file.close();
    return written;
}

bool SendJournal::append(const QList<QJsonObject>& lines, Sync sync)
{
    if (!m_failure.isEmpty())
        return false; // nothing more is written after a line that may be cut
    if (!m_file.isOpen())
        return fail(m_file.errorString());
    QByteArray bytes;
    for (const QJsonObject& line : lines)
        bytes += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        return fail(m_file.errorString());
    return sync == Sync::WithNextRequests || Platform::SyncToDisk(m_file) || fail(SystemReason());
}

bool SendJournal::fail(const QString& reason)
{
    m_failure = reason + QStringLiteral(": ") + QDir::toNativeSeparators(m_path);
    m_file.close();
    return false;
}
