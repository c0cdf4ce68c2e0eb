// SPDX-License-Identifier: MIT
#include "engine/SmsSegments.h"

#include "engine/Texts.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>

namespace {

// GSM 03.38: the basic character set, and the extension table reached by an escape.
const QString BasicSet
    = QStringLiteral("@\u00A3$\u00A5\u00E8\u00E9\u00F9\u00EC\u00F2\u00C7\n\u00D8\u00F8\r\u00C5\u00E5"
                     "\u0394_\u03A6\u0393\u039B\u03A9\u03A0\u03A8\u03A3\u0398\u039E\u00C6\u00E6\u00DF\u00C9"
                     " !\"#\u00A4%&'()*+,-./0123456789:;<=>?"
                     "\u00A1ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C4\u00D6\u00D1\u00DC\u00A7"
                     "\u00BFabcdefghijklmnopqrstuvwxyz\u00E4\u00F6\u00F1\u00FC\u00E0");
const QString ExtensionSet = QStringLiteral("\f^{}\\[~]|\u20AC");

// Packs characters of the given widths into segments of `single` units, or of `multiple`
// units each when they do not fit into one; a character never straddles two segments.
int CountSegments(const QList<int>& widths, int single, int multiple)
{
    int total = 0;
    for (const int width : widths)
        total += width;
    // An empty message is zero segments, so its label reads "0 segments".
    if (total == 0)
        return 0;
    // Only past the single limit do segments shrink to the multiple size: 160 GSM-7 characters are
    // one segment, and 161 are two (153 and 8).
    if (total <= single)
        return 1;
    int segments = 1;
    int used = 0;
    for (const int width : widths) {
        // A character that would overflow the current segment opens a new one whole: with 152
        // units used, an extension character (2) starts segment two.
        if (used + width > multiple) {
            ++segments;
            used = 0;
        }
        used += width;
    }
    return segments;
}

} // namespace

SegmentEstimate EstimateSegments(const QString& message)
{
    QList<int> septets;
    septets.reserve(message.size());
    bool gsm = true;
    for (const QChar c : message) {
        if (BasicSet.contains(c)) {
            septets.append(1);
        } else if (ExtensionSet.contains(c)) {
            septets.append(2);
        } else {
            // One character outside both tables makes the whole message UCS-2, so the loop stops
            // there.
            gsm = false;
            break;
        }
    }
    if (gsm)
        return SegmentEstimate { CountSegments(septets, 160, 153), false };

    QList<int> units;
    units.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        // A high surrogate followed by a low one is one character taking two UTF-16 units; an
        // unpaired surrogate counts one.
        const bool pair
            = message.at(i).isHighSurrogate() && i + 1 < message.size() && message.at(i + 1).isLowSurrogate();
        units.append(pair ? 2 : 1);
        if (pair)
            ++i;
    }
    // For example, 71 units exceed 70, which gives two segments of 67 and 4.
    return SegmentEstimate { CountSegments(units, 70, 67), true };
}

QString SegmentLabel(const SegmentEstimate& estimate)
{
    const QString encoding = estimate.unicode ? QStringLiteral("Unicode") : QStringLiteral("GSM-7");
    // The singular text is chosen only for exactly one segment; zero and several use the plural.
    if (estimate.segments == 1)
        return QCoreApplication::translate("SmsSegments", "1 segment (%1)").arg(encoding);
    //: %1: how many segments (never 1), %2: GSM-7 or Unicode
    return QCoreApplication::translate("SmsSegments", "%1 segments (%2)")
        .arg(QString::number(estimate.segments), encoding);
}

QString SendCostLabel(const SegmentEstimate& estimate, int numbers)
{
    const QLocale locale = TextLocale();
    // The segment count is widened to qint64 before multiplying, so a large list cannot overflow
    // int.
    return SegmentLabel(estimate) + QStringLiteral(" \u00D7 ") + locale.toString(numbers) + QStringLiteral(" = ")
        + locale.toString(qint64(estimate.segments) * numbers);
}
