#include "menu_item.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Menu/menu_model.h"

namespace Utils {
namespace Menu {

namespace {

Appearance::Value appearanceOf(qint32 id)
{
    if ((id >= MenuBar::MenuId::EFileOrAppName && id <= MenuBar::MenuId::EContact)
        || id == MenuBar::MenuId::ECallSecurity)
        return Appearance::EUntouched;
    if (id == MenuBar::MenuId::EGroups || id == MenuBar::MenuId::ESharing || id == MenuBar::MenuId::EAddToGroup
        || id == MenuBar::MenuId::ERemoveFromGroup)
        return Appearance::EEnabled;
    return Appearance::EVisible;
}

} // namespace

MenuItem::MenuItem(const QString& text, QObject* parent, uint windowContext)
    : QObject(parent)
    , m_WindowContext(windowContext)
    , m_Text(text)
    , m_Aggregator(new AggregationEnabler(this, true))
{
    static const bool registered = (qRegisterMetaType<MenuItem*>("Utils::Menu::MenuItem*"),
        qRegisterMetaType<MenuModel*>("Utils::Menu::MenuModel*"), true);
    Q_UNUSED(registered)
    CHECKED_CONNECT(m_Aggregator, &AggregationEnabler::visible, this, &MenuItem::setIsVisible);
    CHECKED_CONNECT(m_Aggregator, &AggregationEnabler::enabled, this, &MenuItem::setIsEnabled);
    // QML emits deferredTrigger() from its handler; the entry's work runs later, from the event loop.
    CHECKED_CONNECT(this, &MenuItem::deferredTrigger, this, &MenuItem::trigger, Qt::QueuedConnection);
}

MenuItem::MenuItem(QObject* parent, uint windowContext)
    : MenuItem(QString(), parent, windowContext)
{
}

MenuItem::~MenuItem()
{
    emit aboutToBeDestroyed();
    disconnect(m_Aggregator, nullptr, this, nullptr);
}

MenuItem* MenuItem::fromLayoutItem(const MenuBar::LayoutItem& item, MenuModel* model)
{
    static const QList<MenuBar::ItemType::Value> unallowedTypes{
        MenuBar::ItemType::EActionGroup, MenuBar::ItemType::ELayout, MenuBar::ItemType::EInvalid};
    if (unallowedTypes.contains(item.getType())) {
        APP_LOG(4) << "!unallowedTypes.contains( item.getType() ) failed. Returning from failed assertion with return "
                      "value";
        return nullptr;
    }
    APP_ASSERT_RETURN(model, nullptr);

    MenuItem* entry = model->createMenuItem(QString());
    entry->m_LayoutItemType = item.getType();
    entry->m_Id = item.getId();
    entry->m_VisibilityContext = item.getVisibilityContext();
    entry->m_Context = item.getContext();
    entry->setShortcut(KeyboardShortcuts::getShortcut(item.getShortcut()));
    entry->setIsSeparator(item.getType() == MenuBar::ItemType::ESeparator);
    entry->m_Appearance = appearanceOf(item.getId());
    if (item.getType() == MenuBar::ItemType::EMenu)
        entry->getCreateMenuModel(false);
    else if (item.getType() == MenuBar::ItemType::EText)
        entry->getAggregator()->setEnabledBySender(false, entry);
    return entry;
}

AggregationVoter* MenuItem::getCreateVoter(QObject* context)
{
    APP_ASSERT_RETURN(context, nullptr);
    QPointer<AggregationVoter>& voter = m_Voters[context];
    if (!voter) {
        voter = new AggregationVoter(m_Aggregator);
        // A window that goes must not leave its votes behind: a later window of the same kind
        // would find the entry disabled or hidden for good.
        CHECKED_CONNECT(context, &QObject::destroyed, this, &MenuItem::onVoterContextDestroyed);
    }
    return voter;
}

void MenuItem::onVoterContextDestroyed(QObject* context)
{
    const QPointer<AggregationVoter> voter = m_Voters.take(context);
    delete voter.data();
}

void MenuItem::setMenuModel(MenuModel* model)
{
    if (model == m_MenuModel)
        return;
    const int oldType = itemType();
    m_IsMenu = model != nullptr;
    checkItemType(oldType);

    MenuModel* oldModel = m_MenuModel;
    emit menuModelAboutToChange(oldModel, model);
    if (oldModel) {
        disconnect(oldModel, &QObject::destroyed, this, &MenuItem::onMenuModelDestroyed);
        oldModel->getVoter()->removeAggregator(m_Aggregator);
        if (oldModel->parent() == this)
            oldModel->deleteLater();
    }
    m_MenuModel = model;
    if (model) {
        CHECKED_CONNECT(model, &QObject::destroyed, this, &MenuItem::onMenuModelDestroyed);
        joinMenuModelVotes();
    }
    emit menuModelChanged(model);
}

MenuModel* MenuItem::getCreateMenuModel(bool force)
{
    if (!m_MenuModel || force)
        setMenuModel(new MenuModel(this, m_WindowContext));
    return m_MenuModel;
}

int MenuItem::itemType() const
{
    if (m_IsMenu)
        return ItemType::EMenu;
    if (m_IsSeparator)
        return ItemType::ESeparator;
    if (m_LayoutItemType == MenuBar::ItemType::EText)
        return ItemType::ELabel;
    return ItemType::EPlain;
}

QKeySequence MenuItem::getShortcut(bool force) const
{
    return m_IsMenu && !force ? QKeySequence() : m_Shortcut;
}

QString MenuItem::getShortcutText(bool force) const
{
    return getShortcut(force).toString(QKeySequence::PortableText);
}

void MenuItem::setText(const QString& text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    emit textChanged(text);
}

void MenuItem::setIconSource(const QString& iconSource)
{
    if (iconSource == m_IconSource)
        return;
    m_IconSource = iconSource;
    emit iconSourceChanged(iconSource);
}

void MenuItem::setIsSeparator(bool isSeparator)
{
    if (isSeparator == m_IsSeparator)
        return;
    const int oldType = itemType();
    m_IsSeparator = isSeparator;
    emit isSeparatorChanged(isSeparator);
    checkItemType(oldType);
}

void MenuItem::setIsCheckable(bool isCheckable)
{
    if (isCheckable == m_IsCheckable)
        return;
    m_IsCheckable = isCheckable;
    emit isCheckableChanged(isCheckable);
}

void MenuItem::setIsChecked(bool isChecked)
{
    if (isChecked == m_IsChecked)
        return;
    m_IsChecked = isChecked;
    emit isCheckedChanged(isChecked);
}

void MenuItem::setIsEnabled(bool isEnabled)
{
    if (isEnabled == m_IsEnabled)
        return;
    m_IsEnabled = isEnabled;
    emit isEnabledChanged(isEnabled);
}

void MenuItem::setIsVisible(bool isVisible)
{
    if (isVisible == m_IsVisible)
        return;
    m_IsVisible = isVisible;
    emit isVisibleChanged(isVisible);
}

void MenuItem::setShortcut(const QKeySequence& sequence)
{
    if (sequence == m_Shortcut)
        return;
    m_Shortcut = sequence;
    // Menus, separators and labels never announce a shortcut.
    if (itemType() == ItemType::EPlain) {
        emit shortcutChanged(getShortcut());
        emit shortcutTextChanged(getShortcutText());
    }
}

void MenuItem::setData(const QVariant& data)
{
    m_Data = data;
}

void MenuItem::trigger()
{
    if (m_IsCheckable)
        setIsChecked(!m_IsChecked);
    emit triggered(m_IsCheckable && m_IsChecked);
}

void MenuItem::onMenuModelDestroyed()
{
    // A submenu owned elsewhere went first: the entry is a plain one again.
    const int oldType = itemType();
    m_MenuModel = nullptr;
    m_IsMenu = false;
    checkItemType(oldType);
    emit menuModelChanged(nullptr);
}

void MenuItem::checkItemType(int oldType)
{
    const int type = itemType();
    if (type == oldType)
        return;
    emit itemTypeChanged(type);
    if (!m_Shortcut.isEmpty()) {
        emit shortcutChanged(getShortcut());
        emit shortcutTextChanged(getShortcutText());
    }
}

void MenuItem::joinMenuModelVotes()
{
    switch (m_Appearance) {
    case Appearance::EEnabled:
        m_MenuModel->getVoter()->addAggregator(m_Aggregator, true, false);
        break;
    case Appearance::EVisible:
        m_MenuModel->getVoter()->addAggregator(m_Aggregator, true, true);
        break;
    case Appearance::EUntouched:
        break;
    }
}

} // namespace Menu
} // namespace Utils

// Here, where MenuModel is complete, so that the meta-object can register its pointer type.
#include "moc_menu_item.cpp"
