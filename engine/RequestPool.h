// SPDX-License-Identifier: MIT
#pragma once

// The provider asked at its own pace: requests handed over as fast as it takes them, several
// curl runs at once, each carrying several requests over one kept-alive connection. A busy
// provider (429, its code 20429) took nothing: the pool waits (the reply's Retry-After, else a
// growing wait), runs fewer at a time, and asks again. For a messaging service's send, whose
// queue the provider paces itself, and for the lookups of a delivery check.

#include "engine/RequestGroup.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>

class AccountSource;
class RequestBatch;

class RequestPool : public QObject
{
    Q_OBJECT

public:
    enum class Purpose { Send, Check };

    // Four runs at once: over the Internet each request waits a round trip, and four at a time
    // keep the provider busy without nearing its limit of requests under way. Twelve requests a
    // run make the start of curl and its TLS handshake a small part of each request's cost, and
    // keep what a kill can leave in doubt small (README, "At the provider's pace").
    static constexpr int MaxRuns = 4;
    static constexpr int TransfersPerRun = 12;
    // The most requests handed to curl at one moment that have no outcome yet: what a kill of the
    // program or of the machine can leave in doubt. Closing the program leaves one a run at most:
    // curl is stopped, and of the requests it had not reported on only the first may have left.
    static constexpr int MostUnderWay = MaxRuns * TransfersPerRun;

    RequestPool(RequestBatch& batch, const AccountSource& account, Purpose purpose, QObject* parent = nullptr);

    // A new round in the batch's working folder: a send sends message. Raises RuntimeError when
    // the provider's address, the credentials or the message cannot be given to curl; every
    // request of the round then ends as not sent, no curl run made.
    void begin(const QString& message = QString());
    // Runs before each curl run with the tags it will carry; false: that run and every later one
    // is not made (the requests still waiting end with no outcome).
    void setBeforeRun(std::function<bool(const QList<int>& tags)> beforeRun) { m_beforeRun = std::move(beforeRun); }

    // One request: a send's recipient (already normalised), or a check's message SID.
    void add(int tag, const QString& target);
    // Whether the pool takes another request now; roomMade says when it does again.
    bool hasRoom() const { return int(m_waiting.size()) < TransfersPerRun; }
    // No more requests come: the last run goes with fewer, and drained follows the last outcome
    // (at once, on the event loop, when there is none).
    void closeIntake();
    // No further curl run starts; the runs under way end and report as usual.
    void stopLaunching();
    // How many runs may go at once now: fewer after the provider was busy.
    int allowedRuns() const { return m_allowedRuns; }

Q_SIGNALS:
    void ended(int tag, const RequestOutcome& outcome);
    // The provider did not take the request, or it never left: it waits to be asked again.
    void notTaken(int tag);
    void roomMade();
    void drained();

private:
    struct Item
    {
        int tag = 0;
        QString target;
        int busyAnswers = 0;
        int runs = 0;
        int serverErrors = 0;
    };

    void launch();
    void startRun(const std::deque<Item>& items);
    void takeResult(int tag, const RequestGroup::Result& result);
    void runFinished(bool providerWasFree);
    void askAgainLater(Item item, double seconds);
    void checkDrained();

    RequestBatch& m_batch;
    const AccountSource& m_account;
    const Purpose m_purpose;
    std::function<bool(const QList<int>&)> m_beforeRun;
    QString m_curlPath;
    QString m_messages; // the account's Messages resource; empty: nothing can be asked
    QString m_message;
    std::deque<Item> m_waiting;
    QHash<int, Item> m_underWay;
    QTimer m_hold; // while it runs, no run starts: the provider asked for a wait
    int m_runs = 0;
    int m_allowedRuns = MaxRuns;
    int m_busyInARow = 0; // busy answers since the provider last took a request, for the growing wait
    int m_busyAnswers = 0; // all of the round's busy answers
    bool m_intakeClosed = false;
    bool m_launching = true;
};
