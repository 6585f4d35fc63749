#pragma once

#include <Orq/Configuration/ConfigId.h>
#include <QtCore/qcontainerfwd.h>

class QVariant;

namespace Orq {
namespace Configuration {
class Config;
}
} // namespace Orq

namespace Utils {

class MenuBarLayout;
namespace MenuBar {
class LayoutItem;
}

// Removes from a menu layout what the session's configuration does not allow. It decides once,
// when it runs; later changes of the configuration do not reach a filtered layout.
class MenuBarLayoutFilter
{
public:
    // Without a configuration every value reads as false or empty.
    explicit MenuBarLayoutFilter(const Orq::Configuration::Config* config);

    static void filter(const Orq::Configuration::Config* config, MenuBarLayout& layout);
    void filter(MenuBarLayout& layout) const;
    // Whether the item stays.
    bool isEnabled(const MenuBar::LayoutItem& item) const;

private:
    void filterItems(QList<MenuBar::LayoutItem>& items) const;
    bool isActionEnabled(int actionId) const;
    bool isMenuEnabled(int menuId) const;
    QVariant value(Orq::Configuration::ConfigId::Id id) const;
    bool isSet(Orq::Configuration::ConfigId::Id id) const;

    const Orq::Configuration::Config* m_Config;
};

} // namespace Utils
