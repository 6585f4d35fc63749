/*
 * Finds the share with a given id among the communication sessions, and recognises texts that
 * carry share markup.
 */
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Webcollab/ApplicationIcons.h>
#include <Orq/Webcollab/WebcollabControllerNew.h>
#include <Orq/Webcollab/WebcollabNew.h>

namespace Orq {
namespace Webcollab {

WebcollabControllerNew::WebcollabControllerNew(Controllers::CommsSessionController* sessions, QObject* parent)
    : QObject(parent)
    , m_Sessions(sessions)
    , m_ApplicationIcons(new ApplicationIcons(this))
{
}

bool WebcollabControllerNew::containsShareTags(const QString& text)
{
    // The opening tag is matched without its closing bracket, so that it may carry attributes, as
    // in "<webcollab id='1'>".
    return text.contains(QLatin1String("<webcollab"), Qt::CaseInsensitive)
        && text.contains(QLatin1String("</webcollab>"), Qt::CaseInsensitive);
}

WebcollabNew* WebcollabControllerNew::getWebcollab(const QString& shareId) const
{
    // An empty id names no share, so it ends the search before it starts.
    if (!m_Sessions || shareId.isEmpty())
        return nullptr;
    const auto sessions = m_Sessions->sessions();
    for (Controllers::CommunicationSession* session : sessions) {
        // The cast gives null for a session with no collaboration object or one of another type,
        // and the loop moves on.
        auto* share = session ? qobject_cast<WebcollabNew*>(session->getWebCollab()) : nullptr;
        if (share && share->getShareId() == shareId)
            return share;
    }
    return nullptr;
}

} // namespace Webcollab
} // namespace Orq
