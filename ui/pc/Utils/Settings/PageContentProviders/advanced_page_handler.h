#pragma once

#include "Utils/Settings/page_content_provider.h"

#include <Orq/Utils/Credentials/UserCredentials.h>
#include <Orq/Utils/SharedPointer.h>

#include <QString>

namespace Utils {
namespace Settings {

class SettingsCredentialItem;

// The Advanced page: logging, analytics, the log folder, the proxy, the configuration address, the
// accounts' credentials and the My Room numbers. Its logging signals reach the application, which
// starts, stops and clears the log files.
class AdvancedPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    explicit AdvancedPageHandler(QObject* parent);
    ~AdvancedPageHandler() override;

    void populateSection(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool quiet) const override;
    QString getErrorText(const SettingsItem& item, bool quiet) const override;
    QString getText(const SettingsItem& item, bool quiet) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool quiet) const override;

signals:
    void enableBasicLogging(bool on);
    void enableAdvancedLogging(bool on);
    void clearAllLogs();
    void openLogsFolder();
    void myRoomDialInNumberChanged(QString number);
    void myRoomHostPinChanged(QString pin);
    void myRoomPin1Changed(QString pin);
    void myRoomPin2Changed(QString pin);
    // Reaches the session's signal of the same name.
    void credentialsChanged(const Orq::Utils::Credentials::UserCredentials& newCredentials,
        const Orq::Utils::Credentials::CredentialsData& oldCredentials, Orq::Utils::Credentials::Type type);

public slots:
    // Asks first; only "Delete Logs" clears them.
    void clearAllLogsConfirmation();
    // The directory credentials item changed: its user name and password go to the session.
    void saveLdapCredentials();
    // The service's data of the user's room replaces what the page shows; the store keeps the
    // user's own entries.
    void onMyRoomDataChanged(
        QString bridgeId, QString dialinNumber, QString conferenceId, QString moderatorCode, QString securityPin);

private:
    void populateTroubleshoot(SettingsSection* section, QObject* itemParent);
    void populateCredentials(SettingsSection* section, QObject* itemParent);
    void populateMyRoom(SettingsSection* section, QObject* itemParent);
    void updateCredentials(Orq::Utils::Credentials::Type type, SettingsCredentialItem* item);
    // The member that holds a My Room field, or null for another text id.
    static QString AdvancedPageHandler::*myRoomMember(SettingsItemTextId::Value textId);
    // The fewest digits the service takes in a PIN; 0 when it sets none.
    int minimumPinLength() const;
    static QString textIdToCredentialsTypeName(SettingsItemTextId::Value textId);
    SettingsItem* addLoggingSwitch(SettingsSection* section, QObject* itemParent, SettingsItemTextId::Value textId,
        const QString& key, bool defaultValue);

    Orq::Utils::SharedPointer<Orq::Sessions::SessionManagerBase> m_Session;
    QString m_MyRoomDialInNumber;
    QString m_MyRoomHostPin;
    QString m_MyRoomPin1;
    QString m_MyRoomPin2;
};

} // namespace Settings
} // namespace Utils
