#pragma once

#include "Utils/Settings/page_content_provider.h"

#include <QHash>
#include <QModelIndex>
#include <QPointer>

class QAbstractItemModel;

namespace Orq {
namespace ApiProvider {
class ConnectorData;
class Controller;
} // namespace ApiProvider
} // namespace Orq

namespace Utils {
namespace Settings {

// The Extensions page: Outlook's contact search and calendar, and the add-ins (connectors) that
// reach the client through its local API, each switched on or off with its details below it.
class ExtensionsPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    ExtensionsPageHandler(QObject* controller, QObject* parent);
    ~ExtensionsPageHandler() override;

    void populateSection(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool quiet) const override;
    QString getErrorText(const SettingsItem& item, bool quiet) const override;
    QString getText(const SettingsItem& item, bool quiet) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool quiet) const override;

public slots:
    // A connector's switch: the connector is accepted or rejected.
    void extensionEnabledChanged(bool enabled);
    // The platform changed a connector: its switch and details follow.
    void connectorChanged();
    void extensionsAdded(QModelIndex parent, int first, int last);

private:
    void populateContactsAndCalendars(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent);
    void addOutlookSwitch(SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent,
        SettingsItemTextId::Value textId, const QString& key, bool valueDefault);
    void seedConnectorPolicy(const Orq::Sessions::SessionManagerBase* session);
    void populateManageExtensions(
        SettingsSection* section, const Orq::Sessions::SessionManagerBase* session, QObject* itemParent);
    // The add-in a row or one of its detail lines stands for; null once the add-in is gone.
    Orq::ApiProvider::ConnectorData* connectorForItem(const QObject* item) const;
    void setConnectorOfItem(SettingsItem* item, Orq::ApiProvider::ConnectorData* connector);

    QPointer<Orq::ApiProvider::Controller> m_ApiController;
    QPointer<QAbstractItemModel> m_ConnectorModel;
    QPointer<SettingsItem> m_ConnectorListItem;
    QHash<const QObject*, QPointer<Orq::ApiProvider::ConnectorData>> m_ItemConnectors;
};

} // namespace Settings
} // namespace Utils
