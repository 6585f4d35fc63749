// The message catalogues: every language holds exactly the texts the code has, each one translated,
// with the placeholders, mnemonics and plain text of its source.
#include "../../common/testmain.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Joined with the path at compile time, so the macro has to be a string literal. The catalogues
// come from the source tree, not from those built into the program.
const QString KTranslations = QStringLiteral(SOFTPHONE_SOURCE_ROOT "/resources/translations");

struct Message
{
    QString context;
    QString source;
    QString comment;
    // The type attribute of the translation element, such as "unfinished"; empty for a finished
    // translation.
    QString type;
    QStringList translations; // one per plural form; one for a plain message
    bool plural = false;

    // Identifies a message across languages. The context and comment are included because the same
    // source text may need different translations in different places.
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
};

// Reads the elements in document order and returns the messages in that order. The error is
// written only on failure and never cleared, so callers pass an empty string, and one string can
// serve several reads. After a parse error the messages completed so far are still returned.
QList<Message> readCatalogue(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // A message is complete at its end tag, once its children have been read. The end tags
            // of the text elements never arrive here, since readElementText() consumes them.
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages << message;
            continue;
        }
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            // Stands before the messages of its context and applies to them until the next name.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts afresh, or the translations of the previous message would pile up in this
            // one.
            message = Message();
            message.context = context;
            message.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // The translation of a plural message holds numerusform elements, not text, and
            // readElementText() reports an error when it meets a child element. Those forms are
            // picked up by the branch below.
            if (!message.plural)
                message.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QSet<QString> keys(const QList<Message>& messages)
{
    // Messages with equal keys collapse into one, so comparing two sets says nothing about
    // duplicates.
    QSet<QString> result;
    for (const Message& message : messages)
        result.insert(message.key());
    return result;
}

QStringList placeholders(const QString& text)
{
    // Matches %1, %L1, %n and %Ln. The L is dropped afterwards, so a translation may use %L1 where
    // the source has %1.
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0).remove(QLatin1Char('L'));
    // Word order differs between languages: "%2 of %1" and "%1: %2" both give %1, %2. Repeats are
    // kept, so using %1 twice differs from using it once. The sorted order is also what
    // std::includes needs later.
    std::sort(found.begin(), found.end());
    return found;
}

// Mnemonic marks: an ampersand before anything but a space or a second ampersand.
int mnemonics(const QString& text)
{
    int count = 0;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            // Steps over the second ampersand of an escaped pair, which would otherwise count as a
            // mark of its own. "Save && &Close" has one mark, "R & D" has none.
            ++i;
            continue;
        }
        if (!text.at(i + 1).isSpace())
            ++count;
    }
    return count;
}

bool hasMarkup(const QString& text)
{
    // Needs a letter after the bracket, so "<b>" and "</b>" count but "< 3" does not.
    static const QRegularExpression tag(QStringLiteral("<\\s*/?[A-Za-z]"));
    return tag.match(text).hasMatch();
}

QStringList languages()
{
    QStringList codes;
    const QStringList files = QDir(KTranslations).entryList({QStringLiteral("ui_*.ts")}, QDir::Files);
    for (const QString& file : files) {
        // Cuts off "ui_" and ".ts", six characters together: "ui_de.ts" has eight, leaving the two
        // of "de". English is left out because it is the reference for the others.
        const QString code = file.mid(3, file.size() - 6);
        if (code != QLatin1String("en"))
            codes << code;
    }
    return codes;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    // The English catalogue is what the code says today: a text added or changed in the code without
    // refreshing the catalogues would reach no translator.
    void englishCatalogueFollowsTheCode()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Extracted into a temporary file, so the test compares the catalogue without changing it.
        const QString extracted = folder.filePath(QStringLiteral("ui_en.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(SOFTPHONE_SOURCE_ROOT "/scripts/update-translations.sh"), {extracted});
        // Allows two minutes. False also covers a script that could not be started; the exit code
        // has a meaning only once the process has finished.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        QString error;
        const QSet<QString> fromCode = keys(readCatalogue(extracted, &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QSet<QString> catalogue = keys(readCatalogue(KTranslations + QStringLiteral("/ui_en.ts"), &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Two empty sets would be equal, so an extraction that found nothing must not pass.
        QVERIFY(!fromCode.isEmpty());
        QStringList missing = (fromCode - catalogue).values();
        QStringList stale = (catalogue - fromCode).values();
        // A QSet has no fixed order; sorting keeps the failure message the same from run to run.
        std::sort(missing.begin(), missing.end());
        std::sort(stale.begin(), stale.end());
        QVERIFY2(missing.isEmpty() && stale.isEmpty(),
            qPrintable(
                QStringLiteral("run scripts/update-translations.sh\nnot in the catalogue:\n  %1\nno longer in the "
                               "code:\n  %2")
                    .arg(missing.join(QStringLiteral("\n  ")), stale.join(QStringLiteral("\n  ")))));
    }

    void everyMessageTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : languages())
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyMessageTranslated()
    {
        QFETCH(QString, code);
        QString error;
        const QList<Message> english = readCatalogue(KTranslations + QStringLiteral("/ui_en.ts"), &error);
        const QList<Message> messages = readCatalogue(KTranslations + QStringLiteral("/ui_%1.ts").arg(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Compared before the details, so a text missing from this language, or left over in it,
        // fails here. The loop below looks only at messages that exist.
        QCOMPARE(keys(messages), keys(english));

        // Collected instead of failing at the first, so one run lists all the faults of a
        // language.
        QStringList faults;
        for (const Message& message : messages) {
            const QString where = message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"');
            if (!message.type.isEmpty()) {
                faults << where + QStringLiteral(" is ") + message.type;
                continue;
            }
            const QString kind = message.plural ? QStringLiteral("plural form") : QStringLiteral("translation");
            if (message.translations.isEmpty())
                faults << where + QStringLiteral(" has no ") + kind;
            for (const QString& translation : message.translations) {
                if (translation.trimmed().isEmpty())
                    faults << where + QStringLiteral(" has an empty ") + kind;
                // A plural form may leave out the count ("one file"); it never brings one of its own.
                const QStringList wanted = placeholders(message.source);
                const QStringList got = placeholders(translation);
                // A plural form passes when its placeholders are a subset of the source's: with %n
                // in the source, a form without any is accepted and one with %1 is not. A plain
                // translation needs exactly the same list.
                if (message.plural ? !std::includes(wanted.cbegin(), wanted.cend(), got.cbegin(), got.cend())
                                   : got != wanted)
                    faults << where + QStringLiteral(" -> \"%1\": placeholders differ").arg(translation);
                // Only the number of marks has to agree, since the letter chosen depends on the
                // language: "&File" and "&Datei" have one each.
                if (mnemonics(translation) != mnemonics(message.source))
                    faults << where + QStringLiteral(" -> \"%1\": mnemonic marks differ").arg(translation);
                if (hasMarkup(translation) && !hasMarkup(message.source))
                    faults << where + QStringLiteral(" -> \"%1\": markup in a plain text").arg(translation);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestCatalogues)
#include "tst_catalogues.moc"
