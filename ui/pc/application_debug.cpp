/*
 * Opens two diagnostic windows on the current session: one over its XMPP client, one over its
 * sub-session model. Both are created on first use, kept in members and reused by later calls.
 * Without a session, or without an XMPP session for the console, the call only writes a log line.
 */
#include "Utils/Base/app_logging.h"
#include "application.h"
#include "libqml/components/Xmpp/xmpp_debug_console.h"
#include "libqml/components/session_debug_window.h"

#include <Orq/Client.h>
#include <Orq/Sessions/SubSession.h>

void Application::showXmppDebugConsole()
{
    Orq::Sessions::XmppSession* xmpp = m_CurrentSession ? m_CurrentSession->xmppSession() : nullptr;
    if (!xmpp) {
        APP_LOG(4) << "No XMPP available.";
        return;
    }
    QXmppClient* client = xmpp->xmppClient();
    // Each session has its own client: a console of an earlier one would show and inject nothing.
    if (m_XmppDebugConsole && m_XmppDebugConsole->client() != client)
        delete m_XmppDebugConsole.data();
    // Also taken right after the delete above, which relies on the member turning null once its
    // object is gone.
    if (!m_XmppDebugConsole) {
        m_XmppDebugConsole = new QML::XmppDebugConsole(client, nullptr);
        CHECKED_CONNECT(
            m_Client, &Orq::Client::startingLogout, m_XmppDebugConsole.data(), &QML::XmppDebugConsole::closeOnSignOut);
    }
    m_XmppDebugConsole->show();
    m_XmppDebugConsole->raise();
    m_XmppDebugConsole->requestActivate();
}

void Application::showSessionDebugWindow()
{
    if (!m_CurrentSession) {
        APP_LOG(4) << "Session not set!";
        return;
    }
    if (!m_SessionDebugWindow) {
        m_SessionDebugWindow = new QML::SessionDebugWindow(nullptr);
        APP_ASSERT(m_SessionDebugWindow->loadQML(QString::fromLatin1(QML::SessionDebugWindow::KQmlUrl), true));
    }
    // The window is kept between calls, so the model is set each time: the session may not be the
    // one it was last shown for.
    m_SessionDebugWindow->setModel(m_CurrentSession->subSessionModel());
    m_SessionDebugWindow->show();
    m_SessionDebugWindow->raise();
    m_SessionDebugWindow->requestActivate();
}
