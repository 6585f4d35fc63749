#pragma once

#include <Orq/Settings.h>

#include <QSortFilterProxyModel>

namespace Orq {
namespace Configuration {
class Config;
}
} // namespace Orq

namespace Models {

// The left-pane buttons as QML draws them: the hub button only while the hub service is on.
class LeftPaneButtonFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    static const char* const KHubServiceEnabledKey;

    LeftPaneButtonFilter(const Orq::Configuration::Config* config, QObject* parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const Orq::Configuration::Config* m_Config;
    // Where the user switches the hub service; read at every filtering.
    Orq::Settings m_Settings;
};

} // namespace Models
