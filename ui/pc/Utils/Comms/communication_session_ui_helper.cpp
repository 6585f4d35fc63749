/*
 * Builds the texts that name a communication session: titles for calls, chats and rooms, the other
 * party of a call, participant lists and call states. It also hands a video item's renderer to a
 * call. Titles run from formCommunicationTitle through communicationTitle, which picks a source by
 * session kind and leans on participantNames, personName and joinNames. Call names run through
 * callPartyName, which asks withheldCallerName first and foreignCallerHost last. Contacts come
 * from the session manager on every request, so no name is cached here. An empty string means that
 * no name was found, and CommunicationSessionUiData then falls back to the contact or the address.
 */
#include "Utils/Comms/communication_session_ui_helper.h"

#include <Orq/Controllers/CommsSessionController.h>

#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "libqml/items/video_item.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/ExecutiveHandler.h>
#include <Orq/MediaEngine/IVideoRenderer.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QQuickItem>

#include <algorithm>

using Orq::Controllers::CommunicationSession;

namespace Utils {

// Either pointer may be null. Without a session manager the contact lookups give empty texts, and
// without the enabler titles are simply not compared with feature codes.
CommunicationSessionUiHelper::CommunicationSessionUiHelper(
    Orq::Sessions::SessionManagerBase* session, Orq::Actions::CallServicesEnabler* callServicesEnabler, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_CallServicesEnabler(callServicesEnabler)
{
}

Orq::Sessions::SessionManagerBase* CommunicationSessionUiHelper::getSession() const
{
    return m_Session;
}

Orq::Actions::CallServicesEnabler* CommunicationSessionUiHelper::getCallServicesEnabler() const
{
    return m_CallServicesEnabler;
}

// Takes a plain number, so any value outside the listed ones, such as 0, 4 or 6, reads as
// "Disconnected".
QString CommunicationSessionUiHelper::getCallStateText(int callState) const
{
    // The platform's state numbers: its variants of one state read alike.
    switch (callState) {
    case 1:
    case 11:
        return tr("Calling");
    case 2:
    case 12:
        return tr("Incoming Call");
    case 3:
    case 5:
        return tr("Call Active");
    case 7:
    case 8:
    case 9:
    case 10:
        return tr("On Hold");
    default:
        return tr("Disconnected");
    }
}

QString CommunicationSessionUiHelper::getFormCommunicationTitle(QObject* commsSession) const
{
    // The cast gives null for a null object or one of another type, and communicationTitle turns
    // null into an empty title.
    return formCommunicationTitle(qobject_cast<CommunicationSession*>(commsSession));
}

// The text is cleaned once, after the title is complete, so communicationTitle can compare raw
// values with the feature codes.
QString CommunicationSessionUiHelper::formCommunicationTitle(CommunicationSession* session) const
{
    // Names, addresses and subjects in it come from other people.
    return Utils::displayablePeerText(communicationTitle(session));
}

// Picks the raw title. Groups and broadcasts return from inside the first block. Everything else
// tries the executive call's remote name, then the contact, then the address, each only while the
// title is still empty.
QString CommunicationSessionUiHelper::communicationTitle(CommunicationSession* session) const
{
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_Session ? m_Session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    // A session whose state is 0 has no title yet, even if its contact or chat is already set.
    if (!contacts || !session || session->getState() == 0)
        return QString();

    Orq::Controllers::ChatInterface* chat = session->getChat();
    Orq::Contacts::IContact* contact = session->getContact();
    QString title;

    if (session->isGroup() || (chat && chat->isBroadcast())) {
        if (session->isMyRoomSession()) {
            // Id 0 is the user's own contact, so this is the user's own room. Returning here also
            // keeps the owner suffix further down from being added a second time.
            if (contact && contact->getId() == 0)
                return tr("My Room") + QLatin1Char(' ') + tr("(Owner)");
            if (contact)
                return tr("Room - %1").arg(contact->displayName());
            if (!chat)
                return QString();
            // The room's JID stands in when the room has no name, and with neither the title stays
            // empty rather than becoming "Room - ".
            const QString room = chat->roomName().isEmpty() ? chat->roomJid() : chat->roomName();
            return room.isEmpty() ? QString() : tr("Room - %1").arg(room);
        }
        if (chat) {
            switch (chat->getChatType()) {
            case Orq::Controllers::ChatType::AdHoc: {
                const QString names = participantNames(session);
                title = names.isEmpty() ? tr("Chat") : tr("Chat (%1)").arg(names);
                break;
            }
            case Orq::Controllers::ChatType::Broadcast: {
                const QString names = participantNames(session);
                title = names.isEmpty() ? tr("Broadcast") : tr("Broadcast (%1)").arg(names);
                break;
            }
            case Orq::Controllers::ChatType::GroupBroadcast:
                title = contact ? tr("Broadcast (%1)").arg(contact->displayName()) : tr("Broadcast");
                break;
            case Orq::Controllers::ChatType::Room:
                // A room goes by the name the rooms list shows; the subject, which any member may
                // change, is the topic of the day, not the room.
                title = chat->roomName().isEmpty() ? chat->subject() : chat->roomName();
                break;
            default:
                // Any member may set the subject.
                title = chat->subject();
                break;
            }
        } else if (session->isConference()) {
            // Without a chat, participantNames lists only the people who are in the call.
            title = participantNames(session);
        }
        // Catches a room or chat without a subject, a conference with nobody else in it, and a
        // group that has neither chat nor conference.
        if (title.isEmpty())
            title = tr("Group");
        // Added after the fallback, so the owner of an unnamed room sees "Group (Owner)".
        if (chat && chat->isRoomOwner())
            title += QLatin1Char(' ') + tr("(Owner)");
        return title;
    }

    const Orq::MediaEngine::CallBasePtr call = session->getCall();
    // The contact is tried only if this leaves the title empty, so an incoming executive call
    // shows what its remote address says about the caller.
    if (call && call->isExecutiveCall() && call->isIncoming())
        title = remoteName(call);
    if (title.isEmpty() && contact)
        title = session->getHasAssociatedFirstCall() ? tr("Transfer Call: %1").arg(contact->displayName())
                                                     : contact->name();
    // A number that belongs to nobody (a feature code among them) names the other party itself.
    if (title.isEmpty() && !contact)
        title = session->address();
    // A call to a feature code is named by what the code does.
    if (!title.isEmpty() && m_CallServicesEnabler) {
        // The whole title must equal the code. The check for an empty title above keeps a code
        // that is empty from matching an unnamed session.
        if (title == m_CallServicesEnabler->getRetrieveCallParkCode())
            title = tr("Retrieve Parked Call");
        else if (title == m_CallServicesEnabler->getCallPullCode())
            title = tr("Pull Call");
    }
    return title;
}

// Gives the names of everyone but the user, sorted and joined. The session must not be null;
// communicationTitle has ruled that out before it calls.
QString CommunicationSessionUiHelper::participantNames(CommunicationSession* session) const
{
    Orq::Controllers::ChatInterface* chat = session->getChat();
    // A conference call without a chat goes by the people in the call.
    Orq::Models::CommsSessionParticipants* participants = chat ? chat->getParticipants() : session->getParticipants();
    if (!participants)
        return QString();
    QStringList names;
    for (Orq::Data::CommsSessionParticipant* participant : participants->getParticipants()) {
        // Chat members count whether or not they are in a call. Without a chat, someone who is
        // listed but not in the call is left out, as is the user.
        if ((!chat && !participant->isInCall()) || isOwnParticipant(participant))
            continue;
        names << personName(participant->getContact(), participant->name());
    }
    return joinNames(names);
}

// Recognises the user either by contact id 0 or, when the participant has no such contact, by
// comparing addresses without regard to case.
bool CommunicationSessionUiHelper::isOwnParticipant(const Orq::Data::CommsSessionParticipant* participant) const
{
    const Orq::Contacts::IContact* contact = participant->getContact();
    if (contact && contact->getId() == 0)
        return true;
    if (!m_Session)
        return false;
    const QString address = participant->address();
    // An empty address of the user's own must not match, or a participant without an address would
    // be taken for the user and dropped from the names.
    const auto isMine = [&address](const QString& mine) {
        return !mine.isEmpty() && address.compare(mine, Qt::CaseInsensitive) == 0;
    };
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = m_Session->contactsManager();
    const Orq::Contacts::IContact* own = contacts ? contacts->getContact(0) : nullptr;
    // Two addresses are tried because the account's user name may lack the host part that the
    // participant's address carries.
    return isMine(m_Session->userName()) || (own && isMine(own->imAddress()));
}

QString CommunicationSessionUiHelper::personName(const Orq::Contacts::IContact* contact, const QString& displayName)
{
    // Someone the user knows only by an address goes by the name they chose, before the address.
    if (contact && contact->hasName())
        return contact->name();
    if (contact && !contact->alternateName().isEmpty())
        return contact->alternateName();
    return displayName;
}

// The list is taken by value, so sorting leaves the caller's copy alone. Sorting makes the text
// independent of arrival order; it goes by character code, so capitals come first: "alice" and
// "Bob" give "Bob, alice".
QString CommunicationSessionUiHelper::joinNames(QStringList names) const
{
    if (names.isEmpty())
        return QString();
    std::sort(names.begin(), names.end());
    return names.join(tr(", "));
}

QString CommunicationSessionUiHelper::formParticipantList(const QStringList& participantJids) const
{
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_Session ? m_Session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    if (!contacts)
        return QString();
    QStringList names;
    for (const QString& jid : participantJids) {
        // The user, under id 0, is left out here just as in participantNames, and so is a JID that
        // yields no contact.
        Orq::Contacts::IContact* contact = contacts->getCreateContact(jid, true, false);
        if (!contact || contact->getId() == 0)
            continue;
        // Someone who is no contact is named by the address.
        if (contact->isTemporary() && contact->imAddress().isEmpty()) {
            // The info is copied, changed and set back as a whole, so the contact's other details
            // stay. An address that is already there is not overwritten.
            Orq::Contacts::ContactInfo info = contact->info();
            info.imAddress = jid;
            contact->setInfo(info);
        }
        names << personName(contact, contact->displayName());
    }
    return Utils::displayablePeerText(joinNames(names));
}

QString CommunicationSessionUiHelper::getDisplayNameFromJid(const QString& jid) const
{
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_Session ? m_Session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    Orq::Contacts::IContact* contact = contacts && !jid.isEmpty() ? contacts->getContactByJid(jid) : nullptr;
    return contact ? Utils::displayablePeerText(contact->name()) : QString();
}

// The avatar id is given only for a contact that has presence, the same condition
// CommunicationSessionUiData applies to its own avatar.
QString CommunicationSessionUiHelper::getAvatarIdFromJid(const QString& jid) const
{
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_Session ? m_Session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    Orq::Contacts::IContact* contact = contacts && !jid.isEmpty() ? contacts->getContactByJid(jid) : nullptr;
    return contact && contact->presence() ? contact->avatar() : QString();
}

// Only a null display name gives way to the address's user part. The result can still be empty, so
// callers test for that and go on to their next source. The call itself must not be null.
QString CommunicationSessionUiHelper::remoteName(const Orq::MediaEngine::CallBasePtr& call)
{
    const ZQ::Sip::UriPtr remote = call->getRemoteUri();
    if (!remote)
        return QString();
    return BTQS(remote->DisplayName().isNull() ? remote->Username() : remote->DisplayName());
}

// Names the single other party of a call. A withheld name wins over everything else; after it come
// the executive caller's text or the contact, then the call's own caller name, then the session's
// address.
QString CommunicationSessionUiHelper::callPartyName(const CommunicationSession* session) const
{
    const Orq::MediaEngine::CallBasePtr call = session ? session->getCall() : Orq::MediaEngine::CallBasePtr();
    if (!call || session->isGroup() || session->isConference() || call->isConferenceCall()
        || (session->getState() & CommunicationSession::Group))
        return QString();
    const QString withheld = withheldCallerName(*call);
    if (!withheld.isEmpty())
        return withheld;
    const Orq::Contacts::IContact* contact = session->getContact();
    QString name;
    // Whether the name is the one the user's own contact list gives.
    bool named = false;
    if (call->isExecutiveCall() && call->isIncoming()) {
        // An executive's caller goes by the name the service gives, else as the user knows the
        // number the call comes from, else by the address's user part. A temporary contact's
        // name is already the executive call's caller text.
        const ZQ::Sip::UriPtr remote = call->getRemoteUri();
        const QString user = remote ? BTQS(remote->Username()) : QString();
        // Reduces the address to its user part: "sip:1234@host" becomes "sip:1234", then "1234".
        // Without a colon indexOf gives -1, so mid starts at 0 and keeps the whole text.
        QString address = session->address().section(QLatin1Char('@'), 0, 0);
        address = address.mid(address.indexOf(QLatin1Char(':')) + 1);
        // The contact's name is used only if the session's address has the same user part as the
        // caller's. Otherwise the contact could be someone other than the person calling.
        if (remote && remote->DisplayName().isNull() && contact && !contact->isTemporary() && !user.isEmpty()
            && address.compare(user, Qt::CaseInsensitive) == 0) {
            name = contact->name();
            named = true;
        } else {
            name = remoteName(call);
        }
    } else if (contact) {
        name = contact->name();
        // A name the service found for the caller is the service's, not the user's.
        const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
            = m_Session ? m_Session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
        // Comparing the pointer with the list's own entry for that id makes sure the contact
        // really is the listed one. Ids of 0 and below, temporary contacts and synchronized names
        // do not count as named by the user.
        named = !contact->isTemporary() && !contact->isNameSynchronized() && contact->getId() > 0 && contacts
            && contacts->getContact(contact->getId()) == contact;
    }
    if (name.isEmpty())
        name = call->getCallerName();
    if (name.isEmpty())
        name = session->address();
    // A caller known only by number reads as numbers do everywhere else; the executive's caller
    // text carries the caller's user part as the service gave it.
    name = displayablePeerText(name);
    // Runs before the host is appended, so the number formatting sees the bare name or number.
    if (!call->isExecutiveCall() || !call->isIncoming())
        name = StringHelper::phoneNumberText(name);
    // A name from the user's own list is shown alone. Any other caller also gets the host when it
    // lies outside the user's domain: "Ann" calling from b.test to a user at a.test reads "Ann
    // (b.test)".
    const QString host = named ? QString() : foreignCallerHost(call.data());
    if (name.isEmpty() || host.isEmpty())
        return name;
    return tr("%1 (%2)", "A caller's name and the host of the address the call comes from").arg(name, host);
}

// Returns the text to show in place of a withheld name, or an empty string if the caller's name
// may be shown.
QString CommunicationSessionUiHelper::withheldCallerName(const Orq::MediaEngine::CallBase& call) const
{
    const Orq::Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
    const ZQ::Sip::UriPtr remote = call.getRemoteUri();
    // The service passes such callers under one of the names of the configuration's lists.
    const QString passed = remote && !remote->DisplayName().isEmpty() ? BTQS(remote->DisplayName()) : QString();
    if (config && !passed.isEmpty()) {
        using Orq::Configuration::ConfigId;
        // The match is exact, including case. This list is checked first, so a name found in both
        // lists reads "Unavailable".
        if (config->value(ConfigId::UnavailableCallerNames).toStringList().contains(passed, Qt::CaseSensitive))
            return tr("Unavailable");
        if (config->value(ConfigId::PrivateCallerNames).toStringList().contains(passed, Qt::CaseSensitive))
            return tr("Private");
    }
    // Checked last, so a listed name gives its more specific text even for an anonymous call. It
    // also works without a configuration.
    return call.isAnonymous() ? tr("Unknown") : QString();
}

// Answers only for an incoming executive call, and only if the executive's full address leads to a
// contact; otherwise the text is empty.
QString CommunicationSessionUiHelper::executiveName(const Orq::MediaEngine::CallBase* call) const
{
    if (!call || !call->isExecutiveCall() || !call->isIncoming() || !m_Session)
        return QString();
    const ZQ::Sip::UriPtr executiveUri = call->getExecutiveUri();
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = m_Session->contactsManager();
    const Orq::Contacts::ContactPtr executive = contacts && executiveUri
        ? contacts->lookupContact(UTQS(executiveUri, false), false, true)
        : Orq::Contacts::ContactPtr();
    return executive ? displayablePeerText(executive->displayName()) : QString();
}

// Returns the host a call comes from if it lies outside the user's own domain, and an empty string
// if it is inside or unknown.
QString CommunicationSessionUiHelper::foreignCallerHost(const Orq::MediaEngine::CallBase* call) const
{
    if (!call || !m_Session)
        return QString();
    // A call handed on by its peer comes from the new party from then on.
    const ZQ::Sip::UriPtr transferred = call->getTransferredUri();
    const ZQ::Sip::UriPtr remote = transferred && !transferred->host().isEmpty() ? transferred : call->getRemoteUri();
    if (!remote || remote->host().isEmpty())
        return QString();
    QString own = m_Session->userName();
    // A user name without "@" says nothing about the domain, so the address of the user's own
    // contact, id 0, is used instead.
    if (!own.contains(QLatin1Char('@'))) {
        const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = m_Session->contactsManager();
        const Orq::Contacts::IContact* self = contacts ? contacts->getContact(0) : nullptr;
        own = self ? self->imAddress() : QString();
    }
    // If neither source has an "@", the domain stays empty and every remote host is reported as
    // foreign.
    const QString domain = own.contains(QLatin1Char('@')) ? own.section(QLatin1Char('@'), -1) : QString();
    // The comparison below puts a dot before the domain: with a.test as the domain, x.a.test is
    // the user's own, while xa.test is foreign.
    const QString host = remote->host();
    // The organisation's own subdomains are its own too.
    if (!domain.isEmpty()
        && (host.compare(domain, Qt::CaseInsensitive) == 0
            || host.endsWith(QLatin1Char('.') + domain, Qt::CaseInsensitive)))
        return QString();
    return displayablePeerText(host);
}

// Rewrites the name in place and leaves it untouched whenever the handler, the call, the
// executive's address or the executive's contact is missing.
void CommunicationSessionUiHelper::formExecutiveCallName(QString& name, const Orq::MediaEngine::CallBasePtr& call) const
{
    Orq::Controllers::ExecutiveHandler* handler = m_Session ? m_Session->getExecutiveHandler() : nullptr;
    if (!handler || !call)
        return;
    if (!call->isIncoming()) {
        if (Orq::Contacts::IContact* executive = handler->getExecutiveCallContact())
            name = tr("%1 on behalf of %2").arg(name, executive->displayName());
        return;
    }
    const ZQ::Sip::UriPtr executiveUri = call->getExecutiveUri();
    if (!executiveUri || executiveUri->Username().isEmpty())
        return;
    // No null check is needed for the session manager here, since the handler above could only
    // have come from it.
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = m_Session->contactsManager();
    // The executive is one of the user's contacts; nobody else has calls taken for them. The whole
    // address decides: its user part alone would be a number whoever's host it came from.
    const Orq::Contacts::ContactPtr executive
        = contacts ? contacts->lookupContact(UTQS(executiveUri, false), false, true) : Orq::Contacts::ContactPtr();
    if (!executive)
        return;
    const int nameMode = handler->getNameMode(executive->getId());
    const bool executiveNumber
        = handler->getNumberMode(executive->getId()) == Orq::Controllers::ExecutiveHandler::NumberExecutive;
    const ZQ::Sip::UriPtr remote = call->getRemoteUri();
    const QString remoteUser = remote ? BTQS(remote->Username()) : QString();
    // With name "Ann", remote user 1234 and executive "Bob", this gives "Ann (1234) is calling for
    // Bob", or "Ann is calling for Bob" in the executive number mode. In other name modes the
    // result is "Ann (1234)" or plain "Ann". All three values go into one arg call, so a "%1"
    // inside a name is not replaced again.
    if (nameMode == Orq::Controllers::ExecutiveHandler::NameOriginator)
        name = tr("%1%2 is calling for %3")
                   .arg(name, executiveNumber ? QString() : QStringLiteral(" (%1)").arg(remoteUser),
                       executive->displayName());
    else if (!executiveNumber)
        name += QStringLiteral(" (%1)").arg(remoteUser);
}

void CommunicationSessionUiHelper::setVideoRenderer(bool local, QQuickItem* item, QObject* call) const
{
    auto* callObject = qobject_cast<Orq::MediaEngine::CallBase*>(call);
    if (!callObject)
        return;
    APP_LOG(1) << (local ? "local" : "remote") << " " << objectToString(item);
    // The name is looked up at run time through Qt's meta-object, so renaming either slot in a
    // call class would not fail to compile; the call would just get no renderer.
    const char* method = local ? "setLocalRenderer" : "setRemoteRenderer";
    // Calls without video have no renderer slots; asking Qt to invoke one would warn on every call.
    if (callObject->metaObject()->indexOfMethod(QByteArray(method).append("(QVariant)").constData()) < 0) {
        APP_LOG(3) << "The call offers no " << method;
        return;
    }
    auto* video = qobject_cast<QML::VideoItem*>(item);
    // A null item, or one that is not a VideoItem, still reaches the call as an invalid QVariant.
    // The renderer is wrapped as a QObject pointer because the slot takes a QVariant.
    const QVariant renderer = video ? QVariant::fromValue<QObject*>(video->videoRenderer()) : QVariant();
    QMetaObject::invokeMethod(callObject, method, Q_ARG(QVariant, renderer));
}

} // namespace Utils
