// SPDX-License-Identifier: MIT
#pragma once

// Number list text files: a line ends at CR LF or at a lone CR; a lone LF separates numbers
// within a line. Every piece is one number, exactly as it stands (spaces, tabs, empty), but for
// a byte-order mark at its start, which only says how the file was written.

#include <QByteArray>
#include <QString>
#include <QStringList>

// No phone number is anywhere near this long; a longer piece is not added to the list.
constexpr qsizetype MaxEntryLength = 1000;
// A list longer than this would take weeks to send; what goes beyond it is not added.
constexpr int MaxListSize = 1000000;

// Reads a list file piece by piece, so that numbers read before a failure are kept, a large
// file never has to be held whole, and a piece too long to be a number is never held at all.
class ListFileReader
{
public:
    // Takes the next bytes of the file and collects the numbers they complete.
    void feed(const QByteArray& bytes);
    // The end of the file: the last number, if any, is complete.
    void finish();
    // The numbers collected since the last call.
    QStringList takeNumbers();
    // How many pieces were longer than MaxEntryLength and left out.
    int tooLong() const { return m_tooLong; }

private:
    void read(QStringView text);
    void endPiece();

    // Bytes are decoded (the local 8-bit encoding) only up to a CR or LF, which never belongs to
    // a longer character: the text is then the same however the file arrives in pieces.
    QByteArray m_undecoded;
    QString m_number; // the number being read
    bool m_lineOpen = false; // something was read since the last line end
    bool m_afterCr = false; // an LF right after a CR belongs to the CR LF pair
    bool m_overlong = false; // the piece being read is already too long: the rest of it is skipped
    int m_tooLong = 0;
    QStringList m_numbers;
};

// A country code is "+" alone, or an optional "+" followed by digits, nothing else.
bool IsValidCountryCode(const QString& code);

// What the user is told when some numbers could not be added; empty when all were.
QString NotAddedReport(int tooLong, int beyondLimit);
