#include "avatar_image_provider.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Presence/PresenceData.h>

namespace Providers {

AvatarImageProvider::AvatarImageProvider(Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, QObject* parent)
    : QObject(parent)
    , QQuickImageProvider(QQuickImageProvider::Pixmap)
    , m_Contacts(contacts)
{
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
    if (Orq::Contacts::Contacts* contacts = m_Contacts.data()) {
        const QString key = id.section(QLatin1Char('/'), 0, 0);
        const Orq::Contacts::IContact* contact = key.isEmpty() ? nullptr : contacts->getContactByJid(key);
        if (contact && contact->presence())
            pixmap = contact->presence()->getAvatar();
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
