#pragma once

#include "Utils/Settings/settings_vocabulary.h"

#include <QAbstractListModel>
#include <QPointer>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Settings {

class SettingsPage;

// The pages of the preferences and the one the view shows.
class SettingsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* activePage READ activePageObject NOTIFY activePageChanged)
public:
    SettingsModel(QObject* apiController, QObject* parent);
    ~SettingsModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rebuilds the pages that the session's configuration allows (null: signed out).
    void configure(Orq::Sessions::SessionManagerBase* session);
    SettingsPage* getActivePage() const;
    int activePageType() const { return m_ActivePageType; }
    SettingsPage* findPage(int pageType) const;

    Q_INVOKABLE void activatePage(Utils::Settings::SettingsPageType::Value pageType,
                                  Utils::Settings::SettingsSectionType::Value sectionType = SettingsSectionType::Invalid,
                                  Utils::Settings::SettingsItemTextId::Value itemTextId = SettingsItemTextId::Invalid);

signals:
    void activePageChanged(QObject* activePage);
    void itemsCollected(QMap<QString, QString> items);

private:
    QObject* activePageObject() const;

    QList<SettingsPage*> m_Pages;
    QPointer<SettingsPage> m_ActivePage;
    int m_ActivePageType = SettingsPageType::Invalid;
    QPointer<QObject> m_ApiController;
};

} // namespace Settings
} // namespace Utils
