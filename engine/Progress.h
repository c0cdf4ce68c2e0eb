// SPDX-License-Identifier: MIT
#pragma once

// What the progress bar shows, whichever operation is under way: how far a send has come and
// the caption of its stage ("Processing: <number>") or of a wait for curl ("Please wait.. N").
// The one way from every operation to the bar: the operations report here, the window listens.

#include <QObject>
#include <QString>

class Progress : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The caption of a progress bar with nothing under way, "Progress Bar" in the user's language.
    static QString idleCaption();

    void setValue(int percent) { Q_EMIT valueChanged(percent); }
    void setCaption(const QString& caption) { Q_EMIT captionChanged(caption); }

Q_SIGNALS:
    void valueChanged(int percent);
    void captionChanged(const QString& caption);
};
