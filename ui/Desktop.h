// SPDX-License-Identifier: MIT
#pragma once

// Opening a web address or a file with the desktop's default handler. Tests replace the
// opener and read back what would have been opened.

#include <QUrl>

#include <functional>

namespace Desktop {
// The result is not checked: a failure shows nothing.
void open(const QUrl& target);
void setOpener(std::function<void(const QUrl&)> opener); // empty: the real desktop
} // namespace Desktop
