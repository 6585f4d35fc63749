#include "settings_model.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Settings/settings_page.h"

namespace Utils {
namespace Settings {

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

int SettingsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: pages have no rows below them.
    return parent.isValid() ? 0 : m_Pages.size();
}

QVariant SettingsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_Pages.size()) {
        APP_LOG(3) << "trying to access invalid item, valid: " << index.isValid() << ", index: " << index.row();
        return QVariant();
    }
    const SettingsPage* page = m_Pages.at(index.row());
    switch (role) {
    case TitleRole:
        return page->getTitle();
    case IconBaseRole:
        return page->getIconBase();
    case TypeRole:
        return int(page->getType());
    case ActiveRole:
        return page == m_ActivePage;
    default:
        APP_ASSERT_RETURN(false, QVariant());
    }
}

QHash<int, QByteArray> SettingsModel::roleNames() const
{
    return {{TitleRole, "title"}, {IconBaseRole, "iconBase"}, {TypeRole, "type"}, {ActiveRole, "active"}};
}

void SettingsModel::configure(Orq::Sessions::SessionManagerBase* session)
{
    // Announced as a reset, so that anything attached to the model never reads a deleted page.
    beginResetModel();
    const bool hadActivePage = !m_ActivePage.isNull();
    qDeleteAll(m_Pages);
    m_Pages.clear();

    using Config = Orq::Configuration::ConfigId;
    const auto config = [session](Config::Id id) { return SettingsPage::configurationValue(session, id); };
    QList<SettingsPageType::Value> types;
    if (!session) {
        types << SettingsPageType::General << SettingsPageType::Advanced;
    } else {
        types << SettingsPageType::General;
        if (config(Config::Chat) || config(Config::SoftphoneCalls) || config(Config::VideoCalls))
            types << SettingsPageType::Media;
        if (config(Config::ServerCallSettings))
            types << SettingsPageType::IncomingCalls;
        if (config(Config::ServerCallSettings) || config(Config::SoftphoneCalls) || config(Config::DeskPhoneCalls))
            types << SettingsPageType::OutgoingCalls;
        if (config(Config::VoicemailSettings))
            types << SettingsPageType::Voicemail;
        types << SettingsPageType::Services;
        if (config(Config::ApiProvider))
            types << SettingsPageType::Extensions;
        types << SettingsPageType::Advanced;
    }

    for (SettingsPageType::Value type : qAsConst(types)) {
        auto* page = new SettingsPage(type, m_ApiController, this);
        page->configure(session);
        if (session) {
            const QMap<QString, QString> apiItems = page->getApiItems();
            for (auto it = apiItems.cbegin(); it != apiItems.cend(); ++it)
                m_CollectedItems.insert(it.key(), it.value());
            page->clearApiItems();
        }
        if (!page->hasSections()) {
            delete page;
            continue;
        }
        CHECKED_CONNECT(page, &SettingsPage::sectionsChanged, this, &SettingsModel::pageSectionsChanged);
        CHECKED_CONNECT(page, &SettingsPage::titleChanged, this, &SettingsModel::pageTitleChanged);
        CHECKED_CONNECT(this, &SettingsModel::activePageChanged, page, &SettingsPage::pageChanged);
        m_Pages.append(page);
    }
    endResetModel();

    // The active page went with the old pages; the view learns that none is shown.
    if (hadActivePage)
        emit activePageChanged(nullptr);

    if (session) {
        emit itemsCollected(m_CollectedItems);
        m_CollectedItems.clear();
    }
}

SettingsPage* SettingsModel::getActivePage() const
{
    return m_ActivePage;
}

QObject* SettingsModel::activePageObject() const
{
    return m_ActivePage;
}

SettingsPage* SettingsModel::findPage(SettingsPageType::Value pageType) const
{
    for (SettingsPage* page : m_Pages) {
        if (page->getType() == pageType)
            return page;
    }
    return nullptr;
}

void SettingsModel::activatePage(int type, int sectionType, int itemTextId)
{
    if (!isValidValue<SettingsPageType::Value>(type)) {
        APP_LOG(3) << "trying to activate unknown page: " << valueLogText<SettingsPageType::Value>(type);
        return;
    }
    const auto pageType = SettingsPageType::Value(type);
    if (pageType == SettingsPageType::Invalid) {
        // The page pointer stays, so that the view reopens on the page last shown.
        m_ActivePageType = pageType;
        emit activePageChanged(nullptr);
        return;
    }
    SettingsPage* page = findPage(pageType);
    if (page != m_ActivePage || pageType != m_ActivePageType) {
        const QModelIndex previous = index(m_Pages.indexOf(m_ActivePage));
        m_ActivePage = page;
        m_ActivePageType = pageType;
        emit activePageChanged(page);
        for (const QModelIndex& changed : {previous, index(m_Pages.indexOf(page))}) {
            if (changed.isValid())
                emit dataChanged(changed, changed, {ActiveRole});
        }
    }
    if (m_ActivePage && m_ActivePage->getType() == pageType && sectionType != SettingsSectionType::Invalid)
        m_ActivePage->activateSection(sectionType, itemTextId);
}

SettingsPageType::Value SettingsModel::nextPageType() const
{
    int index = m_Pages.indexOf(m_ActivePage);
    // Without an active page the first page is next.
    APP_CHECK(index != -1);
    ++index;
    return index < m_Pages.size() ? m_Pages.at(index)->getType() : SettingsPageType::Invalid;
}

SettingsPageType::Value SettingsModel::prevPageType() const
{
    const int index = m_Pages.indexOf(m_ActivePage);
    APP_CHECK(index != -1);
    return index > 0 ? m_Pages.at(index - 1)->getType() : SettingsPageType::Invalid;
}

void SettingsModel::pageTitleChanged()
{
    const QModelIndex changed = index(m_Pages.indexOf(qobject_cast<SettingsPage*>(sender())));
    if (changed.isValid())
        emit dataChanged(changed, changed, {TitleRole});
}

void SettingsModel::pageSectionsChanged()
{
    auto* page = qobject_cast<SettingsPage*>(sender());
    if (!page || page->hasSections())
        return;
    const int row = m_Pages.indexOf(page);
    if (row < 0)
        return;
    if (page == m_ActivePage)
        activatePage(SettingsPageType::General);
    beginRemoveRows(QModelIndex(), row, row);
    m_Pages.removeAt(row);
    endRemoveRows();
    // Still active when it is the General page itself: no page is shown any more.
    if (page == m_ActivePage) {
        m_ActivePage = nullptr;
        emit activePageChanged(nullptr);
    }
    disconnect(this, &SettingsModel::activePageChanged, page, &SettingsPage::pageChanged);
    // Later: the page is in the middle of emitting.
    page->deleteLater();
}

} // namespace Settings
} // namespace Utils
