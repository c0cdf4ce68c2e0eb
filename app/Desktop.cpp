/*
 * Opens links through a replaceable function kept in a function-local static, falling back to
 * QDesktopServices::openUrl while none is set.
 */
#include "Desktop.h"

#include <QDesktopServices>

namespace {
std::function<void(const QUrl&)>& opener()
{
    static std::function<void(const QUrl&)> current;
    return current;
}
} // namespace

void Desktop::open(const QUrl& target)
{
    if (opener())
        opener()(target);
    else
        QDesktopServices::openUrl(target);
}

void Desktop::setOpener(std::function<void(const QUrl&)> newOpener)
{
    opener() = std::move(newOpener);
}
