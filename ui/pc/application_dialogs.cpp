/*
 * Puts questions, warnings and notices to the user and turns the answers into actions, such as
 * handing credentials to a caller's slot, opening the download page, emitting a disclaimer signal,
 * signing out or quitting. Where the answer decides the next step, a synch_ call is used and its
 * result is read right after it; notices with nothing to decide use the asynch_ calls. The message
 * boxes are passed the window's always-on-top state.
 */
#include "application.h"

#include "Dialogs/message_window.h"
#include "Dialogs/simple_credentials_dialog.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Shell/link_opener.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>

#include <QAction>
#include <QSystemTrayIcon>
#include <QUrl>

// The callback is a slot in the form the SLOT() macro makes: a code digit, then the signature. It
// is used whole for the connection and cut down to the bare name for the direct call.
void Application::onRequestProxyCredentials(
    bool error, QString username, QString password, bool isSecured, QObject* caller, QString callback)
{
    APP_ASSERT(caller);
    // Holds callback by reference, so it may only run before this method returns.
    const auto answerEmpty = [caller, &callback] {
        // Drops the leading digit and the argument list: "1onAnswer(QString,QString)" becomes
        // "onAnswer", since invokeMethod() takes a name without a signature.
        const QString slot = callback.mid(1).section(QLatin1Char('('), 0, 0);
        // Queued, so the two empty strings arrive from the caller's event loop and not in the
        // middle of its own request.
        QMetaObject::invokeMethod(caller, slot.toLatin1().constData(), Qt::QueuedConnection, Q_ARG(QString, QString()),
            Q_ARG(QString, QString()));
    };
    if (error) {
        answerEmpty();
        return;
    }
    const QString protocol = isSecured ? QStringLiteral("HTTPS") : QStringLiteral("HTTP");
    auto* dialog = new Dialogs::SimpleCredentialsDialog(tr("%1 Connectivity", "%1 is HTTP or HTTPS").arg(protocol),
        tr("Secured %1 proxy was detected during %1 connectivity test. Ask system administrator for valid "
           "credentials in order to access the network. If credentials are not provided, some of the "
           "application's features may be unavailable.",
            "%1 is HTTP or HTTPS")
            .arg(protocol),
        username, password, false);
    // The slot is known only as text at run time, hence the string-based connect. It returns false
    // when the caller has no such slot or the arguments do not fit.
    if (!QObject::connect(dialog, SIGNAL(credentialsProvided(const QString&, const QString&)), caller,
            callback.toLatin1().constData())) {
        APP_LOG(4) << "QObject::connect(dialog, SIGNAL(credentialsProvided(const QString &, const QString &)), "
                      "caller, callback) failed";
        // Nobody would hear what the user types: the platform gets its answer without asking.
        delete dialog;
        answerEmpty();
        return;
    }
    dialog->show();
}

// Blocks on up to two message boxes. Declining an optional update leaves the program running,
// declining a mandatory one quits it, and accepting either leads through the download page to
// quitting.
void Application::newVersionFound(bool mandatory, QUrl url)
{
    const bool onTop = isWindowAlwaysOnTop();
    // Zero is QDialogButtonBox::NoButton, so an answer that was never filled in counts as a
    // refusal in both branches.
    int answer = 0;
    if (mandatory) {
        Dialogs::MessageWindow::synch_question(tr("New Mandatory Version Available"),
            tr("New mandatory version available. You have to update in order to continue using the application."),
            false, onTop, QDialogButtonBox::Yes | QDialogButtonBox::Close, &answer);
        if (answer != QDialogButtonBox::Yes) {
            // quit() only tells the event loop to end and then comes back, so without the return
            // the download would still be opened.
            QCoreApplication::quit();
            return;
        }
    } else {
        Dialogs::MessageWindow::synch_question(tr("New Version Available"),
            tr("New version available, would you like to upgrade now?"), false, onTop,
            QDialogButtonBox::Yes | QDialogButtonBox::No, &answer);
        if (answer != QDialogButtonBox::Yes)
            return;
    }
    Dialogs::MessageWindow::synch_information(tr("New Version"),
        tr("A new version is available and must be installed to proceed. Select OK to shut down %1 and download the "
           "new version. After the download is complete, please install the new version.")
            .arg(QCoreApplication::applicationName()),
        onTop, QDialogButtonBox::Ok);
    // The user may still fetch the new version by hand before the program goes.
    const char* const text = "Failed to launch default web browser with the following address: %1";
    // The address is left out of the error text: with %1 replaced by nothing, the blank at the end
    // is trimmed and the sentence ends at its colon.
    Utils::LinkOpener::open(url,
        tr("Error Downloading New Version",
            "ERROR TITLE for Failed to launch default web browser with the following address: %1"),
        tr(text, "ERROR DESCRIPTION Failed to launch default web browser with the following address: %1")
            .arg(QString())
            .trimmed(),
        true);
    QCoreApplication::quit();
}

// The policy decides what a refusal leads to. With "disabled" no Cancel button is offered, with
// "exit" a refusal quits the program, and any value but "exit" lets a refusal end in
// disclaimerRejected().
void Application::onShowDisclaimerDialog()
{
    const Orq::Configuration::Config* config = getConfig();
    if (!config)
        APP_LOG(2) << "Config is NULL";
    // Without a configuration the policy is empty: Cancel is offered, no page is opened on
    // refusal, and disclaimerRejected() is emitted.
    const QString policy
        = config ? config->value(Orq::Configuration::ConfigId::EmergencyDisclaimerPolicy).toString() : QString();
    const QDialogButtonBox::StandardButtons buttons
        = policy == QLatin1String("disabled") ? QDialogButtonBox::Ok : QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    int answer = 0;
    Dialogs::MessageWindow::synch_question(tr("E911 Disclosure"),
        tr("WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a "
           "location other than the registered physical location may route 911 calls to an incorrect 911 dispatch "
           "center, potentially delaying or preventing emergency services. It is recommended that you maintain "
           "alternative access to 911 services."),
        true, isWindowAlwaysOnTop(), buttons, &answer);
    // Only OK accepts. Any other result, including an answer still at 0, is handled as a refusal
    // below.
    if (answer == QDialogButtonBox::Ok) {
        emit disclaimerAccepted();
        return;
    }
    // The page is opened before the policy is looked at, so it is also requested when the program
    // quits right after.
    if (config)
        Utils::LinkOpener::open(QUrl(config->value(Orq::Configuration::ConfigId::EmergencyDisclaimerUrl).toString()));
    if (policy == QLatin1String("exit")) {
        QCoreApplication::quit();
        return;
    }
    emit disclaimerRejected();
}

void Application::onKeyGenerationError(Orq::Utils::KeyStorage::KeyType kind)
{
    QString text;
    switch (kind) {
    case Orq::Utils::KeyStorage::ExtensionConfiguration:
        text = tr("Extension configuration data lost, please go to Options to re-configure.",
            "ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.");
        break;
    case Orq::Utils::KeyStorage::ChatHistory:
        text = tr("Chat history lost, due to \"key storage\" corruption.",
            "ERROR DESCRIPTION Chat history lost, due to \"key storage\" corruption.");
        break;
    case Orq::Utils::KeyStorage::SavedOptions:
        text = tr(
            "Saved options lost, please re-configure.", "ERROR DESCRIPTION Saved options lost, please re-configure.");
        break;
    // Other kinds have no text here and are passed over without a message or a log line.
    default:
        return;
    }
    Dialogs::MessageWindow::asynch_warning(
        QCoreApplication::applicationName(), text, isWindowAlwaysOnTop(), QDialogButtonBox::Ok);
}

void Application::handleSceneGraphError()
{
    // Read once before the box blocks, so that the action triggered afterwards matches the text
    // the user saw, even if the session ends while the box is open.
    const bool signedIn = !m_CurrentSession.isNull();
    const QString text = signedIn
        ? tr("The client was unable to display any content. The client will logout. Please sign in again "
             "and if the problem persists contact your system administrator.")
        : tr("The client was unable to display any content. The client will exit. Restart the client and if "
             "the problem persists contact your system administrator.");
    const int code = Dialogs::MessageWindow::synch_critical(
        tr("Unable to Show Content"), text, isWindowAlwaysOnTop(), QDialogButtonBox::Ok);
    // This is compared with a dialog result, not with a button. If the box ends in any way but
    // acceptance, neither sign-out nor quit is triggered.
    if (code != QDialog::Accepted)
        return;
    // Triggering the menu action runs what is connected to it, just as choosing it in the menu
    // would. A null action is skipped, and then nothing follows the message.
    if (QAction* next = action(signedIn ? Providers::ActionSignOut : Providers::ActionQuit))
        next->activate(QAction::Trigger);
}

void Application::showNoTrayNotice()
{
    // The flag is set only once the tray is found missing, so a call made while a tray is there
    // does not use up the single notice.
    if (m_NoTrayNoticeShown || QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_NoTrayNoticeShown = true;
    APP_LOG(2) << "No notification area: the user is told how to bring the window back";
    const QString name = QCoreApplication::applicationName();
    Dialogs::MessageWindow::asynch_information(tr("No Notification Area"),
        tr("This desktop has no notification area, so %1 shows no icon there. It keeps running without a window: "
           "start %1 again to bring its window back.")
            .arg(name),
        isWindowAlwaysOnTop(), 0, QDialogButtonBox::Ok);
}
