// The name under which a caller is shown: written into the call and, for a temporary contact,
// into the contact.
#include "Utils/Comms/window_manager_call_helper.h"

#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Comms/communication_session_ui_helper.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/PhoneNumberParser.h>
#include <ZQ/Core/Bytes.h>
#include <ZQ/Sip/Uri.h>

#include <QStringList>

namespace Utils {

using Orq::Contacts::IContact;
using Orq::MediaEngine::CallBasePtr;

namespace {

bool hasDisplayName(const ZQ::Sip::UriPtr& uri)
{
    return uri && !uri->DisplayName().isEmpty();
}

} // namespace

void WindowManagerCallHelper::setCallerName(Orq::Controllers::CommunicationSession* session)
{
    if (!session || !session->getCall())
        return;
    const CallBasePtr call = session->getCall();
    IContact* contact = session->getContact();

    if (call->isAnonymous()) {
        const QString name = tr("Unknown");
        APP_LOG(1) << "Call is real anonymous using name: " + name;
        call->setCallerName(name);
        if (contact && contact->isTemporary())
            contact->setName(name);
        return;
    }

    // A call picked up from a colleague's phone keeps the name it came with.
    const QString pickupCode = m_Session ? m_Session->getCallPickupCode() : QString();
    if (!pickupCode.isEmpty() && UTQS(call->getRemoteUri(), false).contains(pickupCode))
        return;

    bool isUnknown = false;
    const QString name = getDisplayName(call, &isUnknown);
    call->setCallerName(name);

    if (!contact || !contact->isTemporary())
        return;
    // A proper name stays; a number gives way only to a name that is no number.
    const bool contactIsNumber = Orq::Utils::PhoneNumberParser::isValidPhoneNumber(contact->displayName());
    const bool nameIsNumber = Orq::Utils::PhoneNumberParser::isValidPhoneNumber(name);
    if (isUnknown || contact->name().isEmpty() || (contactIsNumber && !nameIsNumber))
        contact->setCallName(name);
}

QString WindowManagerCallHelper::getDisplayName(const CallBasePtr& call, bool* isUnknown) const
{
    QString name;
    if (!call) {
        const bool unknown = replaceUnknown(name);
        if (isUnknown)
            *isUnknown = unknown;
        return name;
    }

    if (call->isExecutiveCall()) {
        if (const ZQ::Sip::UriPtr remote = call->getRemoteUri())
            name = BTQS(!remote->DisplayName().isNull() ? remote->DisplayName() : remote->Username());
        const CommunicationSessionUiHelper* uiHelper
            = m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr;
        if (uiHelper)
            uiHelper->formExecutiveCallName(name, call);
    }

    if (name.isEmpty()) {
        if (const Orq::Utils::SharedPointer<IContact> contact = getContact(call))
            name = contact->name();
    }

    if (call->isConferenceCall()) {
        // The room's address as it matches; read as an address again it would be decoded twice.
        if (name.isEmpty())
            name = m_SipUriParser.matchableUri(call->getConferenceUri());
    } else if (name.isEmpty()) {
        // A display name that only repeats the user part is no name: the decoded user part is better.
        const ZQ::Sip::UriPtr transferred = call->getTransferredUri();
        ZQ::Sip::UriPtr considered = transferred;
        if (hasDisplayName(transferred)) {
            name = m_SipUriParser.displayNameFromUri(transferred);
            if (name == BTQS(transferred->Username()))
                name.clear();
        }
        const ZQ::Sip::UriPtr remote = call->getRemoteUri();
        if (name.isEmpty() && remote) {
            considered = remote;
            // A transfer announces itself with this display name, which names nobody.
            const ZQ::Bytes& displayName = remote->DisplayName();
            const bool transfer = displayName.caseInsensitiveAsciiCompare("Transfer")
                || displayName.caseInsensitiveAsciiCompare(QSTB(tr("Transfer")));
            if (!displayName.isEmpty() && !transfer) {
                name = m_SipUriParser.displayNameFromUri(remote);
                if (name == BTQS(remote->Username()))
                    name.clear();
            }
        }
        if (name.isEmpty() && considered && !considered->Username().isEmpty())
            name = m_SipUriParser.displayNameFromUri(UTQS(considered, false));
    }

    APP_LOG(2) << "Caller name: " + name;
    // Past the contact, the caller chose every part of the name.
    name = displayablePeerText(name);
    const bool unknown = replaceUnknown(name);
    if (isUnknown)
        *isUnknown = unknown;
    return name;
}

Orq::Utils::SharedPointer<IContact> WindowManagerCallHelper::getContact(const CallBasePtr& call) const
{
    if (!m_Contacts || !call)
        return {};

    // Every address goes to the lookup as it came: the lookup decodes it, once.
    if (call->isConferenceCall())
        return m_Contacts->lookupContact(call->getConferenceUri(), false, true);

    const QString transferred = UTQS(call->getTransferredUri(), false);
    if (!transferred.isEmpty()) {
        if (const Orq::Utils::SharedPointer<IContact> contact = m_Contacts->lookupContact(transferred, false, true)) {
            APP_LOG(2) << "Found contact!";
            return contact;
        }
    }

    APP_LOG(2) << "No transferred URI lookup with normal from URI.";
    const QString remote = UTQS(call->getRemoteUri(), false);
    if (!remote.isEmpty()) {
        if (const Orq::Utils::SharedPointer<IContact> contact = m_Contacts->lookupContact(remote, false, true)) {
            APP_LOG(2) << "Found contact!";
            return contact;
        }
    }

    // What the network names a caller by is an address: only a number the user typed is a bare one.
    const QStringList others = call->getOtherCallerUris();
    for (const QString& text : others) {
        const QString other = UTQS(ZQ::Sip::Uri::parse(text), false);
        if (other.isEmpty())
            continue;
        if (const Orq::Utils::SharedPointer<IContact> contact = m_Contacts->lookupContact(other, false, true))
            return contact;
    }
    return {};
}

bool WindowManagerCallHelper::replaceUnknown(QString& name)
{
    if (name.isEmpty() || name.compare(QLatin1String("unavailable"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("anonymous"), Qt::CaseInsensitive) == 0) {
        name = tr("Unknown");
        return true;
    }
    return false;
}

} // namespace Utils
