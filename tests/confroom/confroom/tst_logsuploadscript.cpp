// The log-upload script takes the options the Upload logs window gives it; PowerShell refuses a
// command whose options the script's parameters do not take, as the runner does.
#include "../../common/testmain.h"

#include <Orq/Utils/PowerShellRunner.h>

#include <QFile>
#include <QStringList>
#include <QTest>

namespace {

// The rows using this script rely on its declaration order (host, user, password file, port), on
// only the first two being mandatory, and on the last two sharing the beginning SFtpP. The leading
// comment, the uneven spacing, the parentheses inside the help message and the attributes split
// over two lines are input for the parameter parsing too.
const QString KFixture = QStringLiteral(R"ps(# Sends something.
param(
    [Parameter(Mandatory = $true)][string]$SFtpHost,
    [Parameter(Mandatory=$true, HelpMessage = "the account, as in (user)")]
    [ValidateNotNullOrEmpty()][string]$SFtpUser,
    [string]$SFtpPasswordFile = $env:PASSWORD_FILE,
    [Parameter(Mandatory = $false)][string]$SFtpPort
)
exit 0
)ps");

// A script that takes the password itself on its command line.
const QString KPasswordOption = QStringLiteral(R"ps(param(
    [Parameter(Mandatory = $true)][string]$SFtpHost,
    [Parameter(Mandatory = $true)][string]$SFtpUser,
    [Parameter(Mandatory = $true)][string]$SFtpPassword
)
)ps");

} // namespace

class TestLogsUploadScript : public QObject
{
    Q_OBJECT
private slots:
    void argumentsBindToTheParameters_data();
    void argumentsBindToTheParameters();
};

// Qt Test calls this first, then runs argumentsBindToTheParameters() once for each row.
void TestLogsUploadScript::argumentsBindToTheParameters_data()
{
    QTest::addColumn<QString>("script"); // empty for the script the program ships
    QTest::addColumn<QStringList>("arguments");
    // The exact error text expected; empty when the arguments must bind.
    QTest::addColumn<QString>("refusal");

    // Three name and value pairs, six entries; the next row cuts the list by position, so the
    // order matters.
    const QStringList window{QStringLiteral("-SFtpHost"), QStringLiteral("logs.example"), QStringLiteral("-SFtpUser"),
        QStringLiteral("roomuploader"), QStringLiteral("-SFtpPasswordFile"), QStringLiteral("/tmp/p")};
    QTest::newRow("shipped script takes the window's options") << QString() << window << QString();
    // mid(0, 4) keeps the host and user pairs, which leaves the password file as the one missing
    // parameter.
    QTest::newRow("shipped script needs the password file")
        << QString() << QStringList(window.mid(0, 4))
        << QStringLiteral("Cannot process command because of one or more missing mandatory parameters: "
                          "SFtpPasswordFile.");
    // A shortened option may stand for a longer parameter name, but not the reverse:
    // SFtpPasswordFile does not bind to SFtpPassword. The unknown name is reported even though the
    // mandatory SFtpPassword is missing as well.
    QTest::newRow("a script that takes the password refuses its file")
        << KPasswordOption << window
        << QStringLiteral("A parameter cannot be found that matches parameter name 'SFtpPasswordFile'.");

    // "-sftphost:h" is a single list entry holding both name and value, while -SFTPUSER takes the
    // entry after it.
    QTest::newRow("names in any case, values after a colon")
        << KFixture << QStringList{QStringLiteral("-sftphost:h"), QStringLiteral("-SFTPUSER"), QStringLiteral("u")}
        << QString();
    QTest::newRow("an unambiguous beginning names the parameter")
        << KFixture
        << QStringList{QStringLiteral("-SFtpH"), QStringLiteral("h"), QStringLiteral("-SFtpU"), QStringLiteral("u")}
        << QString();
    // The mandatory host and user are missing here too, yet the ambiguous name is what gets
    // reported.
    QTest::newRow("an ambiguous beginning")
        << KFixture << QStringList{QStringLiteral("-SFtpP"), QStringLiteral("x")}
        << QStringLiteral("Parameter cannot be processed because the parameter name 'SFtpP' is ambiguous. Possible "
                          "matches include: -SFtpPasswordFile -SFtpPort.");
    // Bare values fill the parameters in declaration order: h becomes SFtpHost and u becomes
    // SFtpUser.
    QTest::newRow("values by position") << KFixture << QStringList{QStringLiteral("h"), QStringLiteral("u")}
                                        << QString();
    // The fixture has four parameters, so the fifth value has nowhere to go.
    QTest::newRow("one value too many") << KFixture
                                        << QStringList{QStringLiteral("h"), QStringLiteral("u"), QStringLiteral("f"),
                                               QStringLiteral("22"), QStringLiteral("more")}
                                        << QStringLiteral(
                                               "A positional parameter cannot be found that accepts argument 'more'.");
    QTest::newRow("option without its value")
        << KFixture << QStringList{QStringLiteral("-SFtpUser"), QStringLiteral("u"), QStringLiteral("-SFtpHost")}
        << QStringLiteral("Missing an argument for parameter 'SFtpHost'. Specify a parameter of type "
                          "'System.String' and try again.");
    // Repeating the option is refused even when both values are the same.
    QTest::newRow("an option twice")
        << KFixture
        << QStringList{QStringLiteral("-SFtpHost"), QStringLiteral("h"), QStringLiteral("-SFtpUser"),
               QStringLiteral("u"), QStringLiteral("-SFtpHost"), QStringLiteral("h")}
        << QStringLiteral("Cannot bind parameter because parameter 'SFtpHost' is specified more than once.");
    // The missing names are listed in declaration order, without SFtpPasswordFile, which is not
    // marked mandatory.
    QTest::newRow("mandatory ones missing, optional ones not")
        << KFixture << QStringList{QStringLiteral("-SFtpPort"), QStringLiteral("22")}
        << QStringLiteral("Cannot process command because of one or more missing mandatory parameters: SFtpHost "
                          "SFtpUser.");
}

void TestLogsUploadScript::argumentsBindToTheParameters()
{
    QFETCH(QString, script);
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);

    // QFETCH made a local copy, so filling it in leaves the row's data as it was.
    if (script.isEmpty()) {
        QFile resource(QStringLiteral(":/ZipAndSendLogs.ps1"));
        QVERIFY(resource.open(QIODevice::ReadOnly | QIODevice::Text));
        script = QString::fromUtf8(resource.readAll());
    }
    // Takes the script's text rather than its path; the whole message must match, so a change of
    // wording fails the row.
    QCOMPARE(Orq::Utils::PowerShellRunner::parameterError(script, arguments), refusal);
}

SOFTPHONE_TEST_MAIN_GUI(TestLogsUploadScript)
#include "tst_logsuploadscript.moc"
