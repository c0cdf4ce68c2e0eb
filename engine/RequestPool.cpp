// SPDX-License-Identifier: MIT
#include "engine/RequestPool.h"

#include "engine/CurlProcess.h"
#include "engine/RequestBatch.h"

#include <algorithm>

namespace {

// A busy provider is asked again this often for one request before its answer stands.
constexpr int BusyAnswerLimit = 10;
// Waits after busy answers in a row without advice: 1, 2, 4 ... seconds, at most a minute.
constexpr double LongestBusyWait = 60;
// A Retry-After longer than this is not waited out in full.
constexpr double LongestAdvisedWait = 600;
// Runs of a request that certainly never left, one second apart, as for a single request.
constexpr int RunLimit = 6;
// A lookup changes nothing, so a failing provider (5xx) is asked again, after 2, 4 and 8 seconds.
constexpr int ServerErrorLimit = 3;
constexpr double FirstServerErrorWait = 2;

} // namespace

RequestPool::RequestPool(RequestBatch& batch, const AccountSource& account, Purpose purpose, QObject* parent)
    : QObject(parent)
    , m_batch(batch)
    , m_account(account)
    , m_purpose(purpose)
{
    m_hold.setSingleShot(true);
    m_hold.setTimerType(Qt::PreciseTimer);
    connect(&m_hold, &QTimer::timeout, this, &RequestPool::launch);
    connect(&batch, &RequestBatch::shuttingDown, this, [this] {
        m_launching = false;
        m_hold.stop();
    });
}

void RequestPool::begin(const QString& message)
{
    m_waiting.clear();
    m_underWay.clear();
    m_runs = 0;
    m_allowedRuns = MaxRuns;
    m_busyInARow = 0;
    m_intakeClosed = false;
    m_launching = true;
    m_busyAnswers = 0;
    m_hold.stop();
    m_messages.clear();
    m_curlPath = FindCurl();
    const QString messages = MessagesAddress(m_account);
    m_message = message;
    // Credentials or a message curl cannot be given whole: nothing is sent to anyone, said once.
    CurlConfigLines(CredentialOptions(m_account));
    if (m_purpose == Purpose::Send)
        CurlConfigLines(MessageFormOptions(m_account, QString(), message));
    m_messages = messages;
}

void RequestPool::add(int tag, const QString& target)
{
    Item item;
    item.tag = tag;
    item.target = target;
    m_waiting.push_back(item);
    launch();
}

void RequestPool::closeIntake()
{
    m_intakeClosed = true;
    launch();
    // Never from inside the caller's own step: drained may start its next one.
    QTimer::singleShot(0, this, &RequestPool::checkDrained);
}

void RequestPool::stopLaunching()
{
    m_launching = false;
    m_waiting.clear();
    m_hold.stop();
    QTimer::singleShot(0, this, &RequestPool::checkDrained);
}

void RequestPool::launch()
{
    while (m_launching && !m_hold.isActive() && m_runs < m_allowedRuns && !m_waiting.empty()) {
        // A run is filled before it goes, unless no more requests come.
        if (!m_intakeClosed && int(m_waiting.size()) < TransfersPerRun)
            break;
        const auto count = std::min<std::size_t>(m_waiting.size(), TransfersPerRun);
        const std::deque<Item> items(m_waiting.begin(), m_waiting.begin() + std::ptrdiff_t(count));
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + std::ptrdiff_t(count));
        QList<int> tags;
        for (const Item& item : items)
            tags.append(item.tag);
        if (m_beforeRun && !m_beforeRun(tags)) {
            stopLaunching();
            break;
        }
        startRun(items);
    }
    if (hasRoom())
        Q_EMIT roomMade();
}

void RequestPool::startRun(const std::deque<Item>& items)
{
    QList<RequestGroup::Transfer> transfers;
    for (const Item& item : items) {
        m_underWay.insert(item.tag, item);
        RequestGroup::Transfer transfer;
        transfer.tag = item.tag;
        if (m_purpose == Purpose::Send) {
            transfer.address = m_messages + QStringLiteral(".json");
            transfer.post = true;
            transfer.form = MessageFormOptions(m_account, item.target, m_message);
        } else {
            transfer.address = m_messages + u'/' + item.target + QStringLiteral(".json");
        }
        transfers.append(transfer);
    }
    auto* group = new RequestGroup(m_batch, this);
    connect(group, &RequestGroup::transferEnded, this, &RequestPool::takeResult);
    const int busyBefore = m_busyAnswers;
    connect(group, &RequestGroup::finished, this, [this, group, busyBefore] {
        group->deleteLater();
        runFinished(m_busyAnswers == busyBefore);
    });
    ++m_runs;
    // Without the account's address nothing is asked: curl is not run.
    group->start(m_messages.isEmpty() ? QString() : m_curlPath, m_account, transfers);
}

void RequestPool::takeResult(int tag, const RequestGroup::Result& result)
{
    const auto found = m_underWay.find(tag);
    if (found == m_underWay.end())
        return;
    Item item = *found;
    m_underWay.erase(found);
    const RequestOutcome& outcome = result.outcome;
    if (ProviderBusy(outcome) && ++item.busyAnswers <= BusyAnswerLimit) {
        // Fewer at a time from now on, and a wait before the next run.
        ++m_busyAnswers;
        m_allowedRuns = std::max(1, m_allowedRuns / 2);
        const double growing = std::min(LongestBusyWait, double(1 << std::min(m_busyInARow++, 6)));
        askAgainLater(
            item, result.retryAfterSeconds >= 0 ? std::min(result.retryAfterSeconds, LongestAdvisedWait) : growing);
        return;
    }
    if (result.neverLeft && ++item.runs < RunLimit && !m_messages.isEmpty()) {
        askAgainLater(item, 1);
        return;
    }
    if (m_purpose == Purpose::Check && outcome.kind() == RequestOutcome::Kind::Answered && outcome.httpStatus() >= 500
        && item.serverErrors < ServerErrorLimit) {
        askAgainLater(item, FirstServerErrorWait * (1 << item.serverErrors++));
        return;
    }
    if (!ProviderBusy(outcome))
        m_busyInARow = 0;
    Q_EMIT ended(tag, outcome);
}

void RequestPool::askAgainLater(Item item, double seconds)
{
    Q_EMIT notTaken(item.tag);
    if (!m_launching)
        return;
    m_waiting.push_front(item);
    const int ms = m_batch.pacing().pauseMilliseconds(seconds);
    if (!m_hold.isActive() || m_hold.remainingTime() < ms)
        m_hold.start(ms);
}

void RequestPool::runFinished(bool providerWasFree)
{
    --m_runs;
    if (providerWasFree) // one more at a time again, up to the most
        m_allowedRuns = std::min(MaxRuns, m_allowedRuns + 1);
    launch();
    checkDrained();
}

void RequestPool::checkDrained()
{
    if ((m_intakeClosed || !m_launching) && m_runs == 0 && (m_waiting.empty() || !m_launching))
        Q_EMIT drained();
}
