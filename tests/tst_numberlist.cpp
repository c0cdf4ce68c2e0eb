// SPDX-License-Identifier: MIT
#include "engine/ErrorTrap.h"
#include "engine/SettingsStore.h"
#include "numbers/ListItems.h"
#include "numbers/ListSaver.h"
#include "numbers/NumberListModel.h"
#include "numbers/NumberListStore.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

// Tests the list behind the window: restoring it from the store and saving it there, the
// background saver, one-based item access, and the model's single text buffer.
class NumberListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restoreSplitsAndSkipsEmptyParts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("items");
        // A null string means nothing is written at all, so the restore finds no key.
        QTest::newRow("nothing stored") << QString() << QStringList();
        QTest::newRow("one") << QStringLiteral("+15005550006") << QStringList { QStringLiteral("+15005550006") };
        // Empty parts between, before or after separators are dropped on restore.
        QTest::newRow("leading, trailing and doubled separators")
            << QStringLiteral(";+1;;+2;") << QStringList { QStringLiteral("+1"), QStringLiteral("+2") };
        // Spaces around a number are never trimmed.
        QTest::newRow("spaces kept") << QStringLiteral(" +1 ; +2")
                                     << QStringList { QStringLiteral(" +1 "), QStringLiteral(" +2") };
        QTest::newRow("duplicates kept") << QStringLiteral("+15005550006;+15005550006")
                                         << QStringList { QStringLiteral("+15005550006"),
                                                QStringLiteral("+15005550006") };
        QTest::newRow("separators only") << QStringLiteral(";;;") << QStringList();
        // Only ';' splits the stored text. Every other character, line breaks included, stays
        // inside its item.
        QTest::newRow("any characters") << QStringLiteral("a,b=c\"d'\u00FC\U0001F600\r\n;x")
                                        << QStringList { QStringLiteral("a,b=c\"d'\u00FC\U0001F600\r\n"),
                                               QStringLiteral("x") };
    }
    void restoreSplitsAndSkipsEmptyParts()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, items);
        TestEnvironment environment;
        // isNull is what tells the "nothing stored" row apart from a stored empty string.
        if (!stored.isNull())
            SettingsStore::write(SettingsKeys::PhoneNumbers, stored);
        NumberListModel model;
        ListItems list(model);
        RestoreNumberList(list);
        QCOMPARE(model.texts(), items);
    }

    void saveJoinsEveryItem_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("restored");
        // An empty list is written as an empty string. The "absent" default proves the key is
        // there.
        QTest::newRow("empty list is stored as empty") << QStringList() << QString() << QStringList();
        // An empty item is saved as ";;" but dropped on restore, so the restored list is shorter
        // than the one saved.
        QTest::newRow("an empty item in the middle")
            << QStringList { QStringLiteral("+1"), QString(), QStringLiteral("+3") } << QStringLiteral("+1;;+3")
            << QStringList { QStringLiteral("+1"), QStringLiteral("+3") };
        // There is no escaping, so a ';' inside an item comes back as two items.
        QTest::newRow("a separator inside an item splits it")
            << QStringList { QStringLiteral("+1;+2") } << QStringLiteral("+1;+2")
            << QStringList { QStringLiteral("+1"), QStringLiteral("+2") };
        QTest::newRow("surrounding spaces kept") << QStringList { QStringLiteral("  +1  ") } << QStringLiteral("  +1  ")
                                                 << QStringList { QStringLiteral("  +1  ") };
    }
    void saveJoinsEveryItem()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, stored);
        QFETCH(QStringList, restored);
        TestEnvironment environment;
        // "old" is written first so the save must overwrite it, even with an empty string.
        SettingsStore::write(SettingsKeys::PhoneNumbers, QStringLiteral("old"));
        NumberListModel model;
        ListItems list(model);
        list.addAll(items);
        // saveNow writes on this thread and returns whether the write succeeded.
        QVERIFY(ListSaver().saveNow(model.stored()));
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers, QStringLiteral("absent")), stored);
        NumberListModel again;
        ListItems restoredList(again);
        RestoreNumberList(restoredList);
        QCOMPARE(again.texts(), restored);
    }

    void listsBeyond32767ItemsSurviveWhole()
    {
        TestEnvironment environment;
        QStringList many;
        // 40000 items goes past 32767. The seven-digit padding makes every text different, so
        // order and count are both checked.
        for (int i = 0; i < 40000; ++i)
            many.append(QStringLiteral("+1555%1").arg(i, 7, 10, QLatin1Char('0')));
        NumberListModel model;
        ListItems list(model);
        list.addAll(many);
        QVERIFY(ListSaver().saveNow(model.stored()));
        NumberListModel again;
        ListItems restored(again);
        RestoreNumberList(restored);
        QCOMPARE(again.texts(), many);
    }

    void theSaverWritesTheLatestListInTheBackground()
    {
        TestEnvironment environment;
        QStringList written;
        {
            ListSaver saver;
            QSignalSpy saved(&saver, &ListSaver::saved);
            // Each call only hands the list over. The writes happen in the background and may skip
            // earlier lists.
            for (int i = 1; i <= 50; ++i)
                saver.save(QStringLiteral("+%1").arg(i)); // returns at once, every time
            // Only the last list given has to end up stored.
            QTRY_COMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral("+50"));
            QTRY_VERIFY(!saved.isEmpty()); // told on this thread, after the write
            // The signal carries a StoreResult that is true when the write succeeded.
            QVERIFY(saved.last().at(0).value<StoreResult>());
            saver.save(QStringLiteral("+51"));
        } // a saver that goes has written what it was given
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), QStringLiteral("+51"));
        // A fresh saver writes even what its first list has in common with nothing: the empty one.
        QVERIFY(ListSaver().saveNow(QString()));
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers, QStringLiteral("absent")), QString());
    }

    void listItemsCountFromOne()
    {
        NumberListModel model;
        ListItems list(model);
        list.add(QStringLiteral("a"));
        list.add(QStringLiteral("b"));
        list.add(QStringLiteral("c"));
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.text(1), QStringLiteral("a"));
        // setText and remove also count from one; 3 is the last item here.
        list.setText(3, QStringLiteral("C"));
        list.remove(2); // later items move up
        QCOMPARE(model.texts(), (QStringList { QStringLiteral("a"), QStringLiteral("C") }));
        // Position 0, or any position past the count, throws RuntimeError.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, list.text(0));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, list.text(3));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, list.remove(5));
        list.clear();
        QCOMPARE(list.count(), 0);
    }

    void manyItemsArriveAsOneChange()
    {
        NumberListModel model;
        ListItems list(model);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // addAll inserts all 1000 rows with a single rowsInserted signal.
        list.addAll(QStringList(1000, QStringLiteral("+1")));
        QCOMPARE(inserted.size(), 1);
    }

    void manyRemovalsAndRewritesKeepEveryOtherText()
    {
        // The one buffer behind the list is written anew as removed texts pile up in it.
        NumberListModel model;
        QStringList expected;
        for (int i = 0; i < 5000; ++i)
            expected.append(QStringLiteral("+1555%1").arg(i, 7, 10, QLatin1Char('0')));
        // appendStored takes the ';'-joined stored form directly.
        model.appendStored(expected.join(u';'));
        for (int i = 0; i < 4000; ++i) {
            // i modulo the row count keeps the position inside the shrinking list, and expected is
            // changed the same way.
            model.removeAt(i % model.rowCount());
            expected.removeAt(i % expected.size());
            // Rewriting the first item every round adds new text to the buffer while the removed
            // texts pile up.
            model.setText(0, QStringLiteral("rewritten %1").arg(i));
            expected[0] = QStringLiteral("rewritten %1").arg(i);
        }
        QCOMPARE(model.texts(), expected);
        // stored() gives the same ';'-joined form that the saver writes.
        QCOMPARE(model.stored(), expected.join(u';'));
    }
};

QTEST_GUILESS_MAIN(NumberListTest)
#include "tst_numberlist.moc"
