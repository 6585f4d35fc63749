#pragma once

#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QQuickImageProvider>

namespace Orq {
namespace Contacts {
class Contacts;
}
} // namespace Orq

namespace Providers {

// The "avatars" image provider of the shared QML engine: a contact's profile photo by its avatar
// id, or one of the built-in pictures chosen by the end of the id ("/small", "/call", "/group"...).
// A picture is always returned.
class AvatarImageProvider : public QObject, public QQuickImageProvider
{
    Q_OBJECT
public:
    AvatarImageProvider(Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, QObject* parent = nullptr);

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The resource of the built-in picture for id.
    static QString defaultPicture(const QString& id);

private:
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
};

} // namespace Providers
