/*
 * Holds the photo choice and keeps it in step with the user's settings. The constructor reads the
 * stored value, true if there is none, and hands it to the setter, which keeps it, stores it and
 * emits the change signal.
 */
#include "profile_picture_helper.h"

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

namespace Providers {

namespace {

Orq::Databases::UserLocalData* sessionUserData(const Orq::Sessions::SessionManagerBase* session)
{
    return session ? session->userLocalData() : nullptr;
}

} // namespace

ProfilePictureHelper::ProfilePictureHelper(Orq::Sessions::SessionManagerBase* sessionManager, QObject* parent)
    : QObject(parent)
    , m_Session(sessionManager)
{
    const Orq::Settings settings(Orq::Settings::UserSettings, sessionUserData(m_Session));
    // Going through the setter writes the value straight back, so the key is stored even before
    // the user has made a choice.
    setShowProfilePictures(settings.value(QLatin1String(ShowPhotosKey), true).toBool());
}

void ProfilePictureHelper::setShowProfilePictures(bool show)
{
    m_ShowProfilePictures = show;
    Orq::Settings(Orq::Settings::UserSettings, sessionUserData(m_Session)).setValue(QLatin1String(ShowPhotosKey), show);
    emit showProfilePicturesChanged();
}

} // namespace Providers
