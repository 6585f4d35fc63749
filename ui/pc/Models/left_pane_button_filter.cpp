/*
 * Passes the left-pane buttons through and holds back only the hub button, which needs both the
 * configuration and the user's setting to allow it.
 */
#include "Models/left_pane_button_filter.h"

#include "Models/left_pane_buttons_model.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Settings.h>

namespace Models {

const char* const LeftPaneButtonFilter::KHubServiceEnabledKey = "settings/hub/hub_service_enabled";

LeftPaneButtonFilter::LeftPaneButtonFilter(const Orq::Configuration::Config* config, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_Config(config)
    , m_Settings(Orq::Settings::ApplicationSettings)
{
    // Filters again when the source model changes; a change of the setting alone does not trigger
    // that.
    setDynamicSortFilter(true);
}

bool LeftPaneButtonFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (index.data(LeftPaneButtonsModel::ButtonTypeRole).toInt() != LeftPaneButtonsModel::HubButton)
        return true;
    // Without a configuration the hub button stays hidden.
    if (!m_Config || !m_Config->value(Orq::Configuration::ConfigId::Hub).toBool())
        return false;
    // A setting that was never stored counts as on.
    return m_Settings.value(QString::fromLatin1(KHubServiceEnabledKey), true).toBool();
}

} // namespace Models
