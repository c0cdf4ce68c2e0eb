// SPDX-License-Identifier: MIT
#pragma once

#include <QProgressBar>

// A progress bar that shows a caption text, exactly as given, over its value.
class CaptionProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit CaptionProgressBar(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QString text() const override { return m_caption; }

Q_SIGNALS:
    void captionChanged(const QString& caption);

private:
    QString m_caption;
};
