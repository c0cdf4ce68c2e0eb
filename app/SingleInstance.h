// SPDX-License-Identifier: MIT
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <memory>

// One instance of the program per settings store at a time, so that two never write their own
// lists over each other's. The first start holds a lock beside the store and listens; a later
// start asks it to come to the front and ends without touching anything.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);

    enum class Claim {
        Instance, // this process is the one instance
        BroughtToFront, // another one runs and has come to the front: this one ends
        OtherNotAnswering, // another one runs but did not answer: this one ends all the same
    };
    Claim claim();

Q_SIGNALS:
    // A later start wants the running program in front of the user.
    void activationRequested();

private:
    void answer();

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};
