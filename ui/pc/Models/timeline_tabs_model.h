#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace Orq {
namespace Configuration {
class Config;
}
} // namespace Orq

namespace Models {

// The tabs above the call history (calls, and voicemail when the service offers it) in the order
// the configuration gives them, and the history filter the main window applied last.
class TimeLineTabsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { FilterTypeRole = 291, OrderRole = 347 };

    // config may be null: then there are no tabs.
    TimeLineTabsModel(const Orq::Configuration::Config* config, QObject* parent);

    // The tool tip of the tab type at that list index (see tabTypeAt).
    Q_INVOKABLE QString getToolTip(int index) const;
    // The filter type of the tab at a list index; out of range, that of the first tab, or the
    // calls filter when there are none.
    int tabTypeAt(int index) const;

    int activeFilterType() const { return m_ActiveFilterType; }
    void setActiveFilterType(int type) { m_ActiveFilterType = type; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Tab
    {
        int type;
        int order;
        QString configName;
    };

    int typeOfConfigName(const QString& configName) const;

    QList<Tab> m_Tabs;
    int m_ActiveFilterType = 1;
    const Orq::Configuration::Config* m_Config = nullptr;
};

} // namespace Models
