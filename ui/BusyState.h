// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Whether a window is in the middle of a long operation (a send, an import). What may not
// happen then (removing numbers, clearing the list) asks this; the pointer only shows it.
class BusyState : public QObject
{
    Q_OBJECT

public:
    enum class Work { Sending, Importing };

    using QObject::QObject;

    bool isBusy() const { return m_sending || m_importing; }
    void setBusy(Work work, bool busy);

Q_SIGNALS:
    void changed(bool busy);

private:
    bool m_sending = false;
    bool m_importing = false;
};
