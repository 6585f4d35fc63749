#pragma once

#include <Orq/Configuration/ConfigId.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Contacts {
class IContact;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

// The user's My Room as text to share: the invitation (HTML and plain), the guest join link, the
// dial-in block and the click-to-join link of the program's URL scheme.
class MyRoomHelper : public QObject
{
    Q_OBJECT
public:
    MyRoomHelper(Orq::Sessions::SessionManagerBase* session, QObject* parent);

    void copyInvitation();
    void sendInvitation();
    void getInvitation();
    void copyGuestLink();

    static QString getMyRoomInfo(
        const Orq::Contacts::IContact* contact, bool omitHeaderWithoutNumber, bool omitModeratorPin);

    // The click-to-join link for the room's addresses; empty when all three are empty.
    static QString makeClickToJoinLink(const QString& call, const QString& chat, const QString& jid);
    // The invitation as composed for the clipboard or the mail body.
    QString composeInvitation(
        const Orq::Contacts::IContact* contact, bool html, bool honourUsersSetting, const QString& guestUrl) const;
    // The mail URL that sendInvitation opens for the guest URL.
    QString emailUrl(const QString& guestUrl) const;

signals:
    void doOpenUrl(QString email);

public slots:
    void handleOpenUrl(QString email);
    void guestInvitationReadyToBeCopied(QString from, QString guestUrl);
    void guestInvitationReadyToBeSentViaEmail(QString from, QString guestUrl);
    void guestInvitationReadyToBeNotified(QString from, QString guestUrl);
    void guestLinkReadyToBeCopied(QString from, QString guestUrl);

private:
    using GuestSlot = void (MyRoomHelper::*)(QString, QString);
    // False when the room controller or the guest handler is missing.
    bool requestGuestLink(GuestSlot slot);
    void finishGuestRequest(GuestSlot slot);
    const Orq::Contacts::IContact* myRoomContact() const;
    bool configFlag(Orq::Configuration::ConfigId::Id id) const;

    QString callAddress(const Orq::Contacts::IContact* contact) const;
    QString chatAddress(const Orq::Contacts::IContact* contact) const;
    QString jidAddress(const Orq::Contacts::IContact* contact) const;
    bool chatConfigured() const;

    QString sessionPart(
        const Orq::Contacts::IContact* contact, bool html, bool honourUsersSetting, const QString& before) const;
    QString guestPart(bool html, const QString& guestUrl, const QString& before) const;
    QString audioOnlyPart(const Orq::Contacts::IContact* contact, bool html, const QString& before) const;

    void copyToClipboard(const QString& text, const QString& html);
    void copyInvitationText(const QString& guestUrl);
    void copyGuestLinkText(const QString& guestUrl);
    void emailInvitation(const QString& guestUrl);

    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
};

} // namespace Utils
