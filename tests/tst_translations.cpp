// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "engine/SmsSegments.h"
#include "numbers/NumberPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/EnvironmentFixture.h"
#include "tests/support/TestProgram.h"
#include "ui/CaptionProgressBar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// What a main window shows: the captions of its buttons and frames, by name.
QMap<QString, QString> Captions(const MainWindow& window)
{
    QMap<QString, QString> captions;
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        captions.insert(button->objectName(), button->text());
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        captions.insert(frame->objectName(), frame->title());
    return captions;
}

QString CancelButtonText()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

} // namespace

// The translations as main() installs them, seen in a real main window: German or Spanish when
// the user's languages ask for it, with Qt's own buttons in the same language; English when
// English comes first or no language has a translation. The translations are the built ones
// beside the test program, unless a test puts one in the user's data folder.
class TranslationsTest : public QObject, private EnvironmentFixture
{
    Q_OBJECT

public:
    // Before the application starts, which reads the system's language once: one that the
    // program has no translation for.
    static void initMain()
    {
        qputenv("LANGUAGE", "xx");
        qputenv("LANG", "xx_XX");
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
    }

private Q_SLOTS:
    void init()
    {
        startFixture(); // the user's data folder is its own, empty
        // No system data folder holds a translation (an installed package's would come first).
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_environment->tempFolder() + QStringLiteral("/system-data")));
    }
    void cleanup() { endFixture(); }

    void germanWhenTheUserAsksForIt()
    {
        Translations translations;
        QCOMPARE(translations.install({ QStringLiteral("de-DE"), QStringLiteral("en-US") }), QStringLiteral("de"));
        TestProgram program;
        MainWindow& window = program.window;
        QCOMPARE(Find<QPushButton>(&window, "sendButton")->text(), QStringLiteral("Nachricht senden"));
        QCOMPARE(Find<QPushButton>(window.numbers(), "clearListButton")->text(), QStringLiteral("Liste leeren"));
        QCOMPARE(Find<QGroupBox>(&window, "messageFrame")->title(), QStringLiteral("Nachricht"));
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->text(), QStringLiteral("960 Zeichen übrig"));
        QCOMPARE(Find<CaptionProgressBar>(&window, "progressBar")->caption(), QStringLiteral("Fortschrittsbalken"));
        // Numbers in the texts are written as German writes them.
        QCOMPARE(
            SendCostLabel(SegmentEstimate { 2, false }, 1200), QStringLiteral("2 Segmente (GSM-7) × 1.200 = 2.400"));
        QCOMPARE(CancelButtonText(), QStringLiteral("Abbrechen")); // Qt's own, in the same language
    }

    void spanishForARegionOfSpanish()
    {
        Translations translations;
        QCOMPARE(translations.install({ QStringLiteral("es-MX") }), QStringLiteral("es"));
        TestProgram program;
        MainWindow& window = program.window;
        QCOMPARE(Find<QPushButton>(&window, "sendButton")->text(), QStringLiteral("Enviar mensaje"));
        QCOMPARE(Find<QPushButton>(window.numbers(), "clearListButton")->text(), QStringLiteral("Vaciar lista"));
        QCOMPARE(Find<QLabel>(&window, "charactersLeftLabel")->text(), QStringLiteral("Quedan 960 caract."));
        QCOMPARE(SegmentLabel(SegmentEstimate { 1, true }), QStringLiteral("1 segmento (Unicode)"));
        QCOMPARE(CancelButtonText(), QStringLiteral("Cancelar"));
    }

    void everyCaptionOfTheMainWindowIsTranslated()
    {
        QMap<QString, QString> english;
        {
            TestProgram program;
            english = Captions(program.window);
        }
        for (const QString& language : { QStringLiteral("de"), QStringLiteral("es") }) {
            Translations translations;
            QCOMPARE(translations.install({ language }), language);
            TestProgram program;
            const QMap<QString, QString> translated = Captions(program.window);
            QCOMPARE(translated.keys(), english.keys());
            for (auto caption = english.cbegin(); caption != english.cend(); ++caption) {
                const QString shown = translated.value(caption.key());
                QVERIFY2(!shown.isEmpty() && shown != caption.value(),
                    qPrintable(language + u' ' + caption.key() + QStringLiteral(": ") + shown));
            }
        }
    }

    void englishWhenTheSystemLanguageHasNoTranslation()
    {
        // initMain() set LANGUAGE=xx and LANG=xx_XX before the application started, as a user
        // of a language without a translation has them.
        Translations translations;
        QCOMPARE(translations.install(), QString());
        TestProgram program;
        QCOMPARE(Find<QPushButton>(&program.window, "sendButton")->text(), QStringLiteral("Send Message"));
        QCOMPARE(Find<QLabel>(&program.window, "charactersLeftLabel")->text(), QStringLiteral("960 Characters Left"));
        QCOMPARE(
            SendCostLabel(SegmentEstimate { 2, false }, 1200), QStringLiteral("2 segments (GSM-7) × 1,200 = 2,400"));
        QCOMPARE(translations.install({ QStringLiteral("xx-XX"), QStringLiteral("C") }), QString());
    }

    void englishWhenEnglishComesFirst()
    {
        Translations translations;
        QCOMPARE(translations.install({ QStringLiteral("en-GB"), QStringLiteral("de-DE") }), QString());
        TestProgram program;
        QCOMPARE(Find<QPushButton>(&program.window, "sendButton")->text(), QStringLiteral("Send Message"));
    }

    void anotherLanguageTakesThePlaceOfTheFirst()
    {
        Translations translations;
        QCOMPARE(translations.install({ QStringLiteral("de") }), QStringLiteral("de"));
        QCOMPARE(translations.install({ QStringLiteral("es") }), QStringLiteral("es"));
        TestProgram program;
        QCOMPARE(Find<QPushButton>(&program.window, "sendButton")->text(), QStringLiteral("Enviar mensaje"));
        QCOMPARE(CancelButtonText(), QStringLiteral("Cancelar"));
        QCOMPARE(translations.install({ QStringLiteral("en") }), QString());
        TestProgram english;
        QCOMPARE(Find<QPushButton>(&english.window, "sendButton")->text(), QStringLiteral("Send Message"));
    }

    void theUsersDataFolderComesBeforeTheProgramsFolder()
    {
        // The Spanish translation, put in the user's data folder as the German one.
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations/");
        QVERIFY(QFile::exists(beside + QStringLiteral("quorvane_de.qm")));
        const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/quorvane/translations/");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(beside + QStringLiteral("quorvane_es.qm"), folder + QStringLiteral("quorvane_de.qm")));
        QCOMPARE(Translations::locate(QStringLiteral("quorvane_de.qm")), folder + QStringLiteral("quorvane_de.qm"));
        QCOMPARE(Translations::locate(QStringLiteral("quorvane_es.qm")), beside + QStringLiteral("quorvane_es.qm"));
        Translations translations;
        QCOMPARE(translations.install({ QStringLiteral("de") }), QStringLiteral("de"));
        TestProgram program;
        QCOMPARE(Find<QPushButton>(&program.window, "sendButton")->text(), QStringLiteral("Enviar mensaje"));
    }
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
