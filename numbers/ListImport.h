// SPDX-License-Identifier: MIT
#pragma once

// "Load Numbers From Text File" once the files are chosen: each file read a piece at a time,
// one piece per turn of the event loop, so that a file of any size never freezes the window.

#include "numbers/ListFile.h"

#include <QFile>
#include <QObject>
#include <QStringList>

class BusyState;
class ListItems;
class QWidget;
class StepSequence;

class ListImport : public QObject
{
    Q_OBJECT

public:
    // parent: the panel the numbers go into; it outlives the import.
    ListImport(const QStringList& paths, ListItems& items, BusyState& busy, QWidget* parent);

    void start();

Q_SIGNALS:
    void finished();

private:
    enum class Step { ShowBusy, OpenNextFile, ReadPiece, ShowIdle, TellNotAdded };

    void openListFile(const QString& path);
    void readPiece();

    QStringList m_paths;
    ListItems& m_items;
    BusyState& m_busy;
    QWidget* m_parent;
    StepSequence* m_steps;
    int m_next = 0;
    QFile m_file;
    ListFileReader m_reader;
    int m_tooLong = 0;
    int m_beyondLimit = 0;
};
