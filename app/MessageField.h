#pragma once

#include <QPlainTextEdit>

// The message text field: several lines, at most 960 characters, where a line break counts as
// the CR LF pair that is sent. Input that does not fit, typed or pasted, is cut at the limit.
class MessageField : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int MaxLength = 960;

    explicit MessageField(QWidget* parent = nullptr);

    // The text exactly as typed, each line break as CR LF.
    QString message() const;

private:
    void keepWithinLimit(int position, int charsRemoved, int charsAdded);
    bool m_trimming = false;
};
