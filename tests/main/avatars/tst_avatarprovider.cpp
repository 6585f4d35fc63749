// The "avatars" image provider: a contact's photo by its avatar id, else the built-in picture that
// the end of the id names; a picture is always returned.
#include "../../common/testmain.h"

#include "Providers/avatar_image_provider.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Models/Roles.h>
#include <Orq/Presence/PresenceOnDemandHandler.h>

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QTest>

using Providers::AvatarImageProvider;

namespace {

const QString KPhotoKey = QStringLiteral("priya.raman@demo.quorvandel.example");
const QString KPlainKey = QStringLiteral("ines.carvalho@demo.quorvandel.example");
const QColor KPhotoColour(10, 200, 30);

QImage pixels(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestAvatarProvider : public QObject
{
    Q_OBJECT

    Orq::Contacts::Contacts m_Contacts;

private slots:
    void initTestCase()
    {
        Orq::Contacts::ContactInfo withPhoto;
        withPhoto.displayName = QStringLiteral("Priya Raman");
        withPhoto.imAddress = KPhotoKey;
        withPhoto.avatar = KPhotoKey;
        withPhoto.photo = QImage(40, 20, QImage::Format_ARGB32);
        withPhoto.photo.fill(KPhotoColour);
        m_Contacts.addContact(withPhoto, nullptr);
        Orq::Contacts::ContactInfo plain;
        plain.displayName = QStringLiteral("Ines Carvalho");
        plain.imAddress = KPlainKey;
        m_Contacts.addContact(plain, nullptr);
    }

    void defaultPictures_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("picture");
        QTest::newRow("small call") << "default/small/call"
                                    << ":/presence/avatar_callonly_small.png";
        QTest::newRow("call") << "default/call"
                              << ":/presence/avatar_callonly.png";
        QTest::newRow("small group") << "default/small/group"
                                     << ":/presence/avatar_group_small.png";
        QTest::newRow("group") << "default/group"
                               << ":/presence/avatar_group.png";
        QTest::newRow("small public room") << "default/small/publicroom"
                                           << ":/presence/avatar_publicroom.png";
        QTest::newRow("public room without small") << "default/publicroom"
                                                   << ":/presence/avatar.png";
        QTest::newRow("small") << "default/small"
                               << ":/presence/avatar_small.png";
        QTest::newRow("avatar") << "default/avatar"
                                << ":/presence/avatar.png";
        QTest::newRow("suffix is case-sensitive") << "default/Small"
                                                  << ":/presence/avatar.png";
        QTest::newRow("known contact without photo") << KPlainKey + "/small/call"
                                                     << ":/presence/avatar_callonly_small.png";
        QTest::newRow("unknown contact") << "nobody@example.com/group"
                                         << ":/presence/avatar_group.png";
    }

    // Every built-in picture is in the resources, and is what the provider hands out.
    void defaultPictures()
    {
        QFETCH(QString, id);
        QFETCH(QString, picture);
        QCOMPARE(AvatarImageProvider::defaultPicture(id), picture);
        QPixmap expected(picture);
        QVERIFY2(!expected.isNull(), qPrintable(picture));
        AvatarImageProvider provider(&m_Contacts);
        QSize size;
        const QPixmap pixmap = provider.requestPixmap(id, &size, QSize());
        QCOMPARE(size, expected.size());
        QCOMPARE(pixels(pixmap), pixels(expected));
    }

    void contactPhoto_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("reported");
        QTest::newRow("natural size") << KPhotoKey << QSize(0, 0) << QSize(40, 20);
        QTest::newRow("small, scaled keeping the aspect") << KPhotoKey + "/small" << QSize(16, 16) << QSize(16, 8);
        QTest::newRow("one side only is no scaling") << KPhotoKey << QSize(16, 0) << QSize(40, 20);
    }

    void contactPhoto()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QSize, reported);
        AvatarImageProvider provider(&m_Contacts);
        QSize size;
        const QPixmap pixmap = provider.requestPixmap(id, &size, requested);
        QCOMPARE(size, reported);
        QCOMPARE(pixmap.size(), reported);
        QCOMPARE(pixels(pixmap).pixelColor(reported.width() / 2, reported.height() / 2), KPhotoColour);
    }

    void personOutsideTheList_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("photo");
        QTest::newRow("no handler") << "none" << false;
        QTest::newRow("handler from the start") << "constructor" << true;
        QTest::newRow("handler enabled later") << "slot" << true;
        QTest::newRow("handler withdrawn") << "withdrawn" << false;
    }

    // A directory person's photo comes from the presence fetched on demand, while there is a handler.
    void personOutsideTheList()
    {
        QFETCH(QString, handler);
        QFETCH(bool, photo);
        const QString address = QStringLiteral("zoe.adler@demo.quorvandel.example");
        Orq::Contacts::Contacts directory;
        Orq::Contacts::ContactInfo zoe;
        zoe.displayName = QStringLiteral("Zoe Adler");
        zoe.imAddress = address;
        directory.addContact(zoe, nullptr);
        Orq::Presence::PresenceOnDemandHandler pod(&m_Contacts, nullptr);
        pod.setDelay(0);
        QImage picture(30, 30, QImage::Format_ARGB32);
        picture.fill(KPhotoColour);
        pod.setServicePresence(address, Orq::Models::PresenceAvailable, QString(), picture);
        pod.addModel(directory.getModel(Orq::Contacts::Contacts::AllContacts));
        QTRY_VERIFY(pod.getPresence(address));

        AvatarImageProvider provider(&m_Contacts, handler == QLatin1String("constructor") ? &pod : nullptr);
        if (handler == QLatin1String("slot") || handler == QLatin1String("withdrawn"))
            provider.onPODHandlerChanged(&pod);
        if (handler == QLatin1String("withdrawn"))
            provider.onPODHandlerChanged(nullptr);
        QSize size;
        const QPixmap pixmap = provider.requestPixmap(address + QStringLiteral("/small"), &size, QSize());
        if (photo) {
            QCOMPARE(size, picture.size());
            QCOMPARE(pixels(pixmap).pixelColor(15, 15), KPhotoColour);
        } else {
            QCOMPARE(pixels(pixmap), pixels(QPixmap(QStringLiteral(":/presence/avatar_small.png"))));
        }
    }

    // With the session's contacts gone the provider still answers with the built-in pictures.
    void contactsGone()
    {
        AvatarImageProvider provider{Orq::Utils::SharedPointer<Orq::Contacts::Contacts>()};
        QSize size;
        const QPixmap pixmap = provider.requestPixmap(KPhotoKey, &size, QSize());
        QCOMPARE(pixels(pixmap), pixels(QPixmap(QStringLiteral(":/presence/avatar.png"))));
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestAvatarProvider)
#include "tst_avatarprovider.moc"
