// SPDX-License-Identifier: MIT
#include "account/AccountValues.h"
#include "account/AccountWindow.h"
#include "app/MainWindow.h"
#include "app/MessageField.h"
#include "engine/SettingsStore.h"
#include "numbers/NumberListModel.h"
#include "numbers/NumberPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/ProgramFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

// A seeded random walk over the real windows: clicks on every control, typing, pastes, dialogs
// answered or cancelled (resuming a send or not, checking delivery), windows closed and
// reopened, during sends and account tests against the loopback provider. QUORVANE_WALK_SEED repeats a walk;
// QUORVANE_WALK_SECONDS makes it longer. Whatever happens, nothing crashes and what is stored is what the windows
// showed.
class RandomWalkTest : public QObject, private ProgramFixture
{
    Q_OBJECT

private:
    // The folder for numbers.txt, which the file dialogs answer with, along with missing.txt,
    // which is never created.
    QTemporaryDir m_lists;
    // Seeded in walk(), so one seed gives the same sequence of picks.
    QRandomGenerator m_random;
    // Names of the steps taken, in order. On a failure the last 30 are printed.
    QStringList m_walked;

    // bounded(count) gives a number from 0 to count - 1.
    int pick(int count) { return int(m_random.bounded(count)); }
    // True for picks 0 to percent - 1 out of 100, so chance(30) holds 30 times in 100.
    bool chance(int percent) { return pick(100) < percent; }

    QString someText()
    {
        // Pieces mix number parts, separators, a non-ASCII letter, an emoji outside the 16-bit
        // range, CRLF, the number the provider refuses, and forty letters.
        static const QStringList pieces { QStringLiteral("+15550100"), QStringLiteral("199"), QStringLiteral(" "),
            QStringLiteral(","), QStringLiteral(";"), QStringLiteral("\u00FC"), QStringLiteral("\U0001F600"),
            QStringLiteral("\r\n"), QStringLiteral("+15005550001"), QStringLiteral("ext. 89"), QString(40, u'x') };
        QString text;
        // pick(6) gives 0 to 5, and the loop runs down to 0 inclusive, so the text has one to six
        // pieces. A pick of 2, for instance, gives three.
        for (int i = pick(6); i >= 0; --i)
            text += pieces.at(pick(int(pieces.size())));
        return text;
    }

    // Typing, any character the keyboard can give (QTest::keyClicks knows only ASCII).
    static void type(QWidget* widget, const QString& text)
    {
        // Iterating a QString gives UTF-16 units, so the emoji arrives as two key events, one per
        // surrogate.
        for (const QChar c : text) {
            if (c == u'\n') {
                QTest::keyClick(widget, Qt::Key_Return);
                continue;
            }
            // "\r\n" becomes a single Return: \n sends Return and \r is dropped.
            if (c == u'\r')
                continue;
            // Key code 0 with the character as text, so any character reaches the widget as typed
            // input.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
        }
    }

    // The user's next answers, whatever dialog comes.
    void scriptAnswers()
    {
        const DialogAnswer answers[] { DialogAnswer::Yes, DialogAnswer::No, DialogAnswer::Cancel,
            DialogAnswer::CheckDelivery };
        // Each step scripts fresh answers, so whatever dialog the step raises gets one of the four
        // at random.
        m_dialogs->answerMessage(answers[pick(4)]);
        // Empty 30% of the time. Otherwise random text or "+1", 35% each.
        m_dialogs->answerInput(chance(30) ? QString() : chance(50) ? someText() : QStringLiteral("+1"));
        const QString list = m_lists.filePath(QStringLiteral("numbers.txt"));
        m_dialogs->answerFiles(
            chance(30) ? QStringList() : QStringList { list, m_lists.filePath(QStringLiteral("missing.txt")) });
    }

    void start()
    {
        // The program draws its values from m_random, so they also follow the seed.
        startProgram([this] { return m_random.generateDouble(); });
    }

    // The list as the window shows it must be what the store holds once the window has closed.
    void closeAndCheck()
    {
        MainWindow& window = m_program->window;
        QStringList shown;
        // Item positions count from 1.
        for (int position = 1; position <= window.items().count(); ++position)
            shown.append(window.items().text(position));
        const QString sid = m_program->values.accountSid();
        window.close();
        // Closing the window stores the list, which must equal the shown entries joined by ';'.
        QCOMPARE(SettingsStore::read(SettingsKeys::PhoneNumbers), shown.join(u';'));
        QCOMPARE(SettingsStore::read(SettingsKeys::Sid), sid);
        // The program is destroyed before the temporary folder is checked.
        m_program.reset();
        QVERIFY2(m_environment->leftInTemp().isEmpty(), qPrintable(m_environment->leftInTemp().join(u' ')));
    }

    void step()
    {
        MainWindow& window = m_program->window;
        NumberPanel& numbers = *window.numbers();
        QPointer<AccountWindow> account = window.accountWindow();
        scriptAnswers();
        // Twelve cases. Clicking a main-window button and clicking an account button each take
        // two, so each happens twice as often.
        switch (pick(12)) {
        case 0:
        case 1: {
            const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
            QPushButton* button = buttons.at(pick(int(buttons.size())));
            m_walked << QStringLiteral("main ") + button->objectName();
            // Hidden buttons are logged but not clicked.
            if (button->isVisible())
                button->click();
            break;
        }
        case 2:
            m_walked << QStringLiteral("send");
            Find<QPushButton>(&window, "sendButton")->click();
            break;
        case 3:
            m_walked << QStringLiteral("type message");
            type(Find<MessageField>(&window, "messageEdit"), someText());
            break;
        case 4:
            m_walked << QStringLiteral("paste message");
            QApplication::clipboard()->setText(someText().repeated(pick(60) + 1));
            Find<MessageField>(&window, "messageEdit")->moveCursor(pick(2) ? QTextCursor::Start : QTextCursor::End);
            Find<MessageField>(&window, "messageEdit")->paste();
            break;
        case 5:
            // Removal needs at least one number, so the row pick has something to choose from.
            if (numbers.items().count() > 0) {
                m_walked << QStringLiteral("remove");
                Find<QTreeView>(&numbers, "numberList")
                    ->selectionModel()
                    ->setCurrentIndex(
                        Find<QTreeView>(&numbers, "numberList")->model()->index(pick(numbers.items().count()), 0),
                        QItemSelectionModel::ClearAndSelect);
                QTest::keyClick(Find<QTreeView>(&numbers, "numberList"), Qt::Key_Delete);
            }
            break;
        case 6:
            m_walked << QStringLiteral("open account");
            Find<QPushButton>(&window, "accountButton")->click();
            break;
        case 7:
        case 8:
            // The QPointer becomes null once the account window is deleted, so this guard stays
            // valid after a close.
            if (account && account->isVisible()) {
                const QList<QPushButton*> buttons = account->findChildren<QPushButton*>();
                QPushButton* button = buttons.at(pick(int(buttons.size())));
                m_walked << QStringLiteral("account ") + button->objectName();
                button->click();
            }
            break;
        case 9:
            if (account && account->isVisible()) {
                m_walked << QStringLiteral("type account");
                const QList<QLineEdit*> fields = account->findChildren<QLineEdit*>();
                type(fields.at(pick(int(fields.size()))), someText());
            }
            break;
        case 10:
            if (account) {
                m_walked << QStringLiteral("close account");
                account->close();
            }
            break;
        case 11:
            // A restart happens in 15% of the times this case is picked.
            if (chance(15)) {
                m_walked << QStringLiteral("close and restart");
                closeAndCheck();
                start();
            }
            break;
        }
        // Waits 0 to 39 ms.
        QTest::qWait(pick(40)); // the event loop goes on: requests, pauses, deferred deletions
    }

private Q_SLOTS:
    void initTestCase()
    {
        QFile list(m_lists.filePath(QStringLiteral("numbers.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Mixed line endings, a blank line, padded spaces, the refused number and no final
        // newline.
        list.write("+15550100101\r\n+15005550001\r\n\r\n +44 20 7946 0000 \n+15005550004");
    }

    void walk()
    {
        // The seed comes from QUORVANE_WALK_SEED if set, otherwise at random. It is logged either
        // way so a walk can be repeated.
        const quint64 seed = qEnvironmentVariableIsSet("QUORVANE_WALK_SEED")
            ? qEnvironmentVariable("QUORVANE_WALK_SEED").toULongLong()
            : QRandomGenerator::global()->generate();
        const int seconds = qEnvironmentVariableIntValue("QUORVANE_WALK_SECONDS");
        qInfo("random walk with QUORVANE_WALK_SEED=%llu", static_cast<unsigned long long>(seed));
        m_random.seed(seed);
        startFixture(Provider | StoredAccount | ShownWindow);
        // Replies are delayed so steps land while requests are still under way.
        m_provider->setReplyDelay(30);
        start();
        QElapsedTimer clock;
        clock.start();
        // Runs 20 seconds when QUORVANE_WALK_SECONDS is unset, zero or negative.
        while (clock.elapsed() < (seconds > 0 ? seconds : 20) * 1000) {
            step();
            // Stops at the first failed check and prints the last steps.
            if (QTest::currentTestFailed()) {
                qInfo("walked: %s", qPrintable(m_walked.mid(m_walked.size() - 30).join(QStringLiteral(", "))));
                return;
            }
        }
        qInfo("walked %lld steps; the provider took %lld requests", static_cast<long long>(m_walked.size()),
            static_cast<long long>(m_provider->requests().size()));
        // Waits for any send in progress to end before the final check.
        QVERIFY(m_program->awaitBatchEnd());
        closeAndCheck();
        endFixture();
    }
};

QTEST_MAIN(RandomWalkTest)
#include "tst_randomwalk.moc"
