#include "avatar_image_provider.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Presence/PresenceOnDemandHandler.h>

namespace Providers {

AvatarImageProvider::AvatarImageProvider(Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts,
    Orq::Presence::PresenceOnDemandHandler* handler, QObject* parent)
    : QObject(parent)
    , QQuickImageProvider(QQuickImageProvider::Pixmap)
    , m_Contacts(contacts)
    , m_PODHandler(handler)
{
}

void AvatarImageProvider::onPODHandlerChanged(Orq::Presence::PresenceOnDemandHandler* handler)
{
    m_PODHandler = handler;
}

QString AvatarImageProvider::defaultPicture(const QString& id)
{
    // Order matters: the longer suffixes first.
    static const struct
    {
        const char* suffix;
        const char* picture;
    } pictures[] = {
        {"/small/call", ":/presence/avatar_callonly_small.png"},
        {"/call", ":/presence/avatar_callonly.png"},
        {"/small/group", ":/presence/avatar_group_small.png"},
        {"/group", ":/presence/avatar_group.png"},
        {"/small/publicroom", ":/presence/avatar_publicroom.png"},
        {"/small", ":/presence/avatar_small.png"},
    };
    for (const auto& entry : pictures) {
        if (id.endsWith(QLatin1String(entry.suffix)))
            return QLatin1String(entry.picture);
    }
    return QStringLiteral(":/presence/avatar.png");
}

QPixmap AvatarImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    QPixmap pixmap;
    const QString key = id.section(QLatin1Char('/'), 0, 0);
    if (Orq::Contacts::Contacts* contacts = key.isEmpty() ? nullptr : m_Contacts.data()) {
        const Orq::Contacts::IContact* contact = contacts->getContactByJid(key);
        const Orq::Presence::PresenceData* presence = contact ? contact->presence() : nullptr;
        if (!presence && m_PODHandler)
            presence = m_PODHandler->getPresence(key);
        if (presence)
            pixmap = presence->getAvatar();
    }
    if (pixmap.isNull())
        pixmap.load(defaultPicture(id));
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        pixmap = pixmap.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = pixmap.size();
    return pixmap;
}

} // namespace Providers
