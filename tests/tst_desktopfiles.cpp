// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The template folder in the source tree. Merged is the folder whose merged copies are compared
// against these templates and handed to the validators.
const QString Templates = QStringLiteral(QUORVANE_SOURCE_DIR "/resources/desktop");
const QString Merged = QStringLiteral(QUORVANE_MERGED_DESKTOP_FILES);
const QString Entry = QStringLiteral("example.veldmark.Quorvane.desktop");
const QString Metainfo = QStringLiteral("example.veldmark.Quorvane.metainfo.xml");
// ReadMetainfo reads only these AppStream element names. Any other element is skipped, even one
// that carries xml:lang.
const QStringList TranslatedElements { QStringLiteral("name"), QStringLiteral("summary"), QStringLiteral("p"),
    QStringLiteral("li") };

QString ReadText(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty string rather than an error, so the checks that follow
    // fail on missing keys or empty lists instead.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    // Fails when the file cannot be opened or write reports -1. A short write is not detected.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// What the translators wrote for the desktop files in one Qt Linguist file: English, translation.
QMap<QString, QString> TranslatorsTexts(const QString& tsFile)
{
    QFile file(tsFile);
    // A missing or unreadable .ts file gives an empty map, which translatorsTextsAreMergedIn
    // reports as having no desktop texts.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> texts;
    QXmlStreamReader reader(&file);
    QString context;
    QString source;
    // Reading stops at the document's end or at the first XML error. Whatever was gathered before
    // an error is still returned.
    while (reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError()) {
        if (!reader.isStartElement())
            continue;
        // In a Qt Linguist file each context opens with its <name> before its messages, so context
        // always names the context of the messages that follow.
        if (reader.name() == QLatin1String("name"))
            context = reader.readElementText();
        else if (reader.name() == QLatin1String("source"))
            source = reader.readElementText(QXmlStreamReader::SkipChildElements); // <byte> is a CR elsewhere
        else if (reader.name() == QLatin1String("translation") && context == QLatin1String("DesktopFiles"))
            texts.insert(source, reader.readElementText(QXmlStreamReader::SkipChildElements));
    }
    return texts;
}

// Each translated element of an AppStream file read as a software centre reads it: the English
// text of a name, summary, paragraph or list item, and its translation into the language.
struct MetainfoTexts
{
    // The untranslated texts in document order, after whitespace is simplified.
    QStringList english;
    // Maps an English text to its translation in the language that was asked for.
    QMap<QString, QString> translated;
};

MetainfoTexts ReadMetainfo(const QString& metainfo, const QString& language)
{
    MetainfoTexts texts;
    QMap<QString, QString> lastEnglishOf; // by element name, what a translation after it translates
    QXmlStreamReader reader(metainfo);
    while (reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError()) {
        const QString name = reader.name().toString();
        // The name is taken before the start-element check, so end elements and character data are
        // dropped by isStartElement.
        if (!reader.isStartElement() || !TranslatedElements.contains(name))
            continue;
        const QString lang = reader.attributes().value(QLatin1String("xml:lang")).toString();
        // simplified() makes a wrapped paragraph comparable with the one-line text in the .ts
        // file. For example, "  Sends\n   one " becomes "Sends one".
        const QString text = reader.readElementText().simplified();
        if (lang.isEmpty()) {
            texts.english.append(text);
            // A translation comes after its English element of the same name, as <summary> then
            // <summary xml:lang="de">. So the last English text seen for each element name is the
            // key.
            lastEnglishOf.insert(name, text);
        } else if (lang == language) {
            // Translations into other languages are ignored. A translation with no English element
            // before it is stored under an empty key.
            texts.translated.insert(lastEnglishOf.value(name), text);
        }
    }
    return texts;
}

QStringList TranslationFiles()
{
    // The compiled .qm catalogues are taken from a translations folder beside the test executable.
    // They are passed to the merge tool in driftFailsTheMerge.
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
    QStringList files;
    for (const QString& name : folder.entryList({ QStringLiteral("quorvane_*.qm") }))
        files.append(folder.filePath(name));
    return files;
}

} // namespace

// The desktop entry and the AppStream file as the build merges and installs them, with every
// language's texts as its translators wrote them, and the merge refusing templates whose texts
// the translators have not been given.
class DesktopFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void translatorsTextsAreMergedIn_data()
    {
        QTest::addColumn<QString>("tsFile");
        const QDir folder(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/translations"));
        for (const QString& name : folder.entryList({ QStringLiteral("quorvane_*.ts") }))
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
        // Checked after the rows are added, so an empty translations folder fails rather than
        // running no rows at all.
        QVERIFY(!folder.entryList({ QStringLiteral("quorvane_*.ts") }).isEmpty());
    }
    void translatorsTextsAreMergedIn()
    {
        QFETCH(QString, tsFile);
        // The language code is the part between quorvane_ and .ts. For example, quorvane_de.ts
        // gives "de", which is used both as the [de] key suffix and as the xml:lang value.
        const QString language = QRegularExpression(QStringLiteral("quorvane_(\\w+)\\.ts$")).match(tsFile).captured(1);
        const QMap<QString, QString> translators = TranslatorsTexts(tsFile);
        QVERIFY2(!translators.isEmpty(), qPrintable(tsFile + QStringLiteral(" has no desktop texts")));

        // The desktop entry: Key[language]= after each key a user reads, none where the
        // translation keeps the English.
        const QStringList merged = ReadText(Merged + QLatin1Char('/') + Entry).split(QLatin1Char('\n'));
        // Only these four keys are checked. The captures hold the key and its English value;
        // "Comment=Send one" gives "Comment" and "Send one".
        const QRegularExpression translatable(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
        int keys = 0;
        for (const QString& line : ReadText(Templates + QLatin1Char('/') + Entry).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = translatable.match(line);
            if (!match.hasMatch())
                continue;
            ++keys;
            const QString english = match.captured(2);
            // Each translatable English value must be a DesktopFiles source, or it could not be
            // given a translation.
            QVERIFY2(translators.contains(english), qPrintable(english));
            // For example, Name with de gives the prefix "Name[de]=".
            const QString localized = match.captured(1) % QLatin1Char('[') % language % QLatin1String("]=");
            QStringList lines;
            // Every merged line with the prefix is collected, so a duplicated localized key also
            // fails the comparison below.
            for (const QString& mergedLine : merged) {
                if (mergedLine.startsWith(localized))
                    lines.append(mergedLine);
            }
            const QString translation = translators.value(english);
            // A translation identical to the English must produce no localized line at all.
            // Otherwise there must be exactly one line, carrying the translator's text.
            QCOMPARE(lines, translation == english ? QStringList() : QStringList { localized + translation });
        }
        // Without this check, an empty or missing template would match no keys and the row would
        // pass.
        QVERIFY(keys > 0);

        // The AppStream file: each text followed by its translation, read back as XML.
        const MetainfoTexts metainfo = ReadMetainfo(ReadText(Merged + QLatin1Char('/') + Metainfo), language);
        QVERIFY(!metainfo.english.isEmpty());
        for (const QString& english : metainfo.english) {
            QVERIFY2(translators.contains(english), qPrintable(english));
            const QString translation = translators.value(english);
            // An untranslated text must have no xml:lang element after it.
            if (translation == english)
                QVERIFY2(!metainfo.translated.contains(english), qPrintable(english));
            else
                QCOMPARE(metainfo.translated.value(english), translation);
        }
    }

    void validatorsAcceptTheMergedFiles_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                       << QStringList { Merged + QLatin1Char('/') + Entry };
        QTest::newRow("AppStream file") << QStringLiteral("appstreamcli")
                                        << QStringList { QStringLiteral("validate"), QStringLiteral("--no-net"),
                                               Merged + QLatin1Char('/') + Metainfo };
    }
    void validatorsAcceptTheMergedFiles()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const QString path = QStandardPaths::findExecutable(program);
        // A validator that cannot be found skips its row instead of failing it.
        if (path.isEmpty())
            QSKIP(qPrintable(program + QStringLiteral(" is not installed (Debian: desktop-file-utils, appstream)")));
        QProcess validator;
        // Merged channels put both the validator's output and its errors into the failure message.
        validator.setProcessChannelMode(QProcess::MergedChannels);
        validator.start(path, arguments);
        // Passing -1 waits with no timeout.
        QVERIFY(validator.waitForFinished(-1));
        QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0,
            validator.readAll().constData());
    }

    // Each row edits one template with a regular expression and expects the merge tool to fail
    // with the given text on its error output.
    void driftFailsTheMerge_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("a changed comment")
            << Entry << "Comment=Send one"
            << "Comment=Send just one"
            << "\"Send just one text message to every number of a list through Twilio\" is not among the texts";
        QTest::newRow("a new list item") << Metainfo << "</ul>"
                                         << "  <li>grouped by country</li>\n    </ul>"
                                         << "\"grouped by country\" is not among the texts";
        QTest::newRow("a paragraph taken out")
            << Metainfo << "\\s*<p>It keeps[^<]*</p>"
            << ""
            << "for you:\" is in resources/desktop/DesktopTexts.cpp but in neither template";
        // \1 puts back the captured key line, and the hand-written translation goes after it.
        QTest::newRow("a translation written into the entry") << Entry << "(GenericName=[^\n]*)"
                                                              << "\\1\nGenericName[de]=Massenversand"
                                                              << "GenericName[de] is translated by hand";
        QTest::newRow("a translation written into the AppStream file")
            << Metainfo << "(<summary>[^\n]*)"
            << "\\1\n  <summary xml:lang=\"de\">Massenversand</summary>"
            << "<summary> is translated by hand";
        QTest::newRow("markup in a list item") << Metainfo << "<li>how many"
                                               << "<li>how <em>many</em>"
                                               << "<li>: ";
    }
    void driftFailsTheMerge()
    {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, complaint);
        // The edited templates go into a fresh temporary folder, which is removed together with
        // its contents when the test ends.
        QTemporaryDir folder;
        for (const QString& name : { Entry, Metainfo }) {
            const QString text = ReadText(Templates + QLatin1Char('/') + name);
            QString changed = text;
            if (name == file)
                changed.replace(QRegularExpression(pattern), replacement);
            // This holds both ways. The row's file must change, so a pattern that no longer
            // matches fails here instead of merging unchanged templates. The other file must stay
            // identical.
            QVERIFY2((changed != text) == (name == file),
                qPrintable(pattern + QStringLiteral(" changes nothing in ") + name));
            QVERIFY(WriteText(folder.filePath(name), changed));
        }
        QProcess merge;
        // The arguments are the entry, the AppStream file, the output folder, and then each .qm
        // catalogue.
        merge.start(QStringLiteral(QUORVANE_MERGE_TOOL),
            QStringList { folder.filePath(Entry), folder.filePath(Metainfo), folder.filePath(QStringLiteral("merged")) }
                + TranslationFiles());
        QVERIFY(merge.waitForFinished(-1));
        const QString complaints = QString::fromLocal8Bit(merge.readAllStandardError());
        QCOMPARE(merge.exitStatus(), QProcess::NormalExit);
        // Exactly 1 is expected, not merely some non-zero status.
        QCOMPARE(merge.exitCode(), 1);
        QVERIFY2(complaints.contains(complaint), qPrintable(complaints));
        // Nothing is written that a build could go on to install.
        QVERIFY(!QDir(folder.filePath(QStringLiteral("merged"))).exists());
    }
};

// No GUI is needed, because the test only reads files and runs processes.
QTEST_GUILESS_MAIN(DesktopFilesTest)
#include "tst_desktopfiles.moc"
