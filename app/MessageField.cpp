// SPDX-License-Identifier: MIT
#include "app/MessageField.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// How many characters of the message a piece of field text makes: a line break is CR LF.
qsizetype MessageLength(QStringView text)
{
    return text.size() + text.count(QChar::ParagraphSeparator) + text.count(QChar::LineSeparator) + text.count(u'\n');
}

// Line breaks of any kind become the field's own, and NUL goes.
QString FieldText(QString text)
{
    text.remove(QChar(0));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The longest start of the text that makes at most `room` characters of the message, never
// ending inside a surrogate pair.
QString FittingStart(const QString& text, qsizetype room)
{
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        const qsizetype width = pair ? 2 : MessageLength(QStringView(text).mid(end, 1));
        if (used + width > room)
            break;
        used += width;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

} // namespace

MessageField::MessageField(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to "Send Message", as everywhere else: a tab typed into an SMS would make it
    // a Unicode message of more segments. A pasted tab stays text.
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &MessageField::keepWithinLimit);
}

QString MessageField::message() const
{
    // The raw text keeps every character as typed (a no-break space stays one); blocks are
    // separated by U+2029 and soft line breaks are U+2028: both are sent as CR LF.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

bool MessageField::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void MessageField::insertFromMimeData(const QMimeData* source)
{
    // Plain text only, and only as much as fits: a paste of any size never passes through the
    // document whole.
    insertWithinLimit(FieldText(source->text()));
}

void MessageField::keyPressEvent(QKeyEvent* event)
{
    // Typed text, line breaks included, goes in only as far as it fits, so that nothing has to
    // be taken back out again (which would leave undo with a change it cannot make).
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : FieldText(event->text());
    if (!command && !typed.isEmpty() && (lineBreak || typed.at(0).isPrint())) {
        insertWithinLimit(typed);
        return;
    }
    if (event->text().contains(QChar(0)))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void MessageField::insertWithinLimit(const QString& text)
{
    QTextCursor cursor = textCursor();
    const qsizetype replaced = MessageLength(cursor.selectedText());
    const qsizetype room = MaxLength - (message().size() - replaced);
    cursor.insertText(FittingStart(text, std::max<qsizetype>(room, 0)));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void MessageField::keepWithinLimit(int position, int /*charsRemoved*/, int charsAdded)
{
    // What came in by another way (a line break typed, an input method, a programmatic set)
    // is cut here, from the end of what was just inserted, and any NUL goes.
    if (m_trimming || charsAdded <= 0)
        return;
    const QString raw = document()->toRawText();
    int insertedEnd = std::min(position + charsAdded, int(raw.size()));
    QTextCursor cursor(document());
    m_trimming = true;
    for (int at = insertedEnd - 1; at >= position; --at) {
        if (raw.at(at).isNull()) {
            cursor.setPosition(at);
            cursor.deleteChar();
            --insertedEnd;
        }
    }
    const qsizetype excess = message().size() - MaxLength;
    if (excess > 0) {
        const QString now = document()->toRawText();
        int cut = insertedEnd;
        qsizetype removed = 0;
        while (removed < excess && cut > position) {
            const QChar c = now.at(cut - 1);
            if (c.isLowSurrogate() && cut - 1 > position && now.at(cut - 2).isHighSurrogate()) {
                cut -= 2;
                removed += 2;
            } else {
                --cut;
                removed += (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) ? 2 : 1;
            }
        }
        cursor.setPosition(cut);
        cursor.setPosition(insertedEnd, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    m_trimming = false;
}
