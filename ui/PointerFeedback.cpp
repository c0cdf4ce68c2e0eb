// SPDX-License-Identifier: MIT
#include "ui/PointerFeedback.h"

#include "ui/BusyState.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

PointerFeedback::PointerFeedback(QWidget* window)
    : QObject(window)
    , m_window(window)
{
}

void PointerFeedback::follow()
{
    // Mouse tracking delivers move events without a button held; each child gets the filter too,
    // as events go to the widget under the pointer, but only children existing now.
    m_window->setMouseTracking(true);
    m_window->installEventFilter(this);
    for (QWidget* part : m_window->findChildren<QWidget*>()) {
        part->setMouseTracking(true);
        part->installEventFilter(this);
    }
}

void PointerFeedback::showBusyState(BusyState& busy)
{
    // The connection is tied to this object's lifetime, so it ends when this object is destroyed.
    connect(&busy, &BusyState::changed, this,
        [this](bool isBusy) { setPointer(isBusy ? Pointer::Busy : Pointer::Default); });
}

void PointerFeedback::setPointer(Pointer pointer)
{
    m_pointer = pointer;
    switch (pointer) {
    case Pointer::Busy:
        m_window->setCursor(Qt::WaitCursor);
        break;
    case Pointer::Custom:
        m_window->setCursor(m_hand);
        break;
    case Pointer::Default:
        m_window->setCursor(Qt::ArrowCursor);
        break;
    }
}

bool PointerFeedback::eventFilter(QObject* watched, QEvent* event)
{
    QPointF global;
    if (event->type() == QEvent::MouseMove)
        global = static_cast<QMouseEvent*>(event)->globalPosition();
    else if (event->type() == QEvent::Enter)
        global = static_cast<QEnterEvent*>(event)->globalPosition();
    else
        return QObject::eventFilter(watched, event);
    // While busy the event passes on and the wait pointer stays.
    if (isBusy())
        return false;
    // Finds the widget under the pointer from the global position, not the watched object, then
    // walks up its parents so an inner part of a control resolves to the control's role.
    QWidget* under = m_window->childAt(m_window->mapFromGlobal(global).toPoint());
    while (under && !m_roles.contains(under))
        under = under->parentWidget();
    // When no widget up the chain has a role, the pointer becomes the arrow.
    switch (under ? m_roles.value(under) : Role::Arrow) {
    case Role::Hand:
        setPointer(Pointer::Custom);
        break;
    case Role::Arrow:
        setPointer(Pointer::Default);
        break;
    case Role::Keep:
        break;
    }
    // Returns false so the watched widget still receives its own mouse events.
    return false;
}
