// SPDX-License-Identifier: MIT
#include "ui/CaptionProgressBar.h"

#include "engine/Progress.h"

CaptionProgressBar::CaptionProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
    // Starts with the idle caption rather than a percentage.
    setCaption(Progress::idleCaption());
}

void CaptionProgressBar::setCaption(const QString& caption)
{
    m_caption = caption;
    // Repaints because text() returns this caption, and a new caption with the same value would
    // otherwise not be redrawn.
    update();
    Q_EMIT captionChanged(caption);
}
