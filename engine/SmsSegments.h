// SPDX-License-Identifier: MIT
#pragma once

// How many SMS segments one message takes, as the provider bills it.

#include <QString>

struct SegmentEstimate
{
    int segments = 0;
    bool unicode = false; // UCS-2 instead of GSM-7
};

// The message as it is sent (line breaks as CR LF). GSM-7 when every character is in the GSM
// 03.38 basic set or its extension table (which count two): 160 in one segment, 153 in each of
// several. Otherwise UCS-2: 70 in one, 67 in each of several. No character, extension pair or
// surrogate pair is split between two segments.
SegmentEstimate EstimateSegments(const QString& message);

// "1 segment (GSM-7)", "3 segments (Unicode)".
QString SegmentLabel(const SegmentEstimate& estimate);

// What the whole send costs, as the provider bills it: one message's segments times the numbers,
// "3 segments (Unicode) × 1,200 = 3,600".
QString SendCostLabel(const SegmentEstimate& estimate, int numbers);
