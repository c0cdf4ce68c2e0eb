// SPDX-License-Identifier: MIT
#include "ui/Shell.h"

#include "engine/ErrorTrap.h"
#include "engine/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QtEndian>

int TwipsToPixels(int twips)
{
    // Rounds to the nearest pixel at 15 twips each: 22 twips gives (22+7)/15 = 1, 23 gives 30/15 =
    // 2.
    return (twips + 7) / 15;
}

QRect Twips(int left, int top, int width, int height)
{
    // Each value is converted on its own, so width and height round independently of the position.
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QFont ButtonFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    return font;
}

void CentreOnScreen(QWidget* window)
{
    // Without a primary screen the window stays where it is; the move puts the window's centre on
    // the centre of the screen's available area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void ApplyWindowStyling(QWidget* window)
{
    // The button colour is read once from the application palette and set as each widget's Window
    // colour; autoFillBackground makes the widget actually paint it.
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    const auto paint = [&buttonFace](QWidget* widget) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, buttonFace);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    };
    paint(window);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Only group boxes, labels, radio buttons and check boxes are repainted; push buttons,
        // text fields and other children keep their own palette.
        if (qobject_cast<QGroupBox*>(child) || qobject_cast<QLabel*>(child) || qobject_cast<QRadioButton*>(child)
            || qobject_cast<QCheckBox*>(child))
            paint(child);
    }
}

QString ApplicationTitleFrom(const QString& fullName)
{
    QString title = fullName;
    // Cuts at the last space again and again until 40 characters or fewer: a 50-character name
    // with spaces at 10 and 44 is cut to 44, then to 10. A long name with no space stays whole.
    while (title.size() > 40) {
        const qsizetype lastSpace = title.lastIndexOf(u' ');
        if (lastSpace < 0)
            break; // no place to cut: the name stays whole
        title.truncate(lastSpace);
    }
    return title;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : { 32, 48, 128, 256 })
        icon.addFile(QStringLiteral(":/quorvane-%1.png").arg(size), QSize(size, size));
    return icon;
}

QString HandCursorPath()
{
    return ProgramFolder::path() + QStringLiteral("/HAND-M.CUR");
}

QCursor LoadCursorFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(file.errorString() + QStringLiteral(": ") + path);
    const QByteArray bytes = file.readAll();
    // Directory header: reserved 0, type 1 (icon) or 2 (cursor), count; then 16-byte entries.
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // A header is accepted only with at least 22 bytes (the 6-byte header plus one 16-byte entry),
    // a reserved word of 0 and a count of at least 1.
    const bool header
        = bytes.size() >= 22 && qFromLittleEndian<quint16>(data) == 0 && qFromLittleEndian<quint16>(data + 4) >= 1;
    const quint16 type = header ? qFromLittleEndian<quint16>(data + 2) : 0;
    QImage picture;
    // Only types 1 and 2 are decoded, with Qt's ICO reader; any other type, or data it cannot
    // read, leaves the image null and throws.
    if (type == 1 || type == 2)
        picture = QImage::fromData(bytes, "ICO");
    if (picture.isNull())
        throw RuntimeError(QStringLiteral("Invalid picture"));
    // In a cursor file the first entry's words at offsets 10 and 12 hold the hot spot; an icon
    // file gives none, so its hot spot is the top-left corner.
    const int hotX = type == 2 ? qFromLittleEndian<quint16>(data + 10) : 0;
    const int hotY = type == 2 ? qFromLittleEndian<quint16>(data + 12) : 0;
    return QCursor(QPixmap::fromImage(picture), hotX, hotY);
}
