#include "Models/timeline_tabs_model.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Models/TimelineFilter.h>

#include <algorithm>

namespace Models {

namespace {

using Orq::Configuration::ConfigId;
using Orq::Models::TimelineFilter;

const char* const CallsConfigName = "calls";
const char* const VoicemailConfigName = "voicemail";

QString iconBase(int type)
{
    switch (type) {
    case TimelineFilter::Call:
        return QStringLiteral("qrc:/windows/MainWindow/History/timeline_call_tab");
    case TimelineFilter::VoiceMail:
        return QStringLiteral("qrc:/windows/MainWindow/History/timeline_vm_tab");
    default:
        return QString();
    }
}

} // namespace

TimeLineTabsModel::TimeLineTabsModel(const Orq::Configuration::Config* config, QObject* parent)
    : QAbstractListModel(parent)
    , m_Config(config)
{
    if (!m_Config)
        return;
    // An order of 0 means "not configured": such tabs take the next free place from the front.
    int defaultOrder = 1;
    int callsOrder = m_Config->value(ConfigId::CallsTabOrder).toInt();
    if (callsOrder == 0) {
        callsOrder = defaultOrder;
        defaultOrder = 2;
    }
    m_Tabs.append({TimelineFilter::Call, callsOrder, QLatin1String(CallsConfigName)});
    if (m_Config->value(ConfigId::Voicemail).toBool()) {
        const int order = m_Config->value(ConfigId::VoicemailTabOrder).toInt();
        m_Tabs.append(
            {TimelineFilter::VoiceMail, order == 0 ? defaultOrder : order, QLatin1String(VoicemailConfigName)});
    }
    std::stable_sort(m_Tabs.begin(), m_Tabs.end(), [](const Tab& a, const Tab& b) { return a.order < b.order; });
}

QString TimeLineTabsModel::getToolTip(int index) const
{
    switch (tabTypeAt(index)) {
    case TimelineFilter::Call:
        return tr("Calls");
    case TimelineFilter::VoiceMail:
        return tr("VoiceMail");
    default:
        return QString();
    }
}

int TimeLineTabsModel::tabTypeAt(int index) const
{
    if (index >= 0 && index < m_Tabs.size())
        return m_Tabs.at(index).type;
    if (m_Tabs.isEmpty())
        return TimelineFilter::Call;
    return typeOfConfigName(m_Tabs.first().configName);
}

int TimeLineTabsModel::typeOfConfigName(const QString& configName) const
{
    if (configName == QLatin1String(VoicemailConfigName))
        return TimelineFilter::VoiceMail;
    return TimelineFilter::Call;
}

int TimeLineTabsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Tabs.size();
}

QVariant TimeLineTabsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Tab& tab = m_Tabs.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return iconBase(tab.type);
    case FilterTypeRole:
        return tab.type;
    case OrderRole:
        return tab.order;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TimeLineTabsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(FilterTypeRole, "filterType");
    return names;
}

} // namespace Models
