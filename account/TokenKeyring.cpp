// SPDX-License-Identifier: MIT
#include "account/TokenKeyring.h"

#include "account/LockedKeyring.h"

#include <qt6keychain/keychain.h>

namespace {

const QString Service = QStringLiteral("Quorvane");
const QString Entry = QStringLiteral("Token");

// A job deletes itself once it has answered and is never deleted before: the keyring's reply
// would otherwise reach a job that is gone. An answer that comes after this object went is dropped.
template <typename Job> Job* MakeJob()
{
    auto* job = new Job(Service);
    job->setAutoDelete(true);
    job->setKey(Entry);
    return job;
}

} // namespace

TokenKeyring::TokenKeyring(QObject* parent)
    : QObject(parent)
{
}

void TokenKeyring::read()
{
    auto* job = MakeJob<QKeychain::ReadPasswordJob>();
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        switch (job->error()) {
        case QKeychain::NoError:
            Q_EMIT readFinished(true, job->textData());
            break;
        case QKeychain::EntryNotFound:
            FindLockedEntry(Service, Entry, this, [this](bool locked) {
                if (locked)
                    Q_EMIT readRefused(tr("the keyring is locked"));
                else
                    Q_EMIT readFinished(true, QString());
            });
            break;
        case QKeychain::AccessDenied:
        case QKeychain::AccessDeniedByUser:
            Q_EMIT readRefused(job->errorString());
            break;
        default:
            Q_EMIT readFinished(false, QString());
        }
    });
    job->start();
}

void TokenKeyring::write(const QString& token)
{
    auto* job = MakeJob<QKeychain::WritePasswordJob>();
    job->setTextData(token);
    connect(job, &QKeychain::Job::finished, this,
        [this, job] { Q_EMIT writeFinished(job->error() == QKeychain::NoError); });
    job->start();
}
