#pragma once

#include "Utils/Settings/settings_vocabulary.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Settings {

class PageContentProvider;
class SettingsItem;

// A titled group of items on a settings page. The page creates it, the page's handler fills it;
// the items are its Qt children, the list only tracks the top-level ones.
class SettingsSection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Utils::Settings::SettingsSectionType::Value type READ getType CONSTANT)
    Q_PROPERTY(QString header READ getHeader NOTIFY headerChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QQmlListProperty<Utils::Settings::SettingsItem> items READ getItems NOTIFY itemsChanged)

public:
    SettingsSection(SettingsSectionType::Value type, QObject* parent);
    ~SettingsSection() override;

    SettingsSectionType::Value getType() const { return m_Type; }
    bool isVisible() const { return m_Visible; }
    QString getHeader() const;
    QList<SettingsItem*> getItemsList() const { return m_Items; }
    QQmlListProperty<SettingsItem> getItems();

    void addItem(SettingsItem* item);
    // Drops the current items and has the handler fill the section anew.
    void configure(PageContentProvider* provider, Orq::Sessions::SessionManagerBase* session);
    // Brings the section, and the first item with textId (depth first), into view.
    void activate(SettingsItemTextId::Value textId);

    bool event(QEvent* event) override;

signals:
    void headerChanged(QString header);
    void visibleChanged(bool visible);
    void itemsChanged();
    void activated();

public slots:
    void setVisible(bool visible);

private slots:
    void removeItemFromList(QObject* item);

private:
    static int itemCount(QQmlListProperty<SettingsItem>* list);
    static SettingsItem* itemAt(QQmlListProperty<SettingsItem>* list, int index);

    const SettingsSectionType::Value m_Type;
    bool m_Visible = true;
    QList<SettingsItem*> m_Items;
};

} // namespace Settings
} // namespace Utils
