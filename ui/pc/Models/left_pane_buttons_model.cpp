/*
 * Builds the list of left-pane buttons once, in the constructor, from a fixed table and the
 * session's configuration, and then picks the view to start on. The list does not change
 * afterwards, so the model sends no row or reset signals, and new configuration values show only
 * in a new model. The current view is held as a type number while the model lives and is written
 * to the user's settings, as a configuration name, when it is destroyed.
 */
#include "Models/left_pane_buttons_model.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <algorithm>
#include <optional>

namespace Models {

const char* const LeftPaneButtonsModel::KLastViewKey = "mainWindow/leftpane";

namespace {

using Config = Orq::Configuration::ConfigId;

struct ButtonDefinition
{
    int type;
    // Identifies the button in the configured default and in the saved last view, so renaming it
    // orphans values already stored.
    const char* configName;
    // The configuration value that must be true, none for always; and the one of the button's place.
    std::optional<Config::Id> presentWhen;
    Config::Id orderValue;
    const char* icon;
};

// In the order that running default positions are handed out.
const ButtonDefinition KButtons[] = {
    {LeftPaneButtonsModel::ContactsButton, "contacts", {}, Config::ContactsButtonOrder,
        "qrc:/windows/MainWindow/lp_contacts"},
    {LeftPaneButtonsModel::ChatHistoryButton, "chat-history", Config::Chat, Config::ChatHistoryButtonOrder,
        "qrc:/windows/MainWindow/lp_history_chat"},
    {LeftPaneButtonsModel::CallHistoryButton, "history", {}, Config::CallHistoryButtonOrder,
        "qrc:/windows/MainWindow/lp_history_call"},
    {LeftPaneButtonsModel::DialpadButton, "dialpad", {}, Config::DialpadButtonOrder,
        "qrc:/windows/MainWindow/lp_dialpad"},
    {LeftPaneButtonsModel::DirectoryButton, "directory", Config::EnterpriseDirectory, Config::DirectoryButtonOrder,
        "qrc:/windows/MainWindow/lp_directory"},
    {LeftPaneButtonsModel::WebButton, "web-button", Config::WebLinks, Config::WebButtonOrder,
        "qrc:/windows/MainWindow/lp_extapp"},
    {LeftPaneButtonsModel::HubButton, "hub-button", Config::Hub, Config::HubButtonOrder,
        "qrc:/windows/MainWindow/lp_hub"},
};

// Searches by type because the table's order differs from the enum's numbers; an unknown type
// gives an empty string.
QString iconOf(int type)
{
    for (const ButtonDefinition& definition : KButtons) {
        if (definition.type == type)
            return QString::fromLatin1(definition.icon);
    }
    return QString();
}

} // namespace

LeftPaneButtonsModel::LeftPaneButtonsModel(Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : QAbstractListModel(parent)
    , m_Session(session)
{
    // Without a session or configuration the model stays empty and the view stays ContactsButton.
    if (!session) {
        APP_LOG(4) << "session failed. Returning from failed assertion";
        return;
    }
    m_Config = session->configuration();
    if (!m_Config)
        return;
    buildButtons();
    if (!m_Buttons.isEmpty())
        chooseInitialView();
}

LeftPaneButtonsModel::~LeftPaneButtonsModel()
{
    // Stays empty when the last view has no button in the list, as with SettingsButton; the next
    // start then falls back to the configured default.
    QString name;
    for (const Button& button : qAsConst(m_Buttons)) {
        if (button.type == m_LastActiveView) {
            name = button.configName;
            break;
        }
    }
    // The session supplies the path of the user's settings, so nothing is saved if it was
    // destroyed before the model.
    if (m_Session)
        Orq::Settings(Orq::Settings::UserSettings, m_Session->userLocalData())
            .setValue(QString::fromLatin1(KLastViewKey), name);
}

void LeftPaneButtonsModel::buildButtons()
{
    int runningDefault = 1;
    for (const ButtonDefinition& definition : KButtons) {
        if (definition.presentWhen && !m_Config->value(*definition.presentWhen).toBool())
            continue;
        int order = m_Config->value(definition.orderValue).toInt();
        // An order of 0, which toInt also gives for a missing or non-numeric value, means no
        // configured place. Only such buttons advance the counter: with orders 0, 0, 1, 0 for the
        // first four buttons, they get 1, 2, 1, 3.
        if (order == 0)
            order = runningDefault++;
        m_Buttons.append({definition.type, order, QString::fromLatin1(definition.configName)});
    }
    // Must be stable, since a configured place can equal a handed-out one. In the example above
    // the two buttons with 1 keep their table order, giving contacts, history, chat-history,
    // dialpad.
    std::stable_sort(
        m_Buttons.begin(), m_Buttons.end(), [](const Button& a, const Button& b) { return a.order < b.order; });
}

// Tries the saved view, then the configured default, then the first button. The list must not be
// empty, because first() is called on it.
void LeftPaneButtonsModel::chooseInitialView()
{
    QString name;
    if (m_Session)
        name = Orq::Settings(Orq::Settings::UserSettings, m_Session->userLocalData())
                   .value(QString::fromLatin1(KLastViewKey))
                   .toString();
    if (name.isEmpty())
        name = getConfDefaultButtonAsString();
    const bool known = std::any_of(
        m_Buttons.cbegin(), m_Buttons.cend(), [&name](const Button& button) { return button.configName == name; });
    // The name may belong to a button that the configuration has since switched off.
    if (!known)
        name = m_Buttons.first().configName;
    m_LastActiveView = confNameToButtonType(name);
}

QString LeftPaneButtonsModel::getToolTip(int button) const
{
    switch (button) {
    case ContactsButton:
        return tr("Contacts");
    case ChatHistoryButton:
        return tr("Chat History");
    case CallHistoryButton:
        return tr("Call History");
    case DialpadButton:
        return tr("Dialpad");
    case DirectoryButton:
        return tr("Directory");
    case SettingsButton:
        return tr("Options");
    default:
        return QString();
    }
}

QString LeftPaneButtonsModel::getConfDefaultButtonAsString() const
{
    return m_Config ? m_Config->value(Config::DefaultLeftPaneButton).toString() : QString();
}

// An unknown name gives the same answer as "contacts", which is why chooseInitialView checks the
// name against the list beforehand.
int LeftPaneButtonsModel::confNameToButtonType(const QString& configName) const
{
    for (const Button& button : m_Buttons) {
        if (button.configName == configName)
            return button.type;
    }
    return ContactsButton;
}

int LeftPaneButtonsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_Buttons.size();
}

QVariant LeftPaneButtonsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_Buttons.size())
        return QVariant();
    const Button& button = m_Buttons.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The display role carries the icon's address, not a text; the readable name is in the
        // tooltip.
        return iconOf(button.type);
    case Qt::ToolTipRole:
        return button.type == WebButton || button.type == HubButton ? QString() : getToolTip(button.type);
    case ButtonTypeRole:
        return button.type;
    case OrderRole:
        return button.order;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LeftPaneButtonsModel::roleNames() const
{
    // Starts from the base names so that QML can still use "display" and "toolTip" beside
    // "buttonType".
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ButtonTypeRole, "buttonType");
    return names;
}

} // namespace Models
