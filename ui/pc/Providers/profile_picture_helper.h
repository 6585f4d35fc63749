#pragma once

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Providers {

// The user's choice whether contact lists, history and call windows show profile photos, kept in
// the signed-in user's settings.
class ProfilePictureHelper : public QObject
{
    Q_OBJECT
    // 0 or 1, as QML compares it.
    Q_PROPERTY(int showProfilePictures READ showProfilePictures NOTIFY showProfilePicturesChanged)
public:
    // Where the choice is kept in the user's settings.
    static constexpr const char* ShowPhotosKey = "contactlist/showProfilePhotos";

    ProfilePictureHelper(Orq::Sessions::SessionManagerBase* sessionManager, QObject* parent);

    bool showProfilePictures() const { return m_ShowProfilePictures; }

public slots:
    // Stores and announces the choice on every call, also when it is unchanged.
    void setShowProfilePictures(bool show);

signals:
    void showProfilePicturesChanged();

private:
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    bool m_ShowProfilePictures = true;
};

} // namespace Providers
