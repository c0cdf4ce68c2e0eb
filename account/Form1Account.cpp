// The main window's way into the account settings window.

#include "Form1.h"

#include "ErrorTrap.h"
#include "Form2.h"

void Form1::PushButton9_Click()
{
    ErrorTrap trap(QStringLiteral("Form1.PushButton9_Click"));
    trap.step(100, [] { Form2::load().show(); });
    trap.step(102, [this] { hide(); });
}
