// SPDX-License-Identifier: MIT
#include "ui/EnterPressesButtons.h"

#include <QKeyEvent>
#include <QPushButton>

EnterPressesButtons::EnterPressesButtons(QWidget* window)
    : QObject(window)
{
    // Only buttons that exist now are watched; a button added later gets no filter.
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(this);
}

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked out; Enter with Shift, Ctrl or Alt
    // passes through untouched.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // An auto-repeated press is still swallowed, so a held key clicks once and does nothing more.
    if (!key->isAutoRepeat())
        static_cast<QPushButton*>(watched)->click();
    return true;
}
