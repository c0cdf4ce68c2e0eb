// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Enter and keypad Enter press the push button that has the focus, as Space does: what users
// of other desktops press on a button. Qt's own push buttons take Enter only inside a dialog.
// A key held down presses once: a held Enter never sends or adds twice.
class EnterPressesButtons : public QObject
{
    Q_OBJECT

public:
    // Watches every push button the window holds now; the window owns this object.
    explicit EnterPressesButtons(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
