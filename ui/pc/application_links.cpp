/*
 * Registers the zorv URL scheme with the system and acts on links that arrive. A link comes either
 * from a click, which counts only while My Room is ready, or in a message handed over by another
 * start of the program. Both ways end in handleUrl(), which keeps one handler at a time, so an
 * accepted link replaces the one before it. A handed-over message can also just ask for a window
 * to be brought up.
 */
#include "application.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Shell/zorv_link.h"
#include "Utils/Shell/zorv_url_handler.h"
#include "libqml/components/loginwindow.h"
#include "libqml/window/main_window.h"

#include <Orq/MyRoom/Controller.h>
#include <Os/Registry.h>
#include <Os/SchemeHandler.h>

#include <QDir>
#include <QFileInfo>

// URL scheme

void Application::registerUrlHandlers(bool doRegister)
{
    if (doRegister)
        registerHandler(QStringLiteral("ZORV"), QStringLiteral("zorv"));
    else
        unregisterHandler(QStringLiteral("zorv"));
}

QString Application::urlSchemeDesktopEntry(const QString& scheme)
{
    return Os::SchemeHandler::desktopEntry(scheme);
}

void Application::registerHandler(const QString& displayName, const QString& scheme)
{
    // Keys under the current user's classes can be written without administrator rights.
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\CLASSES\\") + scheme;
    const QString program = QCoreApplication::applicationFilePath();
    const QString defaultValue = QStringLiteral("Default");
    // The empty "URL Protocol" value matters by its presence: it marks the key as a URL scheme for
    // Windows. In the command, arg() replaces only %1 with the program path; %l is no marker of
    // its own and stays for the shell to fill with the link.
    Os::Registry::setValues({{key, defaultValue, QStringLiteral("URL:") + displayName + QStringLiteral(" Protocol")},
        {key, QStringLiteral("URL Protocol"), QString()},
        {key + QStringLiteral("\\DefaultIcon"), defaultValue, QFileInfo(program).fileName() + QStringLiteral(",1")},
        {key + QStringLiteral("\\shell\\open\\command"), defaultValue,
            QDir::toNativeSeparators(QStringLiteral("\"%1\" --%l").arg(program))}});

    // The desktop hands a clicked link to the program as "--zorv:...", like the registry entry;
    // a running program gets it through the single-instance hand-over.
    if (!Os::SchemeHandler::install(scheme, displayName, program))
        APP_LOG(3) << "Could not write the desktop entry " << urlSchemeDesktopEntry(scheme);
    APP_LOG(2) << "Register: " << scheme << " for protocol: " << displayName;
}

// Removes one by one the four values that registerHandler() writes, so a value added there has to
// be added here too.
void Application::unregisterHandler(const QString& scheme)
{
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\CLASSES\\") + scheme;
    const QString defaultValue = QStringLiteral("Default");
    Os::Registry::remove(key, defaultValue);
    Os::Registry::remove(key, QStringLiteral("URL Protocol"));
    Os::Registry::remove(key + QStringLiteral("\\DefaultIcon"), defaultValue);
    Os::Registry::remove(key + QStringLiteral("\\shell\\open\\command"), defaultValue);
    if (!Os::SchemeHandler::uninstall(scheme))
        APP_LOG(3) << "Could not remove the desktop entry " << urlSchemeDesktopEntry(scheme);
    APP_LOG(2) << "Unregister: " << scheme;
}

// A link clicked without a session, without a controller or before the room is ready is dropped,
// not kept for later.
void Application::cbZorvLinkClicked(QString link)
{
    Orq::MyRoom::Controller* room = m_CurrentSession ? m_CurrentSession->myroomController() : nullptr;
    if (!room || !room->isReady()) {
        APP_LOG(2) << "Link ignored: My Room is not ready";
        return;
    }
    handleUrl(link);
}

// Takes the payload of one link. The session may be null here, because the hand-over path, unlike
// the click path, does not ask for one first.
void Application::handleUrl(const QString& payload)
{
    // A link that can come to nothing must not end the wait or the question of the one before it.
    if (Utils::parseZorvLink(payload).isRefused()) {
        APP_LOG(3) << "Link refused: a value is not of its kind or the link is too long";
        return;
    }
    auto* handler = new Utils::ZorvUrlHandler(payload);
    // Ends whatever the earlier link was still waiting for; on the first link the pointer is null
    // and the delete does nothing.
    delete m_UrlHandler;
    m_UrlHandler = handler;
    m_UrlHandler->initialize(m_CurrentSession);
}

// Single instance

QStringList Application::urlPayloadsOfMessage(const QString& message)
{
    return Utils::zorvPayloadsOfHandOver(message);
}

// A message that begins with "activate!", in upper or lower case, only brings up a window, and the
// rest of it is not read. Any other message is searched for link payloads.
void Application::onMessageReceived(QString message)
{
    if (message.isEmpty())
        return;
    if (message.toLower().startsWith(QLatin1String("activate!"))) {
        // A visible login window comes before the main window; with neither at hand, the session's
        // login window is shown.
        if (m_LoginWindow && m_LoginWindow->isVisible())
            m_LoginWindow->showAndActivate();
        else if (m_MainWindow)
            m_MainWindow->showAndActivate();
        else
            showLoginWindowOfSession();
        return;
    }
    const QStringList payloads = urlPayloadsOfMessage(message);
    // Checked before any link is handled, so a message over the limit is refused as a whole and
    // not cut down to its last link.
    if (payloads.size() > Utils::ZorvLinkLimits::MaxLinksPerHandOver) {
        APP_LOG(3) << "Hand-over refused: more than " << Utils::ZorvLinkLimits::MaxLinksPerHandOver << " links";
        return;
    }
    // Each link replaces the one before it, so only the last can come to anything.
    if (!payloads.isEmpty())
        handleUrl(payloads.constLast());
}
