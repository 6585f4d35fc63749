#pragma once

#include "Utils/Settings/settings_vocabulary.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Vek/VekCallHistoryController.h>

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>

namespace Dialogs {
class MessageWindow;
}

namespace Orq {
namespace Sessions {
class SessionManagerBase;
class SubSession;
} // namespace Sessions
namespace Utils {
class SettingsValueBool;
}
} // namespace Orq

namespace Models {

// The banners at the top of the main window: one row per service outage or pending warning of the
// signed-in session, with its translated title and detail text. "More" on a row opens the detail
// window (at once when the user enabled pop-up errors).
class ErrorInfoModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // The number is also the banner's identity: at most one banner per id.
    enum Id : int {
        Network = 0,
        SIP = 1,
        XMPP = 2,
        XMPPAndSIP = 3,
        VEK = 4,
        VEKCallLogs = 5,
        DNDActive = 6,
        CallForwardActive = 7,
        LDAP = 8,
        Outlook = 9,
        EmergencyCalls = 10,
        ReadOnlyContacts = 11,
        CommsSessionLimit = 12,
        VEKCredentials = 13,
        OutlookPlugin = 14,
        // Chats the session limit closed before the user read them; names who wrote.
        ChatsTurnedAway = 15
    };
    Q_ENUM(Id)

    enum Roles { AllowIgnoreRole = 356 };

    struct Data
    {
        Data() = default;
        Data(int id, const QString& title, const QString& description)
            : id(id)
            , title(title)
            , description(description)
        {
        }
        int id = Network;
        QString title;
        QString description;
        QPointer<Dialogs::MessageWindow> dialog;
        // 1: accepting the detail window opens the directory credential settings.
        int extendedInfoAction = 0;
        bool allowIgnore = false;
        // A directory banner for a server that could not be reached, not for refused credentials.
        bool ldapNetworkError = false;
    };

    ErrorInfoModel(Orq::Sessions::SessionManagerBase* session, bool combineSipAndXmpp, QObject* parent = nullptr);
    ~ErrorInfoModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void removeData(int id);
    bool hasData(int id) const;
    // The banner id of the row, -1 out of range.
    int idAt(int row) const;
    // The detail window of the row, null when none is open.
    Dialogs::MessageWindow* detailWindow(int row) const;
    // What "More" on the banner of the id shows; nothing while that banner is not up.
    void showExtendedInfoOf(int id) { showExtendedInfo(rowOf(id)); }

    virtual void setDataTexts(Data& entry);
    virtual void addData(const Data& entry);

signals:
    void settingsActivated(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section = Utils::Settings::SettingsSectionType::Value(-1),
        Utils::Settings::SettingsItemTextId::Value item = Utils::Settings::SettingsItemTextId::Value(-1));
    void credentialUpdateSelected(int days);
    void pwdExpiryNotifyIgnored();

public slots:
    void showExtendedInfo(int idx, bool forceShowingOfDialog = false);
    void allowedToStartNewCommsSessionChanged();
    void infoIgnored(int idx);
    bool isSessionAvailable(const Orq::Sessions::SubSession* sess) const;
    void updateSessionStatuses();
    void reconnectionStateChanged(Orq::Sessions::SessionManagerBase* session, bool reconnecting);
    void contactsReadOnlyChanged(bool readOnly);
    void vekCallLogsReceived();
    void vekCallLogsRetrievalFailed(Orq::Vek::VekComponent::Error error, const Orq::Vek::VekErrorInfo& info);
    void notifyCredentialsExpiry();
    void removeCredentialsExpiryNotify(bool remove = true);
    void ldapQueryAuthenticationFailed(bool networkError);
    void ldapQueryAuthenticationFixed();
    void outlookFeatureChanged();
    void openPreferencesLDAP();
    // The session limit closed the chat with the peer of that name unread.
    void chatTurnedAway(const QString& address, const QString& name);
    // Messages of the peer that the service held for a closed chat were not kept.
    void heldMessagesDropped(const QString& address, int count);

protected:
    bool event(QEvent* e) override;

private:
    void connectSessionStateSignals();
    void connectVekCallHistorySignals();
    void connectContactSignals();
    void connectCredentialControlSignals();
    void connectOutlookFeatureSignals();
    void connectCommsSignals();
    void handleOutlookPluginErrors();
    bool hasOutlookPluginError() const;
    bool isVekSessionAvailable() const;
    bool checkPasswordExpiryNotification() const;
    bool configFlag(Orq::Configuration::ConfigId::Id id) const;
    QList<Data> getCreateMissingServices();
    void getCreateMissingLDAPServices(QList<Data>& list);
    Data getLdapCredentialsErrorData() const;
    Data getLdapNetworkErrorData() const;
    QString ldapHint() const;
    // Shows the directory banner of the entry's trouble, in place of one of the other trouble.
    void showDirectoryError(const Data& entry);
    static bool isKeptUntilItsEvent(int id);
    void clearAllNetworkRelatedData();
    void addFilled(int id, bool allowIgnore = false);
    // Shows the ChatsTurnedAway banner with what it tells now.
    void showTurnedAway();
    int rowOf(int id) const;

    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    bool m_Reconnecting = false;
    QList<Data> m_Data;
    bool m_CombineSipAndXmpp;
    Orq::Utils::SettingsValueBool* m_EnablePopupErrors = nullptr;
    // Who wrote the chats of the ChatsTurnedAway banner, the latest last.
    QStringList m_TurnedAwayNames;
    // Held messages of closed chats that were not kept, and the peers (up to KTurnedAwayNamesKept
    // of them, by address) whose they were.
    int m_DroppedMessages = 0;
    int m_DroppedPeople = 0;
    QSet<QString> m_DroppedPeers;
};

} // namespace Models
