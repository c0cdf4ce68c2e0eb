// SPDX-License-Identifier: MIT
#include "engine/RuntimeError.h"

// Keeps the text twice: as UTF-8 for what(), and unchanged for description().
RuntimeError::RuntimeError(const QString& description)
    : std::runtime_error(description.toStdString())
    , m_description(description)
{
}
