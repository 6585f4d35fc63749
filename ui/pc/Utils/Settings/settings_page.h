#pragma once

#include "Utils/Settings/settings_vocabulary.h"

#include <Orq/Configuration/ConfigId.h>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>

namespace Orq {
namespace ApiProvider {
class Controller;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Settings {

class PageContentProvider;
class SettingsSection;

// One page of the preferences. It owns its handler and its sections, picks the sections the
// session's configuration allows, drops the ones that stay or become empty and collects the
// values reported to the API provider.
class SettingsPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Utils::Settings::SettingsPageType::Value type READ getType CONSTANT)
    Q_PROPERTY(QString title READ getTitle NOTIFY titleChanged)
    Q_PROPERTY(QString iconBase READ getIconBase CONSTANT)
    Q_PROPERTY(
        QQmlListProperty<Utils::Settings::SettingsSection> sections READ getSectionsProperty NOTIFY sectionsChanged)

public:
    // type travels as a number; one that names no page makes an Invalid page, which has nothing.
    SettingsPage(int type, QObject* apiController, QObject* parent);
    ~SettingsPage() override;

    // Rebuilds the sections for the session (null: signed out).
    void configure(Orq::Sessions::SessionManagerBase* session);

    SettingsPageType::Value getType() const { return m_Type; }
    QString getTitle() const;
    QString getIconBase() const;
    QList<SettingsSection*> getSections() const { return m_Sections; }
    bool hasSections() const { return !m_Sections.isEmpty(); }
    PageContentProvider* getContentProvider() const { return m_ContentProvider; }
    // Key name to value text of the reported settings that configure collected.
    QMap<QString, QString> getApiItems() const { return m_ApiItems; }
    void clearApiItems() { m_ApiItems.clear(); }

    // Help keyword for the control that has the keyboard focus, else the page's own.
    QString getHelpContext() const;
    // Empty for an item without a keyword of its own.
    static QString getHelpContextForItem(SettingsItemTextId::Value textId);
    // Text id of the settings control that is object or one of its ancestors; Invalid when none.
    static SettingsItemTextId::Value findFocusItemSettingsTextId(const QObject* object);
    static bool isApiExposedSection(SettingsSectionType::Value sectionType);
    // Configuration value id of the session read as a boolean; false without a session or
    // without a configuration.
    static bool configurationValue(
        const Orq::Sessions::SessionManagerBase* session, Orq::Configuration::ConfigId::Id id);

    bool event(QEvent* event) override;

signals:
    void titleChanged(QString title);
    void sectionsChanged();

public slots:
    void pageChanged(QObject* page);
    // Numbers that name no section (or no item) activate nothing (or only the section).
    void activateSection(int sectionType, int itemTextId);

private slots:
    void sectionItemsChanged();

private:
    QList<SettingsSectionType::Value> listSections(const Orq::Sessions::SessionManagerBase* session) const;
    void collectApiItems(const SettingsSection* section);
    QString getPageHelpContext() const;

    QQmlListProperty<SettingsSection> getSectionsProperty();
    static int sectionCount(QQmlListProperty<SettingsSection>* list);
    static SettingsSection* sectionAt(QQmlListProperty<SettingsSection>* list, int index);

    QMap<QString, QString> m_ApiItems;
    const SettingsPageType::Value m_Type;
    PageContentProvider* m_ContentProvider = nullptr;
    QList<SettingsSection*> m_Sections;
    QPointer<Orq::ApiProvider::Controller> m_apiController;
};

} // namespace Settings
} // namespace Utils
