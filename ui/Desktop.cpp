// SPDX-License-Identifier: MIT
#include "ui/Desktop.h"

#include <QDesktopServices>

namespace {
// Set by tests only; the desktop's own handler otherwise.
std::function<void(const QUrl&)> opener;
} // namespace

void Desktop::open(const QUrl& target)
{
    if (opener)
        opener(target);
    else
        QDesktopServices::openUrl(target);
}

void Desktop::setOpener(std::function<void(const QUrl&)> newOpener)
{
    opener = std::move(newOpener);
}
