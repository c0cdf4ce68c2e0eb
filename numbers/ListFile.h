#pragma once

// Number list text files: a line ends at CR LF or at a lone CR; a lone LF separates numbers
// within a line. Every piece is one number, exactly as it stands (spaces, tabs, empty).

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads a list file piece by piece, so that numbers read before a failure are kept and a
// large file never has to be held twice.
class ListFileReader
{
public:
    // Takes the next bytes of the file and collects the numbers they complete.
    void feed(const QByteArray& bytes);
    // The end of the file: the last number, if any, is complete.
    void finish();
    // The numbers collected since the last call.
    QStringList takeNumbers();

private:
    void read(QStringView text);

    // Bytes are decoded (the local 8-bit encoding) only up to a CR or LF, which never belongs to
    // a longer character: the text is then the same however the file arrives in pieces.
    QByteArray m_undecoded;
    QString m_number; // the number being read
    bool m_lineOpen = false; // something was read since the last line end
    bool m_afterCr = false; // an LF right after a CR belongs to the CR LF pair
    QStringList m_numbers;
};

// All numbers of a whole file's bytes.
QStringList ReadListFileBytes(const QByteArray& bytes);

// A country code is "+" alone, or an optional "+" followed by digits, nothing else.
bool IsValidCountryCode(const QString& code);
