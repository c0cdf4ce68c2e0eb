// SPDX-License-Identifier: MIT
#include "engine/EndRequests.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <functional>

#include <windows.h>

namespace {

// WM_ENDSESSION reaches every top-level window when the user's session ends; the system ends
// the process once it is answered, so the end happens right here, before it is.
class SessionEndFilter : public QAbstractNativeEventFilter
{
public:
    explicit SessionEndFilter(std::function<void()> onEnd)
        : m_onEnd(std::move(onEnd))
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType == "windows_generic_MSG") {
            const MSG* msg = static_cast<const MSG*>(message);
            if (msg->message == WM_ENDSESSION && msg->wParam)
                m_onEnd();
        }
        return false; // Qt still answers it in its own way
    }

private:
    std::function<void()> m_onEnd;
};

} // namespace

struct EndRequests::Watch
{
    std::unique_ptr<SessionEndFilter> filter;
};

EndRequests::EndRequests(QObject* parent)
    : QObject(parent)
    , m_watch(std::make_unique<Watch>())
{
    m_watch->filter = std::make_unique<SessionEndFilter>([this] { Q_EMIT endRequested(); });
    QCoreApplication::instance()->installNativeEventFilter(m_watch->filter.get());
}

EndRequests::~EndRequests()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_watch->filter.get());
}
