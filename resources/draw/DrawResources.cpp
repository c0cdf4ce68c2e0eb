// SPDX-License-Identifier: MIT
// Draws the program's icon and hand cursor into the resources folder:
//   draw_resources <resources folder>
// The pictures are kept in the repository; run this only to change them.

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

namespace {

QImage Icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);

    // Tile: a deep teal rounded square.
    QLinearGradient tile(0, 0, 0, 256);
    tile.setColorAt(0, QColor(0x13, 0x8d, 0x90));
    tile.setColorAt(1, QColor(0x0b, 0x4f, 0x6c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 52, 52);

    // A speech bubble with a tail.
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(40, 52, 176, 120), 36, 36);
    QPainterPath tail;
    tail.moveTo(74, 160);
    tail.lineTo(60, 212);
    tail.lineTo(118, 166);
    tail.closeSubpath();
    painter.setBrush(QColor(0xff, 0xff, 0xff));
    painter.drawPath(bubble.united(tail));

    // Three outgoing dots: one message, many recipients.
    painter.setBrush(QColor(0xf2, 0x99, 0x1d));
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(88 + i * 40, 112), 15, 15);
    return image;
}

QImage Hand()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(9.5, 0.5, 5, 17), 2.5, 2.5); // index finger
    hand.addRoundedRect(QRectF(14.5, 8.5, 4.5, 10), 2.2, 2.2); // middle finger
    hand.addRoundedRect(QRectF(19, 9.5, 4.5, 10), 2.2, 2.2); // ring finger
    hand.addRoundedRect(QRectF(23.5, 11, 4, 9), 2, 2); // little finger
    QPainterPath thumb;
    thumb.moveTo(10, 16);
    thumb.lineTo(5, 12.5);
    thumb.cubicTo(2.5, 11, 1, 14, 3, 16);
    thumb.lineTo(10, 23);
    thumb.closeSubpath();
    hand = hand.united(thumb);
    hand.addRoundedRect(QRectF(9.5, 14.5, 18, 11), 3, 3); // palm
    hand.addRect(QRectF(12, 24, 13, 7)); // wrist
    hand = hand.simplified();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(hand);
    return image;
}

// A Windows cursor file: an icon file whose type is 2 and whose directory entry carries the
// hot spot where an icon has its plane and bit counts.
QByteArray CursorFile(const QImage& image, quint16 hotX, quint16 hotY)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    writer.write(image);
    QByteArray bytes = buffer.data();
    qToLittleEndian<quint16>(2, bytes.data() + 2);
    qToLittleEndian<quint16>(hotX, bytes.data() + 6 + 4);
    qToLittleEndian<quint16>(hotY, bytes.data() + 6 + 6);
    return bytes;
}

// The program's icon for Windows: every size in one icon file, each stored as a PNG, which
// Windows reads from Vista on.
QByteArray IconFile(const QList<int>& sizes)
{
    QList<QByteArray> pictures;
    for (const int size : sizes) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Icon(size).save(&buffer, "PNG");
        pictures.append(buffer.data());
    }
    QByteArray file(6 + 16 * sizes.size(), '\0');
    qToLittleEndian<quint16>(1, file.data() + 2); // an icon, not a cursor
    qToLittleEndian<quint16>(quint16(sizes.size()), file.data() + 4);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        char* entry = file.data() + 6 + 16 * i;
        entry[0] = char(sizes[i] % 256); // 256 is written as 0
        entry[1] = char(sizes[i] % 256);
        qToLittleEndian<quint16>(1, entry + 4); // planes
        qToLittleEndian<quint16>(32, entry + 6); // bits per pixel
        qToLittleEndian<quint32>(quint32(pictures[i].size()), entry + 8);
        qToLittleEndian<quint32>(quint32(file.size()), entry + 12);
        file.append(pictures[i]);
    }
    return file;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (const int size : { 32, 48, 128, 256 })
        Icon(size).save(folder + QStringLiteral("/quorvane-%1.png").arg(size));
    QFile cursor(folder + QStringLiteral("/HAND-M.CUR"));
    cursor.open(QIODevice::WriteOnly);
    cursor.write(CursorFile(Hand(), 11, 1));
    QFile icon(folder + QStringLiteral("/windows/quorvane.ico"));
    icon.open(QIODevice::WriteOnly);
    icon.write(IconFile({ 16, 24, 32, 48, 64, 256 }));
    return 0;
}
