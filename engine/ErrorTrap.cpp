// SPDX-License-Identifier: MIT
#include "engine/ErrorTrap.h"
#include "BuildSettings.h"

namespace {
// The one place reports go: the application installs the "Application Error" box, tests a recorder.
ErrorReport::Sink sink;
} // namespace

void ErrorReport::setSink(Sink newSink)
{
    sink = std::move(newSink);
}

QString ErrorReport::text(const QString& description, const QString& location, int line)
{
    return description + QStringLiteral("\r\nin Quorvane2021/08/31.") + location + QStringLiteral(" at line ")
        + QString::number(line) + QStringLiteral("\r\rPlease email screenshot of this message to ")
        + QStringLiteral(QUORVANE_SUPPORT_EMAIL);
}

void ErrorTrap::report(const QString& description, int line) const
{
    if (sink)
        sink(ErrorReport::text(description, m_location, line));
}
