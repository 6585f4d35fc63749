#pragma once

#include <QObject>
#include <QString>

namespace Orq {
namespace Services {
namespace Xmpp {

// Tells what an XMPP address names.
class XmppJidValidator : public QObject
{
    Q_OBJECT
public:
    // Values of getRoomType.
    enum RoomType : int {
        // A room its owner made and named, kept by the server.
        PersistentRoom = 0,
        // A group chat the service made for people invited together; its name means nothing.
        AdHocRoom = 1
    };

    using QObject::QObject;

    // The user part of an address: what comes before "@" (the whole text without one), without a
    // resource.
    static QString jidToUser(const QString& jid);
    // The kind of room of an address or of its user part.
    static int getRoomType(const QString& jid);
    // The user part the service gives ad-hoc group chats.
    static QString adHocPrefix() { return QStringLiteral("groupchat-"); }

    enum RoomJidPart : int { RoomName = 0, RoomDomain = 1, OwnerJid = 2 };
    // A part of a room address; the domain only for an address on one of the service's room servers
    // (a person's address has none), the owner's address only for My Room chats. Empty when the
    // address has no such part.
    static QString getRoomJidPart(const QString& roomJid, int part);
};

} // namespace Xmpp
} // namespace Services
} // namespace Orq
