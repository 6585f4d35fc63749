#pragma once

#include <Orq/MediaEngine/CallBase.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QQuickItem;

namespace Orq {
namespace Actions {
class CallServicesEnabler;
class Enabler;
} // namespace Actions
namespace Contacts {
class IContact;
}
namespace Controllers {
class CommunicationSession;
}
namespace Data {
class CommsSessionParticipant;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

// Session-wide texts that the scenes of every communication session share (as
// "commsSessionUiHelper"): session titles, call-state texts and participant names. One per
// session, owned by the providers factory. Every text is plain text: names and subjects come
// from other people and are never to be read as markup.
class CommunicationSessionUiHelper : public QObject
{
    Q_OBJECT
public:
    // callServicesEnabler: the platform library's enabler of the call services, or null.
    CommunicationSessionUiHelper(Orq::Sessions::SessionManagerBase* session,
        Orq::Actions::CallServicesEnabler* callServicesEnabler, QObject* parent);

    Orq::Sessions::SessionManagerBase* getSession() const;
    Orq::Actions::CallServicesEnabler* getCallServicesEnabler() const;

    Q_INVOKABLE QString getFormCommunicationTitle(QObject* commsSession) const;
    Q_INVOKABLE QString getCallStateText(int callState) const;
    Q_INVOKABLE QString getDisplayNameFromJid(const QString& jid) const;
    Q_INVOKABLE QString getAvatarIdFromJid(const QString& jid) const;
    Q_INVOKABLE QString formParticipantList(const QStringList& participantJids) const;
    // Binds a video item to the call's own (local) or remote video; a null item unbinds.
    Q_INVOKABLE void setVideoRenderer(bool local, QQuickItem* item, QObject* call) const;

    QString formCommunicationTitle(Orq::Controllers::CommunicationSession* session) const;
    // Rewrites the caller name of an executive call in place.
    void formExecutiveCallName(QString& name, const Orq::MediaEngine::CallBasePtr& call) const;

    // The far end of a call as its SIP URI names it: display name, else user part.
    static QString remoteName(const Orq::MediaEngine::CallBasePtr& call);

    // The one name under which every view of a call (toaster, tab, header, row, hub) shows the
    // other party of a one-to-one call; empty for other sessions. A caller who withheld the number
    // goes by the name the configuration's caller names give such callers; a name that is not the
    // user's own contact's, for an address at another host than the user's own domain, comes with
    // that host, so that a chosen name cannot pass for a colleague's.
    QString callPartyName(const Orq::Controllers::CommunicationSession* session) const;
    // The name of the executive an incoming executive call is for; empty for other calls.
    QString executiveName(const Orq::MediaEngine::CallBase* call) const;
    // The host of the call's far end when it is neither the user's domain nor one of its
    // subdomains; empty otherwise.
    QString foreignCallerHost(const Orq::MediaEngine::CallBase* call) const;

private:
    // The title as the platform's objects give it.
    QString communicationTitle(Orq::Controllers::CommunicationSession* session) const;
    QString participantNames(Orq::Controllers::CommunicationSession* session) const;
    // The signed-in user, whom a list of the people of a session may name too.
    bool isOwnParticipant(const Orq::Data::CommsSessionParticipant* participant) const;
    // A person's name in a list of participants: the contact's name, else its alternate name, else
    // displayName.
    static QString personName(const Orq::Contacts::IContact* contact, const QString& displayName);
    QString joinNames(QStringList names) const;
    // "Private" or "Unavailable" for a caller who withheld the number; empty for anyone else.
    QString withheldCallerName(const Orq::MediaEngine::CallBase& call) const;

    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    QPointer<Orq::Actions::CallServicesEnabler> m_CallServicesEnabler;
};

} // namespace Utils
