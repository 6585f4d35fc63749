// The proxy credentials popup: each way out answers the platform exactly once, with what was typed
// for OK and two empty strings otherwise; and, signed in, a proxy the service meets asks the user,
// whose typed credentials reach the platform object that asked.
#include "../../common/demosession.h"
#include "../../common/eventturns.h"
#include "../../common/testmain.h"

#include "Dialogs/simple_credentials_dialog.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Client.h>
#include <Orq/Simulation/Service.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using Dialogs::SimpleCredentialsDialog;

namespace {

// Drives the credentials popup in two ways: built directly, to check its contents and each way of
// closing it, and raised through the signed-in client's service, to check that the answer travels
// back to the asking object. The direct tests watch the dialog's signal with a spy and its
// deletion with a QPointer. The service tests hand over a receiver object plus this callback
// string, then look for the popup among the application's top-level windows. The leading 1 is the
// prefix Qt's SLOT() macro puts before a slot signature, so the text must keep matching the
// receiver's slot.
const char* const KCallback = "1onCredentials(const QString &, const QString &)";

// Stands for the platform object that asked for the credentials.
class CredentialsReceiver : public QObject
{
    Q_OBJECT
public:
    // One entry per call, as {user, password}, so the size counts the answers and a repeated one
    // shows up.
    QList<QStringList> answers;

public slots:
    void onCredentials(const QString& user, const QString& password) { answers << QStringList{user, password}; }
};

// Searches all descendants and gives null unless both the object name and the type T match, so the
// tests depend on the names set inside the dialog.
template <typename T> T* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// The shown proxy popup, once there.
SimpleCredentialsDialog* shownDialog()
{
    SimpleCredentialsDialog* found = nullptr;
    // qWaitFor keeps running the event loop between tries, so a popup opened from a queued call is
    // found too. Hidden dialogs are passed over, as a closed one may still await deletion.
    const bool shown = QTest::qWaitFor([&found] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<SimpleCredentialsDialog*>(widget);
            if (dialog && dialog->isVisible())
                found = dialog;
        }
        return found != nullptr;
    });
    return shown ? found : nullptr;
}

} // namespace

class TestProxyCredentials : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    // Runs once before the tests; those that go through app()->client() need this session.
    void initTestCase() { QVERIFY(TestSupport::Demo::signIn()); }

    void showsWhatItWasGiven()
    {
        // The pointer turns null when the dialog is destroyed, which is how the end of the test
        // sees that closing also deletes it.
        QPointer<SimpleCredentialsDialog> dialog
            = new SimpleCredentialsDialog("HTTP Connectivity", "Why <b>asked</b>", "user", "secret", false);
        dialog->show();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("HTTP Connectivity"));
        QVERIFY(dialog->isModal());
        QCOMPARE(child<QLabel>(dialog, "titleLabel")->text(), QStringLiteral("Why <b>asked</b>"));
        // The text alone would read the same in a rich-text label; the format is what shows that
        // the tags appear literally instead of turning the word bold.
        QCOMPARE(child<QLabel>(dialog, "titleLabel")->textFormat(), Qt::PlainText);
        QCOMPARE(child<QLineEdit>(dialog, "usernameEdit")->text(), QStringLiteral("user"));
        auto* password = child<QLineEdit>(dialog, "passwordEdit");
        QCOMPARE(password->text(), QStringLiteral("secret"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QPushButton>(dialog, "okButton")->text(), QStringLiteral("OK"));
        QCOMPARE(child<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("Cancel"));
        dialog->close();
        // Retried, because the deletion may only happen in a later turn of the event loop.
        QTRY_VERIFY(!dialog);
    }

    // Every way out: the answer, exactly once, and the popup gone.
    void answersOnce_data()
    {
        // The way column picks the branch in answersOnce(); a value not named there falls to the
        // last branch, the shortcut.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("typedUser");
        QTest::addColumn<QStringList>("answer");
        const QStringList typed{"dave", "pw"};
        const QStringList empty{"", ""};
        QTest::newRow("OK") << QString("ok") << QString("dave") << typed;
        // With no user name the password step is skipped too, so OK sends two empty strings, the
        // same answer as a cancel.
        QTest::newRow("OK with empty fields") << QString("ok") << QString() << empty;
        QTest::newRow("Return in the password field") << QString("return") << QString("dave") << typed;
        QTest::newRow("Cancel") << QString("cancel") << QString("dave") << empty;
        QTest::newRow("title bar") << QString("close") << QString("dave") << empty;
        QTest::newRow("Escape") << QString("escape") << QString("dave") << empty;
        QTest::newRow("close-window shortcut") << QString("shortcut") << QString("dave") << empty;
    }

    void answersOnce()
    {
        QFETCH(QString, way);
        QFETCH(QString, typedUser);
        QFETCH(QStringList, answer);
        QPointer<SimpleCredentialsDialog> dialog = new SimpleCredentialsDialog("t", "x", QString(), QString(), false);
        // Has to exist before the dialog is worked, as it records only later emissions. It keeps
        // the recorded arguments after the dialog is gone.
        QSignalSpy spy(dialog.data(), &SimpleCredentialsDialog::credentialsProvided);
        dialog->show();
        dialog->activateWindow();
        // Key focus, and with it the hasFocus() check below, needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* user = child<QLineEdit>(dialog, "usernameEdit");
        auto* password = child<QLineEdit>(dialog, "passwordEdit");
        user->setFocus();
        QTest::keyClicks(user, typedUser);
        if (!typedUser.isEmpty()) {
            // Return in the user field only moves on.
            QTest::keyClick(user, Qt::Key_Return);
            QVERIFY(password->hasFocus());
            // No signal yet: Return here must move the focus without submitting the half-filled
            // form.
            QCOMPARE(spy.count(), 0);
            QTest::keyClicks(password, QStringLiteral("pw"));
        }
        if (way == "ok")
            QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        else if (way == "return")
            QTest::keyClick(password, Qt::Key_Return);
        else if (way == "cancel")
            QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        else if (way == "close")
            dialog->close();
        else if (way == "escape")
            QTest::keyClick(password, Qt::Key_Escape);
        else
            QTest::keySequence(
                dialog.data(), Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sCloseWindow));
        // The count is read only after the deletion, so a second signal sent while closing would
        // be counted as well.
        QTRY_VERIFY(!dialog);
        QCOMPARE(spy.count(), 1);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE((QStringList{spy.first().at(0).toString(), spy.first().at(1).toString()}), answer);
    }

    // The service meets a secured proxy: the popup asks the signed-in user, and what the user types
    // reaches the object that asked; a second request answered with Cancel hands back nothing.
    void proxyOfTheServiceAsksTheUser()
    {
        CredentialsReceiver platform;
        // The fourth argument selects the wording: true gives the HTTPS title checked below, false
        // in the second request gives the HTTP one. The user name arrives prefilled and the
        // password empty, so only the password is typed.
        app()->client()->service()->requestProxyCredentials(false, "proxyuser", "", true, &platform, KCallback);
        SimpleCredentialsDialog* dialog = shownDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("HTTPS Connectivity"));
        QVERIFY(
            child<QLabel>(dialog, "titleLabel")->text().startsWith("Secured HTTPS proxy was detected during HTTPS"));
        QCOMPARE(child<QLineEdit>(dialog, "usernameEdit")->text(), QStringLiteral("proxyuser"));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* password = child<QLineEdit>(dialog, "passwordEdit");
        QTest::mouseClick(password, Qt::LeftButton);
        QTest::keyClicks(password, QStringLiteral("s3cret"));
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        // Retried, as the answer may reach the slot through a queued call.
        QTRY_COMPARE(platform.answers.size(), 1);
        QCOMPARE(platform.answers.first(), (QStringList{"proxyuser", "s3cret"}));

        app()->client()->service()->requestProxyCredentials(false, "proxyuser", "", false, &platform, KCallback);
        dialog = shownDialog();
        QVERIFY(dialog);
        // The differing title also proves that this is the second popup and not the first one
        // still on screen.
        QCOMPARE(dialog->windowTitle(), QStringLiteral("HTTP Connectivity"));
        QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        QTRY_COMPARE(platform.answers.size(), 2);
        // QString compares null and empty as equal, so either form of an empty answer passes.
        QCOMPARE(platform.answers.last(), (QStringList{QString(), QString()}));
        // A second answer would be queued behind the first.
        QVERIFY(TestSupport::queuedCallsRan());
        QCOMPARE(platform.answers.size(), 2);
    }

    // A callback the popup cannot reach: nobody would hear the user, so nothing is asked.
    void unreachableCallbackAsksNothing()
    {
        CredentialsReceiver platform;
        // The receiver has no slot of this signature, so the callback cannot be resolved on it.
        app()->client()->service()->requestProxyCredentials(false, "u", "", true, &platform, "1noSuchSlot(int)");
        // A popup would be shown at once, or from a queued call.
        QVERIFY(TestSupport::queuedCallsRan());
        // Checked once, after the queued calls have run: a retrying check for absence would pass
        // at its first try and prove nothing.
        QVERIFY(platform.answers.isEmpty());
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<SimpleCredentialsDialog*>(widget) || !widget->isVisible());
    }

private:
    static Application* app() { return TestSupport::Demo::app(); }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestProxyCredentials)
#include "tst_proxycredentials.moc"
