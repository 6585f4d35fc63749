#pragma once

#include "Utils/Settings/page_content_provider.h"

#include <Orq/Utils/SharedPointer.h>

#include <QString>

namespace Utils {
namespace Settings {

// The Advanced page: logging, analytics, the log folder, the proxy and the configuration address.
// Its logging signals reach the application, which starts, stops and clears the log files.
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

public slots:
    // Asks first; only "Delete Logs" clears them.
    void clearAllLogsConfirmation();

private:
    void populateTroubleshoot(SettingsSection* section, QObject* itemParent);
    void populateCredentials(SettingsSection* section, QObject* itemParent);
    SettingsItem* addLoggingSwitch(SettingsSection* section, QObject* itemParent, SettingsItemTextId::Value textId,
        const QString& key, bool defaultValue);

    Orq::Utils::SharedPointer<Orq::Sessions::SessionManagerBase> m_Session;
};

} // namespace Settings
} // namespace Utils
