/*
 * Checks the password popup on its own: what each state shows, which input it accepts, what it
 * reports on each way out and how it handles answers, links and a change of language. popupIn()
 * leads a new popup to the wanted state by the same steps a user and the client take, since the
 * later states can only be reached by sending a valid form first. The tests then drive it with the
 * shared helpers and compare the recorded signals, texts and settings. The remember-password
 * setting is shared by all tests, so it lives in a temporary folder and is removed before each
 * run.
 */
#include "testmain.h"

#include "popup_fixture.h"

#include <Orq/Settings.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>

using namespace TestSupport;
using Orq::Vek::VekErrorInfo;

namespace {

// The account name, the password the popup is given as the current one, and the settings key
// written when a valid form is sent.
const QString KUser = QStringLiteral("alice@demo.quorvandel.example");
const QString KPassword = QStringLiteral("Secret1");
const QString KSavePasswordKey = QStringLiteral("login/savepassword");

// A popup whose "Forgot Password?" address the test chooses.
class PopupWithHelpUrl : public Popup
{
public:
    // A virtual call made by the base constructor would not reach the override below, so the
    // chosen address counts only for what the popup does after construction.
    PopupWithHelpUrl(const QUrl& url, const Orq::Utils::Credentials::UserCredentials& credentials)
        : Popup(credentials, Orq::Utils::Credentials::VEK, true, false, nullptr)
        , m_Url(url)
    {
    }

protected:
    QUrl passwordHelpUrl() const override { return m_Url; }

private:
    QUrl m_Url;
};

// Brackets every text of the popup's two translation contexts.
class BracketTranslator : public QTranslator
{
public:
    // A translator that loaded no file counts as empty, and Qt does not announce an empty one to
    // the application with a language change.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string means no translation here, so texts of other contexts keep their source
        // wording.
        if (qstrcmp(context, "passwordChange") != 0 && qstrcmp(context, "Dialogs::PasswordChangeNotification") != 0)
            return QString();
        return QString("[%1]").arg(QString::fromUtf8(sourceText));
    }
};

// Asks whether the widget would be visible if the popup were, so it also works for a popup that is
// not on screen yet.
bool shown(QWidget* popup, const char* name)
{
    return part<QWidget>(popup, name)->isVisibleTo(popup);
}

} // namespace

class TestPasswordPopup : public QObject
{
    Q_OBJECT

    // Brings a fresh popup to a state the way the user and the client do.
    static Popup* popupIn(int state, bool session = true, int expiryDays = -2, const QString& password = KPassword)
    {
        // The popup deletes itself when closed. A test that does not close it has to delete it, by
        // a scoped pointer or by hand.
        auto* popup = new Popup(
            userCredentials(KUser, password, expiryDays), Orq::Utils::Credentials::VEK, session, false, nullptr);
        if (state == Popup::Expiring) {
            popup->showPasswordExpiring();
        } else {
            popup->showPasswordExpired();
            // Relies on the order of the states: Sending is 2, and Succeeded, Failed and
            // NetworkError follow as 3 to 5. They pass through Sending because an answer without a
            // request is ignored.
            if (state >= Popup::Sending) {
                // The current password must equal the one the popup was made with and the new ones
                // must match, or the form stays in Expired. Sending it also writes the
                // remember-password setting.
                fill(popup, password, "Fresh2", "Fresh2");
                button(popup, QDialogButtonBox::Ok)->click();
            }
            if (state == Popup::Succeeded)
                popup->passwordChangeResult(true, VekErrorInfo());
            else if (state == Popup::Failed)
                popup->passwordChangeResult(false, VekErrorInfo{"Password was used before", 1204});
            else if (state == Popup::NetworkError)
                popup->pwdUpdateNetworkError();
        }
        // The popup does not have to be visible as soon as it is asked to show, so this waits up
        // to five seconds. A timeout only warns, and the test's own checks decide.
        if (!QTest::qWaitFor([popup] { return popup->isVisible(); }, 5000))
            qWarning("popup not shown");
        return popup;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Settings.isValid());
        Orq::Settings::setPath(Orq::Settings::ApplicationSettings, m_Settings.path());
    }

    // Runs before each data row as well, so a choice recorded by one row does not tick the check
    // box in the next.
    void init() { Orq::Settings(Orq::Settings::ApplicationSettings).remove(KSavePasswordKey); }

    void stateLayout_data()
    {
        // States are given as plain numbers, 0 for Expiring to 5 for NetworkError, as the row
        // names repeat.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("expiryDays");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("okText");
        QTest::addColumn<bool>("buttonsEnabled");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString update = "Update Password";
        const QString failed = "Password update failed";
        const QStringList cancel{"cancel"};
        QTest::newRow("0 expiring") << 0 << 5 << cancel << "Update Now" << true << update
                                    << "Your password expires in 5 day(s). Please update your password.";
        // Zero days has its own wording, "today", instead of "in 0 day(s)".
        QTest::newRow("0 expiring today") << 0 << 0 << cancel << "Update Now" << true << update
                                          << "Your password expires today. Please update your password.";
        QTest::newRow("1 expired") << 1 << -2
                                   << QStringList{"inputWidget", "rememberPwdcheckBox", "forgotPwdLink", "cancel"}
                                   << "Update" << true << update
                                   << "Your password expired 2 day(s) ago. Please update your password.";
        // The smallest int is not a count of days: it marks a password that must be changed before
        // logging in.
        QTest::newRow("1 must change") << 1 << int(INT_MIN)
                                       << QStringList{"inputWidget", "rememberPwdcheckBox", "forgotPwdLink", "cancel"}
                                       << "Update" << true << update
                                       << "You must change your password before logging in.";
        // While sending, both buttons stay visible but are disabled, and Ok keeps the text it had
        // in the form.
        QTest::newRow("2 sending") << 2 << -2 << cancel << "Update" << false << update
                                   << "Sending request, please wait...";
        QTest::newRow("3 succeeded") << 3 << -2 << QStringList() << "OK" << true << update
                                     << "The password has been changed successfully.";
        // The message joins the text and the code of the service's error, here 1204, with a line
        // break.
        QTest::newRow("4 failed") << 4 << -2 << QStringList() << "OK" << true << failed
                                  << "Password was used before\nError Code:1204";
        QTest::newRow("5 network error") << 5 << -2 << QStringList() << "OK" << true << failed
                                         << "Password update failed. Please check your network connection.";
    }

    void stateLayout()
    {
        QFETCH(int, state);
        QFETCH(int, expiryDays);
        QFETCH(QStringList, visible);
        QFETCH(bool, buttonsEnabled);
        QPointer<Popup> popup = popupIn(state, true, expiryDays);
        QCOMPARE(int(popup->state()), state);

        QStringList seen;
        // Collected in the order the expected lists are written in, with Cancel last, because
        // comparing string lists also compares their order.
        for (const char* name : {"inputWidget", "rememberPwdcheckBox", "forgotPwdLink"}) {
            if (shown(popup, name))
                seen << name;
        }
        QPushButton* ok = button(popup, QDialogButtonBox::Ok);
        QPushButton* cancel = button(popup, QDialogButtonBox::Cancel);
        if (cancel->isVisibleTo(popup))
            seen << "cancel";
        QCOMPARE(seen, visible);
        QVERIFY(ok->isVisibleTo(popup));
        QVERIFY(!shown(popup, "warningLabel"));

        QTEST(ok->text(), "okText");
        QCOMPARE(ok->accessibleName(), ok->text());
        QCOMPARE(cancel->text(), QString("Cancel"));
        QCOMPARE(ok->isEnabled(), buttonsEnabled);
        QCOMPARE(cancel->isEnabled(), buttonsEnabled);
        QTEST(popup->windowTitle(), "title");
        QCOMPARE(popup->windowIconText(), popup->windowTitle());
        QTEST(part<QLabel>(popup, "textLabel")->text(), "message");
        // The accessible description has to repeat the visible message, so both are held against
        // the same column.
        QTEST(popup->accessibleDescription(), "message");
        QVERIFY(popup->minimumWidth() >= 350);
        // The popup was never closed, so it has not deleted itself.
        delete popup;
    }

    void sessionDecidesModality_data()
    {
        QTest::addColumn<bool>("session");
        QTest::newRow("reminder in a session") << true;
        QTest::newRow("during sign-in") << false;
    }

    void sessionDecidesModality()
    {
        QFETCH(bool, session);
        // A popup on the stack works here because it is neither shown nor closed: with
        // delete-on-close set, closing it would try to delete a stack object.
        Popup popup(userCredentials(KUser, KPassword, 3), Orq::Utils::Credentials::VEK, session, false, nullptr);
        // A reminder in a session leaves the application usable, while a change during sign-in
        // blocks its other windows.
        QCOMPARE(popup.windowModality(), session ? Qt::NonModal : Qt::ApplicationModal);
        if (!session)
            QVERIFY(!(popup.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(popup.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(popup.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
        QVERIFY(popup.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(popup.helpContext().isEmpty());
    }

    void checks_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("verify");
        QTest::addColumn<bool>("byReturn");
        // The object name of the one field that gets marked. An empty name means the input is
        // valid, and checks() derives its other expectations from that.
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("warning");
        const QString check = "Check Password";
        // All three fields are empty, yet only the current password is marked: checking stops at
        // the first problem.
        QTest::newRow("current empty, new ones too") << KPassword << ""
                                                     << ""
                                                     << "" << false << "oldPassEdit" << check;
        // Empty input equals the empty stored password here and is still refused, so being empty
        // is checked apart from being equal.
        QTest::newRow("current empty against an empty stored password") << ""
                                                                        << ""
                                                                        << "Fresh2"
                                                                        << "Fresh2" << false << "oldPassEdit" << check;
        // "secret1" against the stored "Secret1": the comparison minds upper and lower case.
        QTest::newRow("current differs in case") << KPassword << "secret1"
                                                 << "Fresh2"
                                                 << "Fresh2" << false << "oldPassEdit" << check;
        // The new password is empty and also differs from its repetition. The empty field is
        // reported, so that check comes before the comparison.
        QTest::newRow("new empty before the mismatch") << KPassword << KPassword << ""
                                                       << "Fresh2" << false << "newPassEdit"
                                                       << "Cannot be Empty";
        // Return in the last field must run the same checks as a click on Ok, both for refused and
        // for valid input.
        QTest::newRow("new ones differ") << KPassword << KPassword << "Fresh2"
                                         << "Fresh3" << true << "newPassEdit2" << check;
        QTest::newRow("valid") << KPassword << KPassword << "Fresh2"
                               << "Fresh2" << false << ""
                               << "";
        QTest::newRow("valid by Return") << KPassword << KPassword << "Fresh2"
                                         << "Fresh2" << true << ""
                                         << "";
        // Three blanks are accepted, so the input is not trimmed before the check for empty
        // fields.
        QTest::newRow("blanks are a password") << KPassword << KPassword << "   "
                                               << "   " << false << ""
                                               << "";
    }

    void checks()
    {
        QFETCH(QString, stored);
        QFETCH(QString, current);
        QFETCH(QString, newPassword);
        QFETCH(QString, verify);
        QFETCH(bool, byReturn);
        QFETCH(QString, marked);
        QFETCH(QString, warning);
        // Stays in Expired, so nothing has been sent or recorded yet. The scoped pointer deletes
        // the popup, which these rows never close.
        QScopedPointer<Popup> popup(popupIn(Popup::Expired, true, -2, stored));
        PopupReports reports(popup.data());
        // Ticked in each row, so a recorded choice must read true and a refused form must leave
        // the setting absent.
        part<QCheckBox>(popup.data(), "rememberPwdcheckBox")->setChecked(true);
        fill(popup.data(), current, newPassword, verify);
        if (byReturn)
            QTest::keyClick(edit(popup.data(), "newPassEdit2"), Qt::Key_Return);
        else
            button(popup.data(), QDialogButtonBox::Ok)->click();

        const bool valid = marked.isEmpty();
        QCOMPARE(reports.take(),
            valid ? QStringList{QString("sendCredentials(%1,%2)").arg(current, verify)} : QStringList());
        QCOMPARE(int(popup->state()), valid ? int(Popup::Sending) : int(Popup::Expired));
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        // Checked apart from the value, because a missing key and a stored false both read as
        // false.
        QCOMPARE(settings.contains(KSavePasswordKey), valid);
        QCOMPARE(settings.value(KSavePasswordKey, false).toBool(), valid);

        QCOMPARE(shown(popup.data(), "warningLabel"), !valid);
        QCOMPARE(part<QLabel>(popup.data(), "warningLabel")->text().isEmpty(), valid);
        if (!valid)
            QCOMPARE(part<QLabel>(popup.data(), "warningLabel")->text(), warning);
        const QMap<QString, QString> labels{{"oldPassEdit", "Current Password"}, {"newPassEdit", "New Password"},
            {"newPassEdit2", "Verify New Password"}};
        // Goes through all three fields, so that a mark on a wrong or second field is noticed too.
        // A marked field adds the warning to its accessible name, as in "Current Password, Check
        // Password".
        for (auto field = labels.cbegin(); field != labels.cend(); ++field) {
            QLineEdit* lineEdit = edit(popup.data(), qPrintable(field.key()));
            const bool isMarked = field.key() == marked;
            QCOMPARE(lineEdit->styleSheet(), isMarked ? QString("QLineEdit {border: 2px solid red}") : QString());
            QCOMPARE(lineEdit->accessibleName(), isMarked ? field.value() + ", " + warning : field.value());
        }
    }

    void rememberPasswordShowsTheStoredChoice_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("checked");
        // An invalid variant stands for a setting that was never written, which shows as unticked.
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
    }

    void rememberPasswordShowsTheStoredChoice()
    {
        QFETCH(QVariant, stored);
        // The stored choice has to be in place before the popup is made and shown.
        if (stored.isValid())
            Orq::Settings(Orq::Settings::ApplicationSettings).setValue(KSavePasswordKey, stored);
        QScopedPointer<Popup> popup(popupIn(Popup::Expired));
        auto* box = part<QCheckBox>(popup.data(), "rememberPwdcheckBox");
        QVERIFY(box->isCheckable());
        QTEST(box->isChecked(), "checked");
    }

    // Each way out of the popup reports once; only closing ends the notice.
    void closing_data()
    {
        QTest::addColumn<bool>("session");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("reports");
        const QStringList dismissed{"expiryNotifyCancelled()"};
        const QStringList cancelled{"pwdUpdateFailedOrCancelled(0)"};
        const QStringList settings{"openSettings(0,1,4)"};
        QTest::newRow("session, expiring, Cancel") << true << 0 << "cancel" << dismissed;
        // Update Now opens the settings first and then ends the popup with the same report as
        // Cancel. The lists are compared in order, so the settings must come first.
        QTest::newRow("session, expiring, Update Now") << true << 0 << "ok" << settings + dismissed;
        QTest::newRow("sign-in, expiring, Update Now") << false << 0 << "ok" << settings + cancelled;
        QTest::newRow("session, expired, Cancel") << true << 1 << "cancel" << dismissed;
        QTest::newRow("sign-in, expired, Cancel") << false << 1 << "cancel" << cancelled;
        QTest::newRow("session, expired, title bar") << true << 1 << "title bar" << dismissed;
        QTest::newRow("session, sending, title bar") << true << 2 << "title bar" << dismissed;
        QTest::newRow("sign-in, sending, title bar") << false << 2 << "title bar" << cancelled;
        // A session needs no further word after a success: the new credentials were already handed
        // over when the answer came. During sign-in the popup reports the success when it closes,
        // by Ok or by the title bar.
        QTest::newRow("session, succeeded, OK") << true << 3 << "ok" << QStringList();
        QTest::newRow("sign-in, succeeded, OK") << false << 3 << "ok" << QStringList{"pwdUpdateSuccessful()"};
        QTest::newRow("sign-in, succeeded, title bar")
            << false << 3 << "title bar" << QStringList{"pwdUpdateSuccessful()"};
        // After a failure in a session the way out matters: the title bar dismisses the notice,
        // whereas Ok on a network error, two rows below, reports nothing and so leaves it in
        // place.
        QTest::newRow("session, failed, title bar") << true << 4 << "title bar" << dismissed;
        QTest::newRow("sign-in, failed, title bar") << false << 4 << "title bar" << cancelled;
        QTest::newRow("session, network error, OK") << true << 5 << "ok" << QStringList();
        QTest::newRow("sign-in, network error, OK") << false << 5 << "ok" << cancelled;
    }

    void closing()
    {
        QFETCH(bool, session);
        QFETCH(int, state);
        QFETCH(QString, how);
        QPointer<Popup> popup = popupIn(state, session);
        // States from Sending on have already recorded the setting on their way there, so the
        // later check compares with this value and does not expect the key to be absent.
        const bool rememberedBefore = Orq::Settings(Orq::Settings::ApplicationSettings).contains(KSavePasswordKey);
        // A tick that was never sent is what leaving must not record. The other states do not show
        // the check box.
        if (state == Popup::Expired)
            part<QCheckBox>(popup, "rememberPwdcheckBox")->setChecked(true);
        // Attached only now, so the signals of reaching the state, such as sendCredentials, stay
        // out of the list.
        PopupReports reports(popup);
        if (how == "ok")
            button(popup, QDialogButtonBox::Ok)->click();
        else if (how == "cancel")
            button(popup, QDialogButtonBox::Cancel)->click();
        else
            closeByTitleBar(popup);
        QTEST(reports.take(), "reports");
        QVERIFY(deleted(popup));
        // Leaving never records the check box.
        QCOMPARE(Orq::Settings(Orq::Settings::ApplicationSettings).contains(KSavePasswordKey), rememberedBefore);
    }

    void successHandsOnTheNewPassword()
    {
        Orq::Utils::Credentials::UserCredentials credentials = userCredentials(KUser, KPassword, -2);
        Orq::Utils::Credentials::CredentialsData entry = credentials.getCredentials(Orq::Utils::Credentials::VEK);
        // Extra fields and a second account's entry are filled in, so that a popup building new
        // credentials from just the name and password would be noticed.
        entry.setDmUrl("https://dm.demo.quorvandel.example");
        entry.setDisplayname("Alice");
        credentials.setCredentials(Orq::Utils::Credentials::VEK, entry);
        Orq::Utils::Credentials::CredentialsData sip;
        sip.setUsername("sip:alice");
        credentials.setCredentials(Orq::Utils::Credentials::SIP, sip);

        Popup popup(credentials, Orq::Utils::Credentials::VEK, true, false, nullptr);
        QList<Orq::Utils::Credentials::UserCredentials> saved;
        connect(&popup, &Popup::saveCredentials, this,
            [&saved](const Orq::Utils::Credentials::UserCredentials& credentials) { saved << credentials; });
        popup.showPasswordExpired();
        fill(&popup, KPassword, "Fresh2", "Fresh2");
        button(&popup, QDialogButtonBox::Ok)->click();
        // Nothing may be saved while the request is open, because the service can still refuse the
        // new password.
        QCOMPARE(saved.count(), 0);
        popup.passwordChangeResult(true, VekErrorInfo());

        QCOMPARE(saved.count(), 1);
        const Orq::Utils::Credentials::UserCredentials stored = saved.at(0);
        const Orq::Utils::Credentials::CredentialsData server = stored.getCredentials(Orq::Utils::Credentials::VEK);
        QCOMPARE(server.getUsername(), KUser);
        QCOMPARE(server.getPassword(), QString("Fresh2"));
        // The rest of the account's entry and the other accounts stay as they were.
        QCOMPARE(server.getDmUrl(), QString("https://dm.demo.quorvandel.example"));
        QCOMPARE(server.getDisplayname(), QString("Alice"));
        QCOMPARE(stored.getCredentials(Orq::Utils::Credentials::SIP), sip);
        // The popup itself holds the new credentials too, not just the receiver of the signal.
        QCOMPARE(popup.credentials(), stored);
    }

    void failureOffersAnotherTry()
    {
        QScopedPointer<Popup> popup(popupIn(Popup::Failed));
        button(popup.data(), QDialogButtonBox::Ok)->click();
        // Ok after a refusal leads back to the form in the same popup, with the fields emptied and
        // the expiry message in place of the error.
        QCOMPARE(popup->state(), Popup::Expired);
        QVERIFY(popup->isVisible());
        for (const char* name : {"oldPassEdit", "newPassEdit", "newPassEdit2"})
            QVERIFY(edit(popup.data(), name)->text().isEmpty());
        QCOMPARE(part<QLabel>(popup.data(), "textLabel")->text(),
            QString("Your password expired 2 day(s) ago. Please update your password."));

        PopupReports reports(popup.data());
        // The refusal left the old password valid, so the form still expects it as the current
        // one.
        fill(popup.data(), KPassword, "Fresh3", "Fresh3");
        button(popup.data(), QDialogButtonBox::Ok)->click();
        QCOMPARE(reports.take(), QStringList{"sendCredentials(Secret1,Fresh3)"});
    }

    // An answer can only belong to the popup's own request: anything else changes nothing.
    void answerWithoutRequestIsIgnored_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("answer");
        QTest::newRow("success while typing") << 1 << "success";
        QTest::newRow("refusal while typing") << 1 << "refusal";
        QTest::newRow("network error while typing") << 1 << "network";
        QTest::newRow("success on the reminder") << 0 << "success";
        // The first success used up the request, so a repeated answer must not save the
        // credentials again.
        QTest::newRow("second success") << 3 << "success";
    }

    void answerWithoutRequestIsIgnored()
    {
        QFETCH(int, state);
        QFETCH(QString, answer);
        QScopedPointer<Popup> popup(popupIn(state));
        // The incomplete input is there to catch an answer that is taken for one to a sent form.
        // The fields can be filled by name even in states that do not show them.
        fill(popup.data(), "typed", "half", "");
        const QString message = part<QLabel>(popup.data(), "textLabel")->text();
        // A copy, taken before the answer, so the later comparison shows a change made inside the
        // popup.
        const auto credentials = popup->credentials();
        PopupReports reports(popup.data());
        if (answer == "network")
            popup->pwdUpdateNetworkError();
        else
            popup->passwordChangeResult(answer == "success", VekErrorInfo{"Refused", 7});
        QCOMPARE(reports.take(), QStringList());
        QCOMPARE(int(popup->state()), state);
        QCOMPARE(part<QLabel>(popup.data(), "textLabel")->text(), message);
        QCOMPARE(popup->credentials(), credentials);
    }

    void forgotPasswordLink_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("text");
        // Without an address the link is hidden, and its text is not checked.
        QTest::newRow("no address") << QUrl() << "";
        QTest::newRow("address") << QUrl("https://id.quorvandel.example/forgot-password?lang=de")
                                 << "<a href=\"https://id.quorvandel.example/forgot-password?lang=de\">Forgot "
                                    "Password?</a>";
        // A bare quotation mark would end the href value and let the rest be read as markup. The
        // popup has to write it as %22, and the angle brackets as %3C and %3E.
        QTest::newRow("markup in the address stays inside the attribute")
            << QUrl("https://id.quorvandel.example/forgot?lang=\"><b>x</b>")
            << "<a href=\"https://id.quorvandel.example/forgot?lang=%22%3E%3Cb%3Ex%3C/b%3E\">Forgot Password?</a>";
    }

    void forgotPasswordLink()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, text);
        PopupWithHelpUrl popup(url, userCredentials(KUser, KPassword, -1));
        popup.showPasswordExpired();
        auto* link = part<QLabel>(&popup, "forgotPwdLink");
        QCOMPARE(link->isVisibleTo(&popup), !text.isEmpty());
        if (text.isEmpty())
            return;
        QCOMPARE(link->text(), text);
        // The anchor is a link only as rich text, and the label opens it by itself, so no signal
        // has to be handled.
        QCOMPARE(link->textFormat(), Qt::RichText);
        QVERIFY(link->openExternalLinks());
        QCOMPARE(link->textInteractionFlags(),
            Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard | Qt::TextSelectableByMouse);
    }

    void languageChange()
    {
        QScopedPointer<Popup> popup(popupIn(Popup::Expired));
        // Input is typed in first to show that a change of language empties the fields but leaves
        // the popup in its state.
        fill(popup.data(), KPassword, "Fresh2", "Fre");
        BracketTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The widgets get the language change as a posted event, so it has to be delivered before
        // their texts are read.
        QCoreApplication::sendPostedEvents();

        QCOMPARE(part<QLabel>(popup.data(), "oldPassLabel")->text(), QString("[Current Password]"));
        QCOMPARE(button(popup.data(), QDialogButtonBox::Ok)->text(), QString("[Update]"));
        QCOMPARE(popup->windowTitle(), QString("[Update Password]"));
        QCOMPARE(edit(popup.data(), "newPassEdit")->accessibleName(), QString("[New Password]"));
        QVERIFY(edit(popup.data(), "newPassEdit")->text().isEmpty());
        QCOMPARE(popup->state(), Popup::Expired);

        // The warnings keep the language of the popup's making.
        fill(popup.data(), "wrong", "Fresh2", "Fresh2");
        // "wrong" is not the stored password, so the click raises a warning, which must come
        // without brackets although the translator is still installed.
        button(popup.data(), QDialogButtonBox::Ok)->click();
        QCOMPARE(part<QLabel>(popup.data(), "warningLabel")->text(), QString("Check Password"));

        // Removing the translator is a change of language as well, and the labels must return to
        // their source texts.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(part<QLabel>(popup.data(), "oldPassLabel")->text(), QString("Current Password"));
    }

private:
    // Lives as long as the test object, so the settings folder stays there for the whole run and
    // is deleted afterwards.
    QTemporaryDir m_Settings;
};

SOFTPHONE_TEST_MAIN_GUI(TestPasswordPopup)
#include "tst_passwordpopup.moc"
