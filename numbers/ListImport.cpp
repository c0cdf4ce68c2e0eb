// SPDX-License-Identifier: MIT
#include "numbers/ListImport.h"

#include "engine/ErrorTrap.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/ReportLocations.h"
#include "engine/StepSequence.h"
#include "numbers/ListItems.h"
#include "numbers/NumberListModel.h"
#include "ui/BusyState.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QTimer>
#include <QWidget>

namespace {
// One read takes at most 1 MiB, so a large file is fed to the reader over many turns of the event
// loop.
constexpr qint64 PieceBytes = 1 << 20;

RuntimeError FileError(const QFile& file)
{
    return RuntimeError(file.errorString() + QStringLiteral(": ") + QDir::toNativeSeparators(file.fileName()));
}
} // namespace

ListImport::ListImport(const QStringList& paths, ListItems& items, BusyState& busy, QWidget* parent)
    : QObject(parent)
    , m_paths(paths)
    , m_items(items)
    , m_busy(busy)
    , m_parent(parent)
    , m_steps(new StepSequence(ReportLocation::LoadNumbersFromFiles, this))
{
    StepSequence& steps = *m_steps;
    steps.step(Step::ShowBusy, 106, [this] { m_busy.setBusy(BusyState::Work::Importing, true); });
    // After the last path the sequence jumps to hiding the busy state and reporting what was left
    // out.
    steps.step(Step::OpenNextFile, 110, [this] {
        if (m_next >= m_paths.size()) {
            m_steps->jumpTo(Step::ShowIdle);
            return;
        }
        m_steps->jumpTo(Step::OpenNextFile); // a file that cannot be opened is passed over
        // The jump back is set before opening: openListFile replaces it with ReadPiece only once
        // the file is open, so a missing or failing file leads on to the next path.
        openListFile(Platform::ChosenFilePath(m_paths.at(m_next++)));
    });
    // A failure while reading is reported and the import goes on with the next file; the
    // numbers read before it stay.
    steps.waitingStep(Step::ReadPiece, 110, [this] {
        // Likewise, readPiece moves the jump to ReadPiece only while the file still has more to
        // read.
        m_steps->jumpTo(Step::OpenNextFile);
        readPiece();
    });
    steps.step(Step::ShowIdle, 112, [this] { m_busy.setBusy(BusyState::Work::Importing, false); });
    steps.step(Step::TellNotAdded, 114, [this] {
        // The last file's count of overlong pieces is still in its reader; the earlier files'
        // counts were summed into m_tooLong.
        const QString notAdded = NotAddedReport(m_tooLong + m_reader.tooLong(), m_beyondLimit);
        if (!notAdded.isEmpty())
            Dialogs::message(m_parent, notAdded);
    });
    connect(m_steps, &StepSequence::finished, this, &ListImport::finished);
}

void ListImport::start()
{
    m_steps->start();
}

void ListImport::openListFile(const QString& path)
{
    m_tooLong += m_reader.tooLong();
    // A fresh reader per file, so a piece left unfinished by a failed read is dropped rather than
    // joined to the next file's first number.
    m_reader = ListFileReader();
    m_file.close();
    if (!FileExists(path)) {
        Dialogs::message(m_parent, tr("File not found"));
        return;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        throw FileError(m_file);
    m_steps->jumpTo(Step::ReadPiece);
}

void ListImport::readPiece()
{
    const QByteArray piece = m_file.read(PieceBytes);
    if (m_file.error() != QFileDevice::NoError) {
        const RuntimeError failure = FileError(m_file);
        m_file.close();
        throw failure;
    }
    m_reader.feed(piece);
    if (m_file.atEnd()) {
        m_reader.finish();
        m_file.close();
    } else {
        m_steps->jumpTo(Step::ReadPiece);
    }
    // Numbers go in after every piece; with 999,990 in the list and 25 read, 10 are added and 15
    // counted as beyond the limit.
    m_beyondLimit += m_items.addWithinLimit(m_reader.takeNumbers());
    // The window gets its turn before the next piece.
    QTimer::singleShot(0, m_steps, &StepSequence::resume);
}
