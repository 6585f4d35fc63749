#pragma once

#include "Utils/Settings/settings_vocabulary.h"

#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Settings {

class SettingsPage;

// The pages of the preferences, in page order, and the one the view shows.
class SettingsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* activePage READ activePageObject NOTIFY activePageChanged)
public:
    enum Role { TitleRole = 0, IconBaseRole = 1, TypeRole = 2, ActiveRole = 3 };

    SettingsModel(QObject* apiController, QObject* parent);
    ~SettingsModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rebuilds the pages that the session's configuration allows (null: signed out). With a session
    // the reported settings of all pages follow in one itemsCollected.
    void configure(Orq::Sessions::SessionManagerBase* session);
    SettingsPage* getActivePage() const;
    // The type last asked for; it outlives the page (which a rebuild deletes).
    int activePageType() const { return m_ActivePageType; }
    SettingsPage* findPage(SettingsPageType::Value pageType) const;

    // The numbers come from QML and from requests: one that names no page changes nothing.
    Q_INVOKABLE void activatePage(
        int pageType, int sectionType = SettingsSectionType::Invalid, int itemTextId = SettingsItemTextId::Invalid);
    // Invalid past the last page (or before the first).
    Q_INVOKABLE Utils::Settings::SettingsPageType::Value nextPageType() const;
    Q_INVOKABLE Utils::Settings::SettingsPageType::Value prevPageType() const;

signals:
    void activePageChanged(QObject* activePage);
    void itemsCollected(QMap<QString, QString> items);

private slots:
    void pageSectionsChanged();
    void pageTitleChanged();

private:
    QObject* activePageObject() const;

    QList<SettingsPage*> m_Pages;
    QPointer<SettingsPage> m_ActivePage;
    int m_ActivePageType = SettingsPageType::Invalid;
    QPointer<QObject> m_ApiController;
    QMap<QString, QString> m_CollectedItems;
};

} // namespace Settings
} // namespace Utils
