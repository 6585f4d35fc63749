#pragma once

#include <Orq/Actions/ActionsProviderFactory.h>
#include <Orq/Utils/SharedPointer.h>

#include <QPointer>

namespace Orq {
namespace Actions {
class Action;
struct ActionData;
class Provider;
class Source;
} // namespace Actions
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Sessions {
class SessionManagerBase;
}
namespace Webcollab {
class WebcollabControllerNew;
}
} // namespace Orq

namespace Utils {
class AggregationEnabler;
class CommunicationSessionUiHelper;
class CommunicationsWindowManager;
class PresenceHelper;
} // namespace Utils

namespace Providers {

class AvatarImageProvider;
class ConfigXML;
class MediaVolumeHelper;
class ProfilePictureHelper;
class ScrapePreviewProvider;

// The session's action-provider factory: every provider the user interface uses comes from here
// already wired to it, and the platform library's requests to confirm an action are answered
// here. It also owns the small session-wide objects that windows fetch from it.
class Factory : public Orq::Actions::ActionsProviderFactory
{
    Q_OBJECT
public:
    Factory(Orq::Sessions::SessionManagerBase* session, Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts,
        Utils::CommunicationsWindowManager* commsWindowMgr);
    ~Factory() override;

    Orq::Actions::Provider* createActionsProvider(QObject* parent, bool flag) const override;

    // Each may be null where the session lacks what it needs; callers check.
    ConfigXML* getConfigXML() const { return m_ConfigXML; }
    ProfilePictureHelper* getProfilePictureHelper() const { return m_ProfilePictureHelper; }
    MediaVolumeHelper* getMediaVolumeHelper() const { return m_MediaVolumeHelper; }
    Utils::AggregationEnabler* getCallSettingsEnabler() const { return m_CallSettingsEnabler; }
    Utils::PresenceHelper* getPresenceHelper() const { return m_PresenceHelper; }
    Utils::CommunicationSessionUiHelper* getCommunicationSessionUiHelper() const { return m_UiHelper; }
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> getContactsManager() const { return m_Contacts; }
    // A new "avatars" image provider over the session's contacts; the QML engine it is added to owns it.
    AvatarImageProvider* createAvatarImageProvider() const;
    // A new "previews" image provider over the session's shares, or null without a session; the
    // QML engine it is added to owns it.
    ScrapePreviewProvider* createScrapePreviewProvider() const;
    // Null once the window manager is gone.
    Utils::CommunicationsWindowManager* getCommunicationsWindowManager() const;

    // Whether a communications window stays on top; the stay-on-top flag of every dialog opened here.
    bool isWindowAlwaysOnTop() const;
    void setWindowAlwaysOnTop(bool onTop);
    // Asks once whether Outlook's contacts and calendar may be used, when the service offers them
    // and the user has not answered yet.
    void showOutlookFirstRunDialog();

    // The contact ids a menu action carries in its "CONTACT_ID" property: one id or a list.
    static QList<int> getContactIdsFrom(const QObject* object);
    // The data of the QAction or menu entry that sent a command; invalid for anything else.
    static QVariant getSenderData(const QObject* sender);

public slots:
    void cbGroupCommunicationError(int max, bool existingSession);
    void showProfilePhotosTriggered(bool show);
    void onActionTriggered(Orq::Actions::ActionData& data, Orq::Actions::Source& source);
    void onActionConfirmationRequired(Orq::Actions::Action& a, Orq::Actions::ActionData& data);
    void updateAvailabilityMenuEnabled();
    // Each report of the services adds a session watcher that votes on the call-settings enabler.
    void onCallSettingsServicesReady();

    // Commands of menu actions whose data is a group id; the contacts come from "CONTACT_ID".
    void addToGroupTriggered();
    void removeFromGroupTriggered();
    void editGroupTriggered();
    void removeGroupTriggered();
    // The remove-group question was answered yes; it carries the group id as its custom data.
    void removeGroupAccepted();
    // The directory answered for a contact added by its address: the contact takes its details.
    void onContactSynchronized();

private:
    void removeContact(Orq::Contacts::IContact* contact);
    // Asks the directory for the person behind a contact that has nothing but its address.
    void syncContact(Orq::Contacts::IContact* contact);
    // Only web and mail links leave the program.
    static void openLink(const QString& text);

    ConfigXML* m_ConfigXML = nullptr;
    ProfilePictureHelper* m_ProfilePictureHelper = nullptr;
    MediaVolumeHelper* m_MediaVolumeHelper = nullptr;
    Utils::AggregationEnabler* m_CallSettingsEnabler = nullptr;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    Utils::PresenceHelper* m_PresenceHelper = nullptr;
    QPointer<Utils::CommunicationsWindowManager> m_CommsWindowMgr;
    Utils::CommunicationSessionUiHelper* m_UiHelper = nullptr;
    Orq::Webcollab::WebcollabControllerNew* m_WebcollabController = nullptr;
};

} // namespace Providers
