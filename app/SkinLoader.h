// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// The optional skin: a Qt style sheet at x/o.cjs among the program's optional files. A window
// without one keeps its own look.
class SkinLoader
{
public:
    // Styles the window and its controls with the skin, when there is one. A skin that cannot
    // be read, or is no valid style sheet, leaves the window unstyled and raises RuntimeError.
    static void apply(QWidget& window);
};
