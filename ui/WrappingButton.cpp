// SPDX-License-Identifier: MIT
#include "ui/WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextOption>

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the button with its text cleared, so the caption appears once, drawn below
    // with wrapping.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QTextOption layout(Qt::AlignCenter);
    // Wraps at word boundaries where it can and anywhere otherwise, so a long address without
    // spaces still breaks.
    layout.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A disabled button takes the palette's disabled text colour.
    painter.setPen(option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(style()->subElementRect(QStyle::SE_PushButtonContents, &option, this), caption, layout);
}
