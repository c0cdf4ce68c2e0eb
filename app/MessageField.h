// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

// The message text field: several lines, at most 960 characters, where a line break counts as
// the CR LF pair that is sent. What does not fit is cut from what comes in (a paste, a drop, a
// keystroke), never from the text already there, and the cut insertion is one step to undo. A
// NUL character never gets in: the message sent is the message shown. Tab moves the focus on,
// as in any other control; a pasted tab stays text.
class MessageField : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int MaxLength = 960;

    explicit MessageField(QWidget* parent = nullptr);

    // The text exactly as typed, each line break as CR LF.
    QString message() const;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Inserts as much of the text as fits in place of the selection, as one undo step.
    void insertWithinLimit(const QString& text);
    void keepWithinLimit(int position, int charsRemoved, int charsAdded);
    bool m_trimming = false;
};
