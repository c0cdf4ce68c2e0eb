// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Shell.h"

#include <QCursor>
#include <QHash>
#include <QObject>

class BusyState;
class QWidget;

// A window's pointer: default (arrow), busy (wait) or custom (the hand), and how it follows the
// mouse. The control under the pointer decides, whichever part of it got the event: a control
// with the Hand role shows the custom pointer, one with the Arrow role the default, one with
// Keep (or none, such as a text field) leaves it as it was; the window's own background counts
// as Arrow. While the window is busy, mouse movement never changes the pointer.
class PointerFeedback : public QObject
{
    Q_OBJECT

public:
    enum class Role { Hand, Arrow, Keep };

    explicit PointerFeedback(QWidget* window);

    void setRole(QWidget* control, Role role) { m_roles.insert(control, role); }
    // Starts following the mouse over the window and everything on it.
    void follow();

    // From now on the pointer shows the busy state: busy while it is, the arrow when it ends.
    void showBusyState(BusyState& busy);

    Pointer pointer() const { return m_pointer; }
    void setPointer(Pointer pointer);
    bool isBusy() const { return m_pointer == Pointer::Busy; }
    // The picture of the custom pointer; without one the custom state shows the arrow.
    void setHandCursor(const QCursor& cursor) { m_hand = cursor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QHash<QWidget*, Role> m_roles;
    Pointer m_pointer = Pointer::Default;
    QCursor m_hand;
};
