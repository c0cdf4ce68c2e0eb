// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

// A run-time failure that a procedure's error trap reports. The description is what the
// user reads in the error report, so it is worded like the platform's own run-time errors.
class RuntimeError : public std::runtime_error
{
public:
    explicit RuntimeError(const QString& description);
    QString description() const { return m_description; }

private:
    QString m_description;
};
