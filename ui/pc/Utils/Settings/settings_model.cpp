#include "settings_model.h"

#include "Utils/app_logging.h"

namespace Utils {
namespace Settings {

// The pages themselves come with the preferences window; until then the model holds none.
class SettingsPage : public QObject
{
public:
    int getType() const { return m_Type; }

private:
    int m_Type = SettingsPageType::Invalid;
};

SettingsModel::SettingsModel(QObject* apiController, QObject* parent)
    : QAbstractListModel(parent)
    , m_ApiController(apiController)
{
    qRegisterMetaType<SettingsPageType::Value>("Utils::Settings::SettingsPageType::Value");
    qRegisterMetaType<SettingsSectionType::Value>("Utils::Settings::SettingsSectionType::Value");
    qRegisterMetaType<SettingsItemTextId::Value>("Utils::Settings::SettingsItemTextId::Value");
}

SettingsModel::~SettingsModel()
{
    qDeleteAll(m_Pages);
}

int SettingsModel::rowCount(const QModelIndex&) const
{
    return m_Pages.size();
}

QVariant SettingsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_Pages.size()) {
        APP_LOG(3) << "trying to access invalid item, valid: " << index.isValid() << ", index: " << index.row();
        return QVariant();
    }
    const SettingsPage* page = m_Pages.at(index.row());
    switch (role) {
    case 2:
        return page->getType();
    case 3:
        return page == m_ActivePage;
    default:
        APP_ASSERT_RETURN(false, QVariant());
    }
}

QHash<int, QByteArray> SettingsModel::roleNames() const
{
    return {{0, "title"}, {1, "iconBase"}, {2, "type"}, {3, "active"}};
}

void SettingsModel::configure(Orq::Sessions::SessionManagerBase*)
{
    qDeleteAll(m_Pages);
    m_Pages.clear();
}

SettingsPage* SettingsModel::getActivePage() const
{
    return m_ActivePage;
}

QObject* SettingsModel::activePageObject() const
{
    return m_ActivePage;
}

SettingsPage* SettingsModel::findPage(int pageType) const
{
    for (SettingsPage* page : m_Pages) {
        if (page->getType() == pageType)
            return page;
    }
    return nullptr;
}

void SettingsModel::activatePage(SettingsPageType::Value pageType, SettingsSectionType::Value,
                                 SettingsItemTextId::Value)
{
    if (!isValidValue<SettingsPageType::Value>(pageType)) {
        APP_LOG(3) << "trying to activate unknown page: " << valueLogText<SettingsPageType::Value>(pageType);
        return;
    }
    if (pageType == SettingsPageType::Invalid) {
        m_ActivePageType = pageType;
        emit activePageChanged(nullptr);
        return;
    }
    SettingsPage* page = findPage(pageType);
    if (page != m_ActivePage || pageType != m_ActivePageType) {
        m_ActivePage = page;
        m_ActivePageType = pageType;
        emit activePageChanged(page);
    }
}

} // namespace Settings
} // namespace Utils
