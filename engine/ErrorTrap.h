// SPDX-License-Identifier: MIT
#pragma once

#include "engine/RuntimeError.h"

#include <QString>

#include <functional>
#include <new>
#include <stdexcept>

namespace ErrorReport {
// Receives the finished report text; the windows install one that shows the
// "Application Error" box, tests install one that records.
using Sink = std::function<void(const QString& text)>;
void setSink(Sink sink);

// The exact report text: description, CR LF, location, line, CR CR, support address.
QString text(const QString& description, const QString& location, int line);
} // namespace ErrorReport

// The error trap of one procedure. Each numbered step runs through step(): a failure is
// reported with the step's line number and execution goes on with the next step, so a
// failure never ends a procedure early.
class ErrorTrap
{
public:
    // location: "<module>.<procedure>", as ReportLocations.h names them.
    explicit ErrorTrap(QString location)
        : m_location(std::move(location))
    {
    }

    template <typename Step> void step(int line, Step&& action)
    {
        try {
            action();
        } catch (const RuntimeError& error) {
            report(error.description(), line);
        } catch (const std::bad_alloc&) {
            report(QStringLiteral("Out of memory"), line);
        } catch (const std::exception& error) {
            report(QString::fromLocal8Bit(error.what()), line);
        }
    }

private:
    void report(const QString& description, int line) const;

    QString m_location;
};
