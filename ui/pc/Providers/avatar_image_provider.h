#pragma once

#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QPointer>
#include <QQuickImageProvider>

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Presence {
class PresenceOnDemandHandler;
}
} // namespace Orq

namespace Providers {

// The "avatars" image provider of the shared QML engine: a contact's profile photo by its avatar
// id, or one of the built-in pictures chosen by the end of the id ("/small", "/call", "/group"...).
// People outside the user's list are found by the presence fetched for them on demand. A picture is
// always returned.
class AvatarImageProvider : public QObject, public QQuickImageProvider
{
    Q_OBJECT
public:
    // handler may be null: the service has not enabled presence on demand (yet).
    AvatarImageProvider(Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts,
        Orq::Presence::PresenceOnDemandHandler* handler = nullptr, QObject* parent = nullptr);

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The resource of the built-in picture for id.
    static QString defaultPicture(const QString& id);

public slots:
    void onPODHandlerChanged(Orq::Presence::PresenceOnDemandHandler* handler);

private:
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    // The session owns the handler; it may go before the engine drops this provider.
    QPointer<Orq::Presence::PresenceOnDemandHandler> m_PODHandler;
};

} // namespace Providers
