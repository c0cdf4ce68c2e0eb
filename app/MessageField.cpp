#include "MessageField.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

MessageField::MessageField(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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

void MessageField::keepWithinLimit(int position, int /*charsRemoved*/, int charsAdded)
{
    if (m_trimming)
        return;
    const qsizetype excess = message().size() - MaxLength;
    if (excess <= 0 || charsAdded <= 0)
        return;
    // Take the excess back from the end of what was just inserted, never cutting a CR LF
    // or a surrogate pair in half.
    const QString raw = document()->toRawText();
    const int insertedEnd = std::min(position + charsAdded, int(raw.size()));
    int cut = insertedEnd;
    qsizetype removed = 0;
    while (removed < excess && cut > position) {
        const QChar c = raw.at(cut - 1);
        if (c.isLowSurrogate() && cut - 1 > position && raw.at(cut - 2).isHighSurrogate()) {
            cut -= 2;
            removed += 2;
        } else {
            --cut;
            removed += (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) ? 2 : 1;
        }
    }
    QTextCursor cursor(document());
    m_trimming = true;
    cursor.setPosition(cut);
    cursor.setPosition(insertedEnd, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_trimming = false;
}
