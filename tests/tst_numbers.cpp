// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"
#include "engine/ErrorTrap.h"
#include "engine/SettingsStore.h"
#include "numbers/ListFile.h"
#include "numbers/ListImport.h"
#include "numbers/NumberListModel.h"
#include "numbers/NumberPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/ProgramFixture.h"
#include "ui/BusyState.h"

#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <memory>

// The main window's number handlers: typed entry, sample number, import, removal, clearing
// and country codes, driven through the dialog seam.
class NumbersTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private:
    // Replaced by a new temporary directory in init, so each test writes its list files into an
    // empty folder, which is removed along with the QTemporaryDir object.
    std::unique_ptr<QTemporaryDir> m_files;

    // Walks the list through the window's item model, whose positions run from 1 to count rather
    // than from 0. The texts come back in list order, and an empty list gives an empty
    // QStringList.
    QStringList numbers() const
    {
        QStringList texts;
        for (int position = 1; position <= m_window->items().count(); ++position)
            texts.append(m_window->items().text(position));
        return texts;
    }
    // Adds straight to the model, so a list set up this way records no dialog in m_dialogs->shown.
    // The tests can then count only the dialogs their own clicks raise.
    void fill(const QStringList& texts) { m_window->items().addAll(texts); }
    // Writes the bytes raw, with no text-mode translation, so "\r\n" or a lone "\r" reaches the
    // importer exactly as the test spells it. Whether the file opened is not checked.
    QString file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_files->filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }
    // Takes a 1-based position like items() and turns it into the 0-based model row.
    // ClearAndSelect leaves that row as the only selection and as the current index, which is what
    // the Delete key and the double-click act on.
    void select(int position)
    {
        Find<QTreeView>(m_window->numbers(), "numberList")
            ->selectionModel()
            ->setCurrentIndex(Find<QTreeView>(m_window->numbers(), "numberList")->model()->index(position - 1, 0),
                QItemSelectionModel::ClearAndSelect);
    }

    // "Load Numbers From Text File", waited for here until the import is over.
    void importChosen()
    {
        // The click runs the file chooser, whose answer is queued beforehand with answerFiles.
        // With none queued, the tests expect nothing to be imported.
        Find<QPushButton>(m_window->numbers(), "loadFileButton")->click();
        // An import in progress exists as a ListImport child of the number panel, so the wait ends
        // once no such child is left. The 60-second bound keeps a stuck import from hanging the
        // run.
        QVERIFY(QTest::qWaitFor([this] { return !m_window->numbers()->findChild<ListImport*>(); }, 60000));
    }

private Q_SLOTS:
    // Every test starts from a fresh program with its window shown and a new empty file folder.
    // Because cleanup ends the fixture, no list, busy flag or queued dialog answer carries over
    // between tests.
    void init()
    {
        startFixture(Program | ShownWindow);
        m_files = std::make_unique<QTemporaryDir>();
    }
    void cleanup() { endFixture(); }

    // Each row gives the text answered in the input dialog and the entries expected after the
    // existing "+9". Pieces are split at commas, spaces around them are trimmed, and empty pieces
    // are kept: "+1,,+2," yields "+1", "", "+2", "". An empty answer adds nothing at all.
    void typedEntry_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("one number") << "+15005550006" << QStringList { QStringLiteral("+15005550006") };
        QTest::newRow("spaces after commas")
            << "+1, +2 ,  +3" << QStringList { QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3") };
        QTest::newRow("doubled and final comma")
            << "+1,,+2," << QStringList { QStringLiteral("+1"), QString(), QStringLiteral("+2"), QString() };
        QTest::newRow("cancelled or empty") << "" << QStringList();
    }
    void typedEntry()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, added);
        // A number already in the list shows that typed entries are appended after it rather than
        // replacing the list.
        fill({ QStringLiteral("+9") });
        m_dialogs->answerInput(answer);
        Find<QPushButton>(m_window->numbers(), "addNumbersButton")->click();
        // Exactly one dialog is expected, the input prompt itself, so no message box follows
        // either a successful or an empty entry.
        QCOMPARE(m_dialogs->shown.size(), 1);
        QCOMPARE(m_dialogs->shown.first().kind, QStringLiteral("input"));
        QCOMPARE(m_dialogs->shown.first().text, QStringLiteral("Enter phone number or numbers (use commas): "));
        QCOMPARE(m_dialogs->shown.first().caption, QStringLiteral("Quorvane"));
        QCOMPARE(numbers(), QStringList { QStringLiteral("+9") } + added);
    }

    // Two presses add the same sample twice, so the list keeps duplicates.
    void sampleNumberEveryPress()
    {
        Find<QPushButton>(m_window->numbers(), "loadSampleButton")->click();
        Find<QPushButton>(m_window->numbers(), "loadSampleButton")->click();
        QCOMPARE(numbers(), (QStringList { QStringLiteral("+15005550006"), QStringLiteral("+15005550006") }));
        // The stored setting joins entries with ';'. QTRY_COMPARE keeps polling until the stored
        // value matches or times out, so a save made on a later event-loop turn is still seen.
        QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral("+15005550006;+15005550006"));
    }

    // Covers three removal gestures in turn: Delete on the selected row, Shift+Delete, and a
    // double-click. Removing "b" at position 2 leaves "c" current in its place, so the next key
    // removes "c". The double-click on row 0 then removes "a", leaving "d", which is also what the
    // settings end up holding.
    void removal()
    {
        fill({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d") });
        Find<QTreeView>(m_window->numbers(), "numberList")->setFocus();
        select(2);
        QTest::keyClick(Find<QTreeView>(m_window->numbers(), "numberList"), Qt::Key_Delete);
        QCOMPARE(numbers(), (QStringList { QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d") }));
        QTest::keyClick(Find<QTreeView>(m_window->numbers(), "numberList"), Qt::Key_Delete,
            Qt::ShiftModifier); // the next one moved up into place
        QCOMPARE(numbers(), (QStringList { QStringLiteral("a"), QStringLiteral("d") }));
        select(1);
        // The double-click goes to the tree view's viewport, at the center of row 0's visual
        // rectangle, because that is where the view receives mouse events.
        QTest::mouseDClick(Find<QTreeView>(m_window->numbers(), "numberList")->viewport(), Qt::LeftButton,
            Qt::NoModifier,
            Find<QTreeView>(m_window->numbers(), "numberList")
                ->visualRect(Find<QTreeView>(m_window->numbers(), "numberList")->model()->index(0, 0))
                .center());
        QCOMPARE(numbers(), QStringList { QStringLiteral("d") });
        QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral("d"));
    }

    // Removal needs a selected row: with the selection cleared, Delete removes nothing. While
    // Sending work is flagged busy, neither Delete nor Clear List changes the list. Once the flag
    // is lifted, Clear List empties it, and Delete on the empty list raises no dialog.
    void removalNeedsASelectionAndAnIdleWindow()
    {
        fill({ QStringLiteral("a"), QStringLiteral("b") });
        Find<QTreeView>(m_window->numbers(), "numberList")->selectionModel()->clear();
        QTest::keyClick(Find<QTreeView>(m_window->numbers(), "numberList"), Qt::Key_Delete);
        QCOMPARE(m_window->items().count(), 2); // nothing selected: nothing removed
        select(1);
        // The busy flag is set directly on the window's BusyState, without starting a real send.
        m_window->busyState().setBusy(BusyState::Work::Sending, true);
        QTest::keyClick(Find<QTreeView>(m_window->numbers(), "numberList"), Qt::Key_Delete);
        Find<QPushButton>(m_window->numbers(), "clearListButton")->click();
        QCOMPARE(m_window->items().count(), 2); // busy: neither removal nor Clear List
        m_window->busyState().setBusy(BusyState::Work::Sending, false);
        Find<QPushButton>(m_window->numbers(), "clearListButton")->click();
        QCOMPARE(m_window->items().count(), 0);
        QTest::keyClick(Find<QTreeView>(m_window->numbers(), "numberList"), Qt::Key_Delete); // empty: nothing happens
        QVERIFY(m_dialogs->shown.isEmpty());
    }

    void importOneFile()
    {
        fill({ QStringLiteral("+9") });
        // Lines are split at "\r\n" and at "\n" and kept untrimmed, so "  +2" keeps its spaces.
        // The blank line before the final break becomes one empty entry and the final break adds
        // none, so the file gives "+1", "  +2", "+3", "".
        m_dialogs->answerFiles({ file(QStringLiteral("list.txt"), "+1\r\n  +2\n+3\r\n\r\n") });
        importChosen();
        // The only dialog is the file chooser: its title, its two filters and its multiple
        // selection are all checked.
        QCOMPARE(m_dialogs->shown.size(), 1);
        const auto& dialog = m_dialogs->shown.first();
        QCOMPARE(dialog.kind, QStringLiteral("files"));
        QCOMPARE(dialog.text, QStringLiteral("Load List(s) - Hold Ctrl to select multiple list files"));
        QCOMPARE(
            dialog.filters, (QStringList { QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*.*)") }));
        QVERIFY(dialog.multipleSelection);
        QCOMPARE(numbers(),
            (QStringList {
                QStringLiteral("+9"), QStringLiteral("+1"), QStringLiteral("  +2"), QStringLiteral("+3"), QString() }));
        // Once the import is over, the pointer is expected back at Default.
        QCOMPARE(m_window->pointer(), Pointer::Default);
    }

    void importSeveralWithOneMissingAndOneUnreadable()
    {
        // Four files are chosen: a readable one, a path that was never written, a directory under
        // a .txt name, and a file using lone "\r" line ends. Each bad entry gives one message, in
        // file order, and the import goes on to the last file, so all four numbers arrive.
        const QString first = file(QStringLiteral("first.txt"), "+1\n+2");
        const QString missing = m_files->filePath(QStringLiteral("deleted.txt"));
        const QString unreadable = m_files->filePath(QStringLiteral("folder.txt"));
        QDir().mkpath(unreadable);
        // A lone "\r" also ends a line, and the final "\r" adds no empty entry, so this file gives
        // "+3" and "+4".
        const QString last = file(QStringLiteral("last list.txt"), "+3\r+4\r");
        m_dialogs->answerFiles({ first, missing, unreadable, last });
        importChosen();
        QCOMPARE(numbers(),
            (QStringList { QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3"), QStringLiteral("+4") }));
        const QStringList messages = m_dialogs->messages();
        QVERIFY2(messages.size() == 2, qPrintable(messages.join(u'|')));
        QCOMPARE(messages.at(0), QStringLiteral("File not found"));
        // The message for the unreadable entry is matched only by the location text it contains,
        // not in full.
        QVERIFY2(messages.at(1).contains(QStringLiteral("\r\nin Quorvane2021/08/31.Form1.PushButton3_Click at line ")),
            qPrintable(messages.at(1)));
        // The last dialog, the one for the unreadable entry, carries the "Application Error"
        // caption.
        QCOMPARE(m_dialogs->shown.last().caption, QStringLiteral("Application Error"));
        QCOMPARE(m_window->pointer(), Pointer::Default);
    }

    void aCancelledImportDoesNothing()
    {
        // No file answer is queued, so the chooser returns nothing: the list stays empty and the
        // pointer still ends at Default.
        importChosen();
        QCOMPARE(m_window->items().count(), 0);
        QCOMPARE(m_window->pointer(), Pointer::Default);
    }

    void anImportDuringASendLeavesTheSendBusy()
    {
        // Import and send are separate kinds of work in BusyState, so finishing the import must
        // leave Sending set and the pointer Busy. The flag is lowered at the end to leave the
        // window idle.
        m_window->busyState().setBusy(BusyState::Work::Sending, true);
        m_dialogs->answerFiles({ file(QStringLiteral("a.txt"), "+1") });
        importChosen();
        QCOMPARE(numbers(), QStringList { QStringLiteral("+1") });
        QCOMPARE(m_window->pointer(), Pointer::Busy);
        m_window->busyState().setBusy(BusyState::Work::Sending, false);
    }

    void aLargeFileImportsWhole()
    {
        QByteArray bytes;
        for (int i = 0; i < 100000; ++i)
            bytes += "+1555" + QByteArray::number(1000000 + i) + "\r\n";
        m_dialogs->answerFiles({ file(QStringLiteral("large.txt"), bytes) });
        int turns = 0;
        // A zero-interval timer ticks on each event-loop turn. At least two ticks during the
        // import show that it runs in steps instead of holding the loop until it ends.
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&turns] { ++turns; });
        ticker.start(0);
        importChosen();
        QCOMPARE(m_window->items().count(), 100000);
        QCOMPARE(m_window->items().text(100000), QStringLiteral("+15551099999"));
        QTRY_COMPARE(SplitStoredCount(), 100000); // stored once, at the end
        QVERIFY2(turns >= 2, qPrintable(QString::number(turns))); // the window had its turns meanwhile
    }

    void whatCannotBeANumberIsLeftOutAndSaid()
    {
        // Entries over 1,000 characters are dropped and counted across all files of one import
        // into a single message. odd.txt holds two of them, one mid-file and one as a final line
        // without a break. The second file is one line of 20 << 20 = 20,971,520 characters, which
        // makes 3 in all.
        const QByteArray overlong(1001, '5');
        m_dialogs->answerFiles({ file(QStringLiteral("odd.txt"), "+1\r\n" + overlong + "\r\n+2\n" + overlong),
            file(QStringLiteral("one line.txt"), QByteArray(20 << 20, '7')) });
        importChosen();
        QCOMPARE(numbers(), (QStringList { QStringLiteral("+1"), QStringLiteral("+2") }));
        QCOMPARE(m_dialogs->messages(),
            QStringList {
                QStringLiteral("Not added: 3 entries longer than 1,000 characters, which no phone number is.") });
        // Typed entries obey the same limit, and a count of one is reported in the singular.
        m_dialogs->answerInput(QString(1001, u'9') + QStringLiteral(", +3"));
        Find<QPushButton>(m_window->numbers(), "addNumbersButton")->click();
        QCOMPARE(numbers().last(), QStringLiteral("+3"));
        QCOMPARE(m_dialogs->messages().last(),
            QStringLiteral("Not added: 1 entry longer than 1,000 characters, which no phone number is."));
    }

    void theListStopsAtItsLimit()
    {
        QStringList almostFull;
        // The list is filled to one below MaxListSize, so of the three imported numbers only "+2"
        // fits and the other two are counted in one message. A sample press on the full list then
        // adds nothing and reports one number left out.
        for (int i = 0; i < MaxListSize - 1; ++i)
            almostFull.append(QStringLiteral("+1"));
        m_window->items().addAll(almostFull);
        m_dialogs->answerFiles({ file(QStringLiteral("three.txt"), "+2\r\n+3\r\n+4\r\n") });
        importChosen();
        QCOMPARE(m_window->items().count(), MaxListSize);
        QCOMPARE(m_window->items().text(MaxListSize), QStringLiteral("+2"));
        QCOMPARE(m_dialogs->messages(),
            QStringList { QStringLiteral("Not added: 2 numbers beyond the list's limit of 1,000,000 numbers.") });
        Find<QPushButton>(m_window->numbers(), "loadSampleButton")->click();
        QCOMPARE(m_window->items().count(), MaxListSize);
        QCOMPARE(m_dialogs->messages().last(),
            QStringLiteral("Not added: 1 number beyond the list's limit of 1,000,000 numbers."));
    }

    void oneImportAtATime()
    {
        QByteArray bytes;
        for (int i = 0; i < 300000; ++i)
            bytes += "+1555" + QByteArray::number(1000000 + i) + "\r\n";
        // Two file answers are queued, but the second click comes while the first import's
        // ListImport still exists. So only one dialog is recorded, only the 300,000 numbers of
        // large.txt are added, and the small.txt answer stays unused.
        m_dialogs->answerFiles({ file(QStringLiteral("large.txt"), bytes) });
        m_dialogs->answerFiles({ file(QStringLiteral("small.txt"), "+1") });
        Find<QPushButton>(m_window->numbers(), "loadFileButton")->click();
        Find<QPushButton>(m_window->numbers(), "loadFileButton")->click(); // while the first goes on: starts nothing
        QVERIFY(QTest::qWaitFor([this] { return !m_window->numbers()->findChild<ListImport*>(); }, 60000));
        QCOMPARE(m_window->items().count(), 300000);
        QCOMPARE(m_dialogs->shown.size(), 1);
    }

    void countryCodeValidation_data()
    {
        // Valid codes are digits with at most a leading '+': "+1 " fails on its trailing space,
        // and "1+" and "4-4" fail on a sign or hyphen. An invalid code is reported even on an
        // empty list. An empty answer changes nothing silently, and a valid code on an empty list
        // shows no "Done." either.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("withNumbers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("after");
        const QString invalid = QStringLiteral("Country Code must be numeric with optional leading +.");
        const QStringList numbers { QStringLiteral("+15005550006"), QStringLiteral("5005550006"), QString() };
        QTest::newRow("add, invalid, empty list") << "addCountryCodeButton"
                                                  << "+1 " << false << QStringList { invalid } << QStringList();
        QTest::newRow("subtract, invalid") << "removeCountryCodeButton"
                                           << "1+" << true << QStringList { invalid } << numbers;
        QTest::newRow("hyphen") << "addCountryCodeButton"
                                << "4-4" << true << QStringList { invalid } << numbers;
        QTest::newRow("empty answer") << "addCountryCodeButton"
                                      << "" << true << QStringList() << numbers;
        QTest::newRow("valid, empty list: silent") << "addCountryCodeButton"
                                                   << "+1" << false << QStringList() << QStringList();
        // Adding prepends the code verbatim to every entry, empty or already prefixed: "+1" +
        // "+15005550006" gives "+1+15005550006", and "" gives "+1". A lone "+" is accepted as a
        // code.
        QTest::newRow("add +1") << "addCountryCodeButton"
                                << "+1" << true << QStringList { QStringLiteral("Done.") }
                                << QStringList { QStringLiteral("+1+15005550006"), QStringLiteral("+15005550006"),
                                       QStringLiteral("+1") };
        QTest::newRow("add +") << "addCountryCodeButton"
                               << "+" << true << QStringList { QStringLiteral("Done.") }
                               << QStringList { QStringLiteral("++15005550006"), QStringLiteral("+5005550006"),
                                      QStringLiteral("+") };
        // Subtracting "1" or "+1" both take "+1" off the first entry. The second entry has no
        // leading 1 and is left as it is, and the empty entry stays empty.
        QTest::newRow("subtract 1") << "removeCountryCodeButton"
                                    << "1" << true << QStringList { QStringLiteral("Done.") }
                                    << QStringList { QStringLiteral("5005550006"), QStringLiteral("5005550006"),
                                           QString() };
        QTest::newRow("subtract +1") << "removeCountryCodeButton"
                                     << "+1" << true << QStringList { QStringLiteral("Done.") }
                                     << QStringList { QStringLiteral("5005550006"), QStringLiteral("5005550006"),
                                            QString() };
    }
    void countryCodeValidation()
    {
        QFETCH(QString, button);
        QFETCH(QString, code);
        QFETCH(bool, withNumbers);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, after);
        if (withNumbers)
            fill({ QStringLiteral("+15005550006"), QStringLiteral("5005550006"), QString() });
        m_dialogs->answerInput(code);
        // Buttons are looked up by object name across the whole window, so each row can name
        // either button directly.
        m_window->findChild<QPushButton*>(button)->click();
        // The code prompt is the first dialog in every row, even when the list is empty or the
        // answer is invalid.
        QCOMPARE(m_dialogs->shown.first().text, QStringLiteral("Enter Country Code (for example 1, +1): "));
        QCOMPARE(m_dialogs->messages(), messages);
        QCOMPARE(numbers(), after);
    }

    void addThenSubtractGivesBackPlainNumbers()
    {
        const QStringList plain { QStringLiteral("5005550006"), QStringLiteral("  44 20 7946"),
            QStringLiteral("1-500") };
        // Worked case: "1-500" becomes "+11-500" on adding "+1", and subtracting "+1" gives back
        // "1-500".
        fill(plain);
        m_dialogs->answerInput(QStringLiteral("+1"));
        Find<QPushButton>(m_window->numbers(), "addCountryCodeButton")->click();
        m_dialogs->answerInput(QStringLiteral("+1"));
        Find<QPushButton>(m_window->numbers(), "removeCountryCodeButton")->click();
        // Numbers with nothing before their first digit come back exactly; leading spaces go.
        const QStringList back { QStringLiteral("5005550006"), QStringLiteral("44 20 7946"), QStringLiteral("1-500") };
        QCOMPARE(numbers(), back);
        QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), back.join(u';'));
    }

    void countryCodeHelp()
    {
        const QString text
            = QStringLiteral("If you are sending a text message to US or Canada, put a +1 in front of the "
                             "number.\r\n\r\nWould you like to see numbers for other country codes?");
        // The "No" answer opens no page and the "Yes" answer opens exactly one. Both presses show
        // the same question with Yes/No buttons and no icon, and the opened URL is checked part by
        // part.
        m_dialogs->answerMessage(DialogAnswer::No);
        Find<QPushButton>(m_window->numbers(), "countryCodesButton")->click();
        QVERIFY(m_dialogs->opened.isEmpty());
        m_dialogs->answerMessage(DialogAnswer::Yes);
        Find<QPushButton>(m_window->numbers(), "countryCodesButton")->click();
        QCOMPARE(m_dialogs->messages(), (QStringList { text, text }));
        QCOMPARE(m_dialogs->shown.first().buttons, MessageButtons::YesNo);
        QCOMPARE(m_dialogs->shown.first().icon, MessageIcon::None);
        QCOMPARE(m_dialogs->opened.size(), 1);
        const QUrl page = m_dialogs->opened.first();
        QCOMPARE(page.scheme(), QStringLiteral("http"));
        QCOMPARE(page.host(), QStringLiteral("en.wikipedia.org"));
        QCOMPARE(page.path(), QStringLiteral("/wiki/List_of_country_calling_codes"));
        QCOMPARE(page.fragment(), QStringLiteral("Zone_1:_North_American_Numbering_Plan_Area"));
    }

private:
    // Counts the stored entries as the number of ';' separators plus one. An empty stored value
    // therefore counts as 1, and an entry containing ';' would count twice.
    static int SplitStoredCount() { return int(SettingsStore::read(SettingsKeys::PhoneNumbers).count(u';')) + 1; }
};

QTEST_MAIN(NumbersTest)
#include "tst_numbers.moc"
