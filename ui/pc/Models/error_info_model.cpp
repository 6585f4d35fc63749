/*
 * Keeps the error banners as rows of a list model, with at most one row per id. Rows change in two
 * ways: updateSessionStatuses() compares the shown rows with a freshly built list of what is
 * wrong, while signals for single events add or drop their own row through addFilled() and
 * removeData(). setDataTexts() derives a row's texts from its id and the current state, so rows
 * can be rewritten in place after a language change or when another chat is closed. m_Reconnecting
 * is shared by these paths and replaces the banners of the single connections with one network
 * banner. showExtendedInfo() opens the detail behind a row.
 */
#include "error_info_model.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Base/string_helper.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/OutlookPlugin.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/SettingsValue.h>
#include <Orq/Vek/VekCredentialsControl.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QMetaEnum>
#include <QTimer>
#include <QWidget>

namespace Models {

using Orq::Configuration::ConfigId;
using Orq::Sessions::SubSession;
namespace Settings = Utils::Settings;

namespace {

// While this setting is on, addData() opens the detail of each new row at once instead of only
// listing it.
const char KPopupErrorsKey[] = "settings/accessibility/enablePopupErrors";
// Read as the time of the last dismissal in milliseconds since the epoch; a missing value reads as
// 0 and so counts as dismissed long ago.
const char KExpiryNotificationKey[] = "settings/password/expiryNotification";
const char KOutlookSearchKey[] = "settings/outlook_search_enabled";
const char KOutlookCalendarKey[] = "settings/outlook_calendar_enabled";
// The detail text lists this many of the latest peers whose chats the session limit closed; the
// banner counts up to the number kept.
const int KTurnedAwayNamesShown = 20;
// The longest banner title a box's title bar shows whole; a longer one (names in it) opens the text.
const int KLongestBoxTitle = 40;
// Also bounds the peer addresses remembered by heldMessagesDropped(), so neither collection grows
// without end.
const int KTurnedAwayNamesKept = 1000;

// Names an id for the log, for example "Models::ErrorInfoModel::Id(Network)". A value without an
// enum key shows as its number instead. fromType() needs Id to stay registered with Qt's
// meta-object system.
QString idText(int id)
{
    const QMetaEnum ids = QMetaEnum::fromType<ErrorInfoModel::Id>();
    const char* key = ids.valueToKey(id);
    return QStringLiteral("%1::%2(%3)")
        .arg(QLatin1String(ids.scope()), QLatin1String(ids.name()),
            key ? QString::fromLatin1(key) : QString::number(id));
}

} // namespace

// Each connect step checks the session, or the controller it takes from it, and returns early when
// there is none. Apart from an Outlook plugin error, no row is raised here: the others wait for a
// signal or a call.
ErrorInfoModel::ErrorInfoModel(Orq::Sessions::SessionManagerBase* session, bool combineSipAndXmpp, QObject* parent)
    : QAbstractListModel(parent)
    , m_Session(session)
    , m_CombineSipAndXmpp(combineSipAndXmpp)
{
    // Must exist before handleOutlookPluginErrors() runs below, because that call can reach
    // addData(), which reads this setting.
    m_EnablePopupErrors = new Orq::Utils::SettingsValueBool(
        Orq::Settings::UserSettings, QString::fromLatin1(KPopupErrorsKey), false, session, this);
    APP_LOG(0) << "Construct";
    connectSessionStateSignals();
    connectVekCallHistorySignals();
    connectContactSignals();
    connectCredentialControlSignals();
    connectOutlookFeatureSignals();
    connectCommsSignals();
    // Picks up a plugin error that is there already; none of the signals connected above reports
    // one directly.
    handleOutlookPluginErrors();
    // Qt sends LanguageChange to widgets, and a widget passes it on to its child objects. Under
    // any other parent, or none, the event would not arrive by itself, so the model registers for
    // it and event() can translate the rows again.
    if (!parent || !parent->isWidgetType())
        Utils::QObjectLanguageChange::registerObject(this);
}

ErrorInfoModel::~ErrorInfoModel()
{
    APP_LOG(0) << "Destruct";
}

void ErrorInfoModel::connectSessionStateSignals()
{
    if (!m_Session)
        return;
    CHECKED_CONNECT(m_Session.data(), &Orq::Sessions::SessionManagerBase::subSessionStateChanged, this,
        &ErrorInfoModel::updateSessionStatuses);
    // Reconnection has a slot of its own because m_Reconnecting has to be set before the banners
    // are worked out again.
    CHECKED_CONNECT(m_Session.data(), &Orq::Sessions::SessionManagerBase::reconnectionStateChanged, this,
        &ErrorInfoModel::reconnectionStateChanged);
}

void ErrorInfoModel::connectCommsSignals()
{
    Orq::Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    if (!comms)
        return;
    // Both signals feed the one ChatsTurnedAway row: this one supplies the names, the next one the
    // counts of messages that were not kept.
    CHECKED_CONNECT(
        comms, &Orq::Controllers::CommsSessionController::chatTurnedAway, this, &ErrorInfoModel::chatTurnedAway);
    CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::heldMessagesDropped, this,
        &ErrorInfoModel::heldMessagesDropped);
}

// The two signals are a pair: a failure raises the VEKCallLogs row and the next successful
// retrieval clears it. updateSessionStatuses() leaves that row alone, so losing the second
// connection would leave the banner standing.
void ErrorInfoModel::connectVekCallHistorySignals()
{
    Orq::Vek::VekCallHistoryController* history = m_Session ? m_Session->vekCallHistoryController() : nullptr;
    if (!history)
        return;
    CHECKED_CONNECT(
        history, &Orq::Vek::VekCallHistoryController::vekCallLogsReceived, this, &ErrorInfoModel::vekCallLogsReceived);
    CHECKED_CONNECT(history, &Orq::Vek::VekCallHistoryController::vekCallLogsRetrievalFailed, this,
        &ErrorInfoModel::vekCallLogsRetrievalFailed);
}

// Covers later changes only. A list that is read-only already is found by
// getCreateMissingServices(), which asks the contacts directly.
void ErrorInfoModel::connectContactSignals()
{
    if (!m_Session)
        return;
    if (Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = m_Session->contactsManager())
        CHECKED_CONNECT(
            contacts.data(), &Orq::Contacts::Contacts::readOnlyChanged, this, &ErrorInfoModel::contactsReadOnlyChanged);
}

void ErrorInfoModel::connectCredentialControlSignals()
{
    Orq::Vek::VekCredentialsControl* credCtrl = m_Session ? m_Session->credentialsControl() : nullptr;
    if (!credCtrl)
        return;
    using Orq::Vek::VekCredentialsControl;
    // Here the direction is reversed: the model emits and the credentials control acts, so the
    // user's choice on the banner reaches the control without a direct call.
    CHECKED_CONNECT(
        this, &ErrorInfoModel::credentialUpdateSelected, credCtrl, &VekCredentialsControl::credentialsUpdateNeeded);
    CHECKED_CONNECT(this, &ErrorInfoModel::pwdExpiryNotifyIgnored, credCtrl,
        &VekCredentialsControl::storeNotificationCancelledTimeStamp);
    CHECKED_CONNECT(
        credCtrl, &VekCredentialsControl::notifyCredentialsExpiry, this, &ErrorInfoModel::notifyCredentialsExpiry);
    // Only the end of a pending notification is handled here; a new one arrives through
    // notifyCredentialsExpiry, which also checks the threshold and the last dismissal.
    CHECKED_CONNECT(credCtrl, &VekCredentialsControl::expiryNotificationChanged, this, [this](bool pending) {
        if (!pending)
            removeCredentialsExpiryNotify();
    });
    // A failed change keeps the banner.
    CHECKED_CONNECT(
        credCtrl, &VekCredentialsControl::passwordChangeResult, this, &ErrorInfoModel::removeCredentialsExpiryNotify);
}

// The banner "Outlook not detected" tells the user to switch the Outlook features off; once they
// are, it goes at once.
void ErrorInfoModel::connectOutlookFeatureSignals()
{
    if (!m_Session)
        return;
    // The new value itself is not used: a change of either setting makes outlookFeatureChanged()
    // ask the session whether Outlook is available now.
    for (const char* key : {KOutlookSearchKey, KOutlookCalendarKey}) {
        auto* feature = new Orq::Utils::SettingsValueBool(
            Orq::Settings::UserSettings, QString::fromLatin1(key), false, m_Session.data(), this);
        CHECKED_CONNECT(
            feature, &Orq::Utils::SettingsValueBool::valueChanged, this, [this] { outlookFeatureChanged(); });
    }
}

bool ErrorInfoModel::hasOutlookPluginError() const
{
    const Orq::OutlookPlugin* plugin = m_Session ? m_Session->outlookPlugin() : nullptr;
    return plugin && plugin->error();
}

void ErrorInfoModel::handleOutlookPluginErrors()
{
    if (!m_Session || !m_Session->outlookPlugin())
        return;
    APP_LOG(1) << "Handle outlook plugin errors.";
    if (!hasOutlookPluginError())
        return;
    APP_LOG(2) << "Display outlook plugin error.";
    addFilled(OutlookPlugin);
}

// Safe to run on every change, since removeData() ignores an id that is not shown and addData()
// one that is.
void ErrorInfoModel::outlookFeatureChanged()
{
    if (!m_Session)
        return;
    if (m_Session->isOutlookAvailable())
        removeData(Outlook);
    else
        addFilled(Outlook);
}

// The list is flat, so a valid parent, which would be one of the rows, has no children.
int ErrorInfoModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Data.size();
}

// The title travels under DisplayRole and the description under StatusTipRole. Code that rewrites
// texts in place has to name both roles in dataChanged().
QVariant ErrorInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_Data.size())
        return QVariant();
    const Data& entry = m_Data.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entry.title;
    case Qt::StatusTipRole:
        return entry.description;
    case AllowIgnoreRole:
        return entry.allowIgnore;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ErrorInfoModel::roleNames() const
{
    // Starts from the base names so that the view can still reach title and description under Qt's
    // standard role names.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(AllowIgnoreRole, "allowIgnore");
    return names;
}

// The first match is enough because addData() refuses a second row with the same id. Gives -1 when
// the id is not shown.
int ErrorInfoModel::rowOf(int id) const
{
    for (int row = 0; row < m_Data.size(); ++row) {
        if (m_Data.at(row).id == id)
            return row;
    }
    return -1;
}

bool ErrorInfoModel::hasData(int id) const
{
    return rowOf(id) >= 0;
}

// Gives -1 for a row outside the list, so callers can pass an index from the view unchecked.
int ErrorInfoModel::idAt(int row) const
{
    return row >= 0 && row < m_Data.size() ? m_Data.at(row).id : -1;
}

// Null for a row outside the list, and also for a row whose detail has not been opened yet,
// because showExtendedInfo() creates the window on first use.
Dialogs::MessageWindow* ErrorInfoModel::detailWindow(int row) const
{
    return row >= 0 && row < m_Data.size() ? m_Data.at(row).dialog.data() : nullptr;
}

// Does nothing for an id that is not shown, so callers need not check first. The row's detail
// window closes with it, as its text would describe an error that is gone.
void ErrorInfoModel::removeData(int id)
{
    APP_LOG(0) << "Removing data: " << id;
    const int row = rowOf(id);
    if (row < 0)
        return;
    APP_LOG(0) << "Found data at " << row;
    beginRemoveRows(QModelIndex(), row, row);
    const Data entry = m_Data.takeAt(row);
    if (entry.dialog)
        entry.dialog->close();
    endRemoveRows();
}

// An id already shown is left as it is, with its old texts and its window. Whoever needs new texts
// must remove the row first or rewrite it in place, as showDirectoryError() and showTurnedAway()
// do.
void ErrorInfoModel::addData(const Data& entry)
{
    if (hasData(entry.id))
        return;
    APP_LOG(2) << "Error raised in main window: " << idText(entry.id) << " text: " << entry.title;
    const int row = m_Data.size();
    beginInsertRows(QModelIndex(), row, row);
    m_Data.append(entry);
    endInsertRows();
    // Comes after endInsertRows() because showExtendedInfo() looks the row up in m_Data and stores
    // the window there.
    if (m_EnablePopupErrors->getValue())
        showExtendedInfo(row, true);
}

// allowIgnore is set on the entry before it is added, as setDataTexts() does not touch it. An id
// without texts still gets a row, with an empty title.
void ErrorInfoModel::addFilled(int id, bool allowIgnore)
{
    Data entry(id, QString(), QString());
    entry.allowIgnore = allowIgnore;
    setDataTexts(entry);
    addData(entry);
}

// Without a session or a configuration every flag reads as false.
bool ErrorInfoModel::configFlag(ConfigId::Id id) const
{
    const Orq::Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
    return config && config->value(id).toBool();
}

// When the configuration supplies the directory credentials, the user is sent to the service
// provider; otherwise the hint points to the options, where openPreferencesLDAP() leads.
QString ErrorInfoModel::ldapHint() const
{
    const Orq::Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
    if (config && config->hasLdapCredentials())
        return tr("Please contact your service provider", "ERROR DESCRIPTION Please contact your service provider");
    return tr(
        "You can update your credentials from the %1", "ERROR DESCRIPTION You can update your credentials from the %1")
        .arg(tr("Options", "ERROR DESCRIPTION Options"));
}

// Fills in the texts for entry.id and leaves allowIgnore and the window alone, so it serves new
// rows and shown ones alike. Where a case depends on a condition that does not hold, such as a
// missing credentials control, the entry keeps the texts it had.
void ErrorInfoModel::setDataTexts(Data& entry)
{
    switch (entry.id) {
    case Network:
        entry.title = tr("Network connection lost",
            "ERROR TITLE for All network based features are unavailable. Please check your network connection. If "
            "the problem persists contact your service provider.");
        entry.description = tr("All network based features are unavailable. Please check your network connection. "
                               "If the problem persists contact your service provider.",
            "ERROR DESCRIPTION All network based features are unavailable. Please check your network connection. If "
            "the problem persists contact your service provider.");
        break;
    case SIP:
        entry.title = tr("Calls unavailable",
            "ERROR TITLE for Calling is unavailable. Please check your network connection to ensure that your system "
            "allows calls (SIP). If the problem persists contact your service provider.");
        entry.description = tr("Calling is unavailable. Please check your network connection to ensure that your "
                               "system allows calls (SIP). If the problem persists contact your service provider.",
            "ERROR DESCRIPTION Calling is unavailable. Please check your network connection to ensure that your "
            "system allows calls (SIP). If the problem persists contact your service provider.");
        break;
    case XMPP:
        entry.title = tr("Chat unavailable",
            "ERROR TITLE for Chat is unavailable. Please check your network connection to ensure that your system "
            "allows messaging (XMPP). If the problem persists contact your service provider.");
        entry.description = tr("Chat is unavailable. Please check your network connection to ensure that your "
                               "system allows messaging (XMPP). If the problem persists contact your service provider.",
            "ERROR DESCRIPTION Chat is unavailable. Please check your network connection to ensure that your system "
            "allows messaging (XMPP). If the problem persists contact your service provider.");
        break;
    case VEK:
        // ServerCallSettings is asked first, so with both flags set the wider text, which names
        // call settings and calling from phone, is the one shown.
        if (configFlag(ConfigId::ServerCallSettings)) {
            entry.title = tr("Some events are unavailable",
                "ERROR TITLE for Call settings and calling from phone are unavailable. Please check your network "
                "connection. If the problem persists contact your service provider.");
            entry.description = tr("Call settings and calling from phone are unavailable. Please check your network "
                                   "connection. If the problem persists contact your service provider.",
                "ERROR DESCRIPTION Call settings and calling from phone are unavailable. Please check your network "
                "connection. If the problem persists contact your service provider.");
        } else if (configFlag(ConfigId::DeskPhoneCalls)) {
            entry.title = tr("Call from phone unavailable",
                "ERROR TITLE for Calling from phone is unavailable. Please check your network connection and ensure "
                "that your account is properly provisioned. If the problem persists contact your service provider.");
            entry.description = tr("Calling from phone is unavailable. Please check your network connection and "
                                   "ensure that your account is properly provisioned. If the problem persists contact "
                                   "your service provider.",
                "ERROR DESCRIPTION Calling from phone is unavailable. Please check your network connection and ensure "
                "that your account is properly provisioned. If the problem persists contact your service provider.");
        } else {
            // With neither feature configured there is nothing to report.
            // getCreateMissingServices() takes the empty title as the sign to leave the entry out.
            entry.title.clear();
            entry.description.clear();
        }
        break;
    case VEKCallLogs:
        entry.title = tr("Error retrieving history",
            "ERROR TITLE for Unable to retrieve updated call logs. Please check your network connection. If the "
            "problem persists contact your service provider.");
        entry.description = tr("Unable to retrieve updated call logs. Please check your network connection. If the "
                               "problem persists contact your service provider.",
            "ERROR DESCRIPTION Unable to retrieve updated call logs. Please check your network connection. If the "
            "problem persists contact your service provider.");
        break;
    case LDAP:
        // A server that could not be reached stays a network error after a language change.
        if (entry.ldapNetworkError) {
            const Data network = getLdapNetworkErrorData();
            entry.title = network.title;
            entry.description = network.description;
            break;
        }
        entry.title = tr("Corporate directory credential error",
            "ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.");
        entry.description = tr("Your LDAP credentials seem to be unavailable or invalid. %1.",
            "ERROR DESCRIPTION Your LDAP credentials seem to be unavailable or invalid. %1.")
                                .arg(ldapHint());
        {
            // The value 1 gives the detail window a Cancel button and makes its acceptance open
            // the credentials settings. It is set only where the user can change the credentials,
            // in step with ldapHint().
            const Orq::Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
            if (!(config && config->hasLdapCredentials()))
                entry.extendedInfoAction = 1;
        }
        break;
    case EmergencyCalls:
        entry.title = tr("Emergency calls unavailable",
            "ERROR TITLE for Emergency calls are not supported. Please use another phone.");
        entry.description = tr("Emergency calls are not supported. Please use another phone.",
            "ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.");
        break;
    case ReadOnlyContacts:
        entry.title = tr("Contact list version mismatch",
            "ERROR TITLE for Contact list version mismatch - contact list is read only.");
        entry.description = tr("Contact list version mismatch - contact list is read only.",
            "ERROR DESCRIPTION Contact list version mismatch - contact list is read only.");
        break;
    case CommsSessionLimit:
        entry.title = tr("No new communications allowed",
            "ERROR TITLE for The maximum amount of communication windows has been reached. Please close some to open "
            "new ones.");
        entry.description = tr("The maximum amount of communication windows has been reached. Please close some to "
                               "open new ones.",
            "ERROR DESCRIPTION The maximum amount of communication windows has been reached. Please close some to "
            "open new ones.");
        break;
    case ChatsTurnedAway:
        if (!m_TurnedAwayNames.isEmpty()) {
            // The newest name stands last in the list and is the one the title shows. With the
            // names A, B and C, others is 2 and the title reads "Chats from C and 2 other(s)
            // closed unread".
            const int others = m_TurnedAwayNames.size() - 1;
            entry.title = others == 0 ? tr("Chat from %1 closed unread: too many communications",
                              "ERROR TITLE for a chat the session limit closed")
                                            .arg(m_TurnedAwayNames.constLast())
                                      : tr("Chats from %1 and %n other(s) closed unread: too many communications",
                                          "ERROR TITLE for chats the session limit closed", others)
                                            .arg(m_TurnedAwayNames.constLast());
            // Lists the newest names only, oldest of them first. With 25 names mid() starts at 5
            // and gives the last 20; with 8 names qMax() keeps the start at 0 and all are listed.
            entry.description
                = tr("The maximum amount of communication windows has been reached, so these chats "
                     "were closed before you read them. Their messages are kept: open the chat from "
                     "Chat History once you have closed a communication window.\n\n%1",
                    "ERROR DESCRIPTION for chats the session limit closed")
                      .arg(m_TurnedAwayNames.mid(qMax(0, m_TurnedAwayNames.size() - KTurnedAwayNamesShown))
                               .join(QLatin1Char('\n')));
            // tr() fills %n with the number of people and arg() fills %1 with the messages: 5
            // messages from 2 people read "5 more messages from 2 people were not kept."
            if (m_DroppedMessages > 0)
                entry.description += QStringLiteral("\n\n")
                    + tr("%1 more messages from %n people were not kept.",
                        "ERROR DESCRIPTION for held messages of closed chats that were dropped", m_DroppedPeople)
                          .arg(m_DroppedMessages);
        }
        break;
    case VEKCredentials:
        if (Orq::Vek::VekCredentialsControl* credCtrl = m_Session ? m_Session->credentialsControl() : nullptr) {
            // Zero days left still counts as "expires soon"; only a negative number means the
            // password has expired. The same border decides in showExtendedInfo() where the user
            // is sent.
            entry.title = credCtrl->getDaysToPasswordExpiry() >= 0 ? tr("Password expires soon", "WARNING")
                                                                   : tr("Password has expired", "WARNING");
            entry.description = QStringLiteral(" ");
        }
        break;
    case Outlook:
        entry.title = tr("Outlook not detected",
            "ERROR TITLE for There was an error locating Microsoft Outlook on your system. If you have Outlook "
            "installed, please exit and restart your client. If you do not have Outlook installed, you can disable "
            "Outlook features via %1.");
        entry.description = tr("There was an error locating Microsoft Outlook on your system. If you have Outlook "
                               "installed, please exit and restart your client. If you do not have Outlook installed, "
                               "you can disable Outlook features via %1.",
            "ERROR DESCRIPTION There was an error locating Microsoft Outlook on your system. If you have Outlook "
            "installed, please exit and restart your client. If you do not have Outlook installed, you can disable "
            "Outlook features via %1.")
                                .arg(tr("Options", "ERROR DESCRIPTION Options"));
        break;
    case OutlookPlugin:
        if (hasOutlookPluginError()) {
            entry.title = tr("Outlook Plugin Error", "ERROR TITLE for outlook plugin error");
            entry.description = tr("There is a setup error in outlook plugin. Please re-install outlook plugin.",
                "ERROR DESCRIPTION a help tip for resolving outlook plugin error");
        }
        break;
    default:
        // The rest carry no texts.
        break;
    }
}

// Builds the entry for a directory that refused the credentials. ldapNetworkError is not set here,
// and showDirectoryError() uses that flag to tell this entry from the network one.
ErrorInfoModel::Data ErrorInfoModel::getLdapCredentialsErrorData() const
{
    Data entry(LDAP,
        tr("Corporate Directory (LDAP) Error",
            "ERROR TITLE for Your LDAP credentials seem to be unavailable or "
            "invalid. %1."),
        tr("Your LDAP credentials seem to be unavailable or invalid. %1.",
            "ERROR DESCRIPTION Your LDAP credentials seem to be unavailable or invalid. %1.")
            .arg(ldapHint()));
    const Orq::Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
    if (!(config && config->hasLdapCredentials()))
        entry.extendedInfoAction = 1;
    return entry;
}

ErrorInfoModel::Data ErrorInfoModel::getLdapNetworkErrorData() const
{
    Data entry(LDAP, tr("Corporate Directory (LDAP) Error", "ERROR TITLE LDAP Network error"),
        tr("Can not connect to LDAP server.", "ERROR DESCRIPTION Can not connect to LDAP server."));
    // Both directory errors share the id LDAP, so this flag is what tells them apart, in
    // setDataTexts() and in showDirectoryError().
    entry.ldapNetworkError = true;
    return entry;
}

// A session that is missing or not started counts as available, so it raises no banner by itself.
// Callers that see a missing session as an error check for that first.
bool ErrorInfoModel::isSessionAvailable(const SubSession* sess) const
{
    if (!sess || !sess->isStarted())
        return true;
    // These states count as unavailable whatever the reconnection does; in any other state the
    // session is available unless it is reconnecting.
    switch (int(sess->getState())) {
    case 0:
    case 1:
    case 4:
    case 5:
        return false;
    default:
        return !sess->reconnectionActive();
    }
}

// Unlike the SIP and XMPP checks in getCreateMissingServices(), a missing session counts as
// available here.
bool ErrorInfoModel::isVekSessionAvailable() const
{
    const SubSession* vek = m_Session ? m_Session->getSubSession(SubSession::Vek) : nullptr;
    if (!vek || !vek->isEnabled())
        return true;
    // When neither feature that the VEK banner speaks of is configured, the state of the session
    // does not matter to the user.
    if (!configFlag(ConfigId::DeskPhoneCalls) && !configFlag(ConfigId::ServerCallSettings))
        return true;
    return !m_Reconnecting && isSessionAvailable(vek);
}

// True when the password has expired or is about to, and the user has not dismissed the banner
// today. Both the status comparison and notifyCredentialsExpiry() ask this before they show the
// row.
bool ErrorInfoModel::checkPasswordExpiryNotification() const
{
    Orq::Vek::VekCredentialsControl* credCtrl = m_Session ? m_Session->credentialsControl() : nullptr;
    if (!credCtrl || !credCtrl->hasExpiryNotification())
        return false;
    const int days = credCtrl->getDaysToPasswordExpiry();
    const Orq::Configuration::Config* config = m_Session->configuration();
    // Without a configuration the threshold is 0, so the warning begins on the last day. With a
    // threshold of 5, 5 days left or -1 pass the test below and 6 days do not.
    const int threshold = config ? config->value(ConfigId::PasswordExpiryWarningDays).toInt() : 0;
    if (!(days < 0 || days <= threshold))
        return false;
    const Orq::Settings settings(Orq::Settings::UserSettings, m_Session->userLocalData());
    const qint64 dismissed = settings.value(QString::fromLatin1(KExpiryNotificationKey), qint64(0), false).toLongLong();
    // A dismissal earlier on the same calendar day keeps the banner away.
    const qint64 sinceDismissal = QDateTime::fromMSecsSinceEpoch(dismissed).daysTo(QDateTime::currentDateTime());
    // daysTo() counts changes of date, not spans of 24 hours: dismissed at 23:50, the banner may
    // return at 00:10. qAbs() lets a dismissal dated in the future, as after the clock was set
    // back, count as another day too.
    return qAbs(sinceDismissal) >= 1;
}

// Builds the entries for all that is wrong now, in the order in which new rows will be appended.
// It uses m_Session without a check, so the caller must have made sure of it. It also removes a
// shown password row, as explained below.
QList<ErrorInfoModel::Data> ErrorInfoModel::getCreateMissingServices()
{
    QList<Data> list;
    const auto add = [this, &list](int id, bool allowIgnore = false) {
        Data entry(id, QString(), QString());
        entry.allowIgnore = allowIgnore;
        setDataTexts(entry);
        list.append(entry);
    };

    // Chat counts as fine when the user is in offline mode or the session is disabled. With no
    // XMPP session at all it stays false and the banner is raised.
    bool xmppOk = false;
    const Orq::Controllers::IPresenceController* presence = m_Session->presenceController();
    if (presence && presence->getOfflineMode())
        xmppOk = true;
    else if (const SubSession* xmpp = m_Session->getSubSession(SubSession::Xmpp))
        xmppOk = !xmpp->isEnabled() || isSessionAvailable(xmpp);
    const SubSession* sip = m_Session->getSubSession(SubSession::Sip);
    // As with chat, a missing session is an error while a disabled one is not.
    const bool sipOk = sip && (!sip->isEnabled() || isSessionAvailable(sip));
    const bool emergencyDue
        = configFlag(ConfigId::EmergencyCallsWarning) && !configFlag(ConfigId::EmergencyCallsSupported);

    // While reconnecting, the one network banner stands for the single connections, and the
    // emergency call and directory checks are skipped too.
    if (m_Reconnecting) {
        add(Network);
    } else {
        if (!isVekSessionAvailable()) {
            Data entry(VEK, QString(), QString());
            setDataTexts(entry);
            if (!entry.title.isEmpty())
                list.append(entry);
        }
        // The combined row appears only when both are down. If calls fail first and chat follows,
        // the SIP row is missing from the new list, so the caller removes it and adds the combined
        // one.
        if (m_CombineSipAndXmpp && !xmppOk && !sipOk) {
            add(XMPPAndSIP);
        } else {
            if (!xmppOk)
                add(XMPP);
            if (!sipOk)
                add(SIP);
        }
        if (emergencyDue)
            add(EmergencyCalls);
        APP_LOG(0) << "Checking the corporate directory";
        getCreateMissingLDAPServices(list);
    }

    // A reconnection raises no new password banner but keeps one that is already shown. If the
    // check fails, the entry is missing from the list and the caller removes the row.
    if ((!m_Reconnecting || hasData(VEKCredentials)) && checkPasswordExpiryNotification()) {
        // The old row has to go first, because addData() would skip the id and keep the old title,
        // for instance "Password expires soon" after the password has expired.
        removeCredentialsExpiryNotify(true);
        add(VEKCredentials, true);
    }
    if (!m_Session->isOutlookAvailable())
        add(Outlook);
    if (hasOutlookPluginError())
        add(OutlookPlugin);
    if (Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = m_Session->contactsManager()) {
        if (contacts->isReadOnly())
            add(ReadOnlyContacts);
    }
    return list;
}

// isLdapAuthenticated() reports through its argument whether the directory refused the
// credentials, and that picks between the two entries that share the id LDAP.
void ErrorInfoModel::getCreateMissingLDAPServices(QList<Data>& list)
{
    bool rejected = false;
    if (m_Session->isLdapAuthenticated(rejected))
        return;
    // A directory that could not be asked has refused nothing: its banner says it cannot be reached.
    if (!rejected) {
        APP_LOG(0) << "Creating.";
        list.append(getLdapNetworkErrorData());
    } else {
        APP_LOG(0) << "Appending.";
        list.append(getLdapCredentialsErrorData());
    }
}

// Raised and cleared by their own events only, not by the connections' states.
bool ErrorInfoModel::isKeptUntilItsEvent(int id)
{
    // getCreateMissingServices() does not list these ids, so without this exception
    // updateSessionStatuses() would remove their rows at the next change of state.
    return id == VEKCallLogs || id == CommsSessionLimit || id == ChatsTurnedAway;
}

// Needed because addData() skips an id already shown: a directory that first could not be reached
// and then refuses the credentials would keep the wrong texts.
void ErrorInfoModel::showDirectoryError(const Data& entry)
{
    const int row = rowOf(LDAP);
    if (row < 0) {
        addData(entry);
        return;
    }
    Data& shown = m_Data[row];
    // The same kind of error again changes nothing, so a detail window the user has open stays
    // open.
    if (shown.ldapNetworkError == entry.ldapNetworkError)
        return;
    // The same row with the other trouble's texts: nothing below it moves.
    if (shown.dialog)
        shown.dialog->close();
    // The new entry brings no window with it, so the next showExtendedInfo() builds one with the
    // new texts and the buttons that fit them.
    shown = entry;
    emit dataChanged(index(row), index(row), {Qt::DisplayRole, Qt::StatusTipRole});
}

// Brings the rows in line with the current state: rows no longer in the fresh list go first, then
// missing ones are appended. Rows that stay keep their place, which spares the view needless
// changes.
void ErrorInfoModel::updateSessionStatuses()
{
    if (!m_Session)
        return;
    // Outside the Operating state the rows are left exactly as they are, neither added nor
    // removed.
    if (m_Session->state() != Orq::Sessions::SessionManagerBase::Operating) {
        APP_LOG(0) << "Not operating. Returning.";
        return;
    }
    const QList<Data> list = getCreateMissingServices();
    if (list.isEmpty() && m_Data.isEmpty())
        return;
    // Runs from the last row to the first because removeData() takes rows out, which would shift
    // the rows still to be visited if it ran forwards.
    for (int row = m_Data.size() - 1; row >= 0; --row) {
        const int id = m_Data.at(row).id;
        if (isKeptUntilItsEvent(id))
            continue;
        bool found = false;
        for (const Data& entry : list) {
            APP_LOG(0) << "Looking for data: " << entry.id << " text: " << entry.title;
            if (entry.id == id) {
                APP_LOG(0) << "Found.";
                found = true;
                break;
            }
        }
        if (!found) {
            APP_LOG(0) << "Did not find. Removing at " << row;
            removeData(id);
        }
    }
    for (const Data& entry : list) {
        APP_LOG(0) << "Adding data: " << entry.id << " text: " << entry.title;
        // The directory entry may have to replace the texts of a shown row; for the other ids
        // addData() keeps a row that is there.
        if (entry.id == LDAP)
            showDirectoryError(entry);
        else
            addData(entry);
    }
}

// Clears rows of single connections when the reconnection state changes. They come back through
// the next updateSessionStatuses() if their trouble lasts.
void ErrorInfoModel::clearAllNetworkRelatedData()
{
    for (int id : {VEK, XMPP, SIP, Network, LDAP}) {
        APP_LOG(0) << "Clearing: " << id;
        removeData(id);
    }
}

void ErrorInfoModel::reconnectionStateChanged(Orq::Sessions::SessionManagerBase*, bool reconnecting)
{
    // Set before anything else, since getCreateMissingServices() and isVekSessionAvailable() read
    // it whenever the statuses are next compared.
    m_Reconnecting = reconnecting;
    clearAllNetworkRelatedData();
    if (reconnecting)
        addFilled(Network);
    else
        removeData(Network);
}

void ErrorInfoModel::contactsReadOnlyChanged(bool readOnly)
{
    if (readOnly)
        addFilled(ReadOnlyContacts);
    else
        removeData(ReadOnlyContacts);
}

void ErrorInfoModel::vekCallLogsReceived()
{
    removeData(VEKCallLogs);
}

// The details of the error are not used: all failures show the same text, and repeated ones leave
// the row as it is.
void ErrorInfoModel::vekCallLogsRetrievalFailed(Orq::Vek::VekComponent::Error, const Orq::Vek::VekErrorInfo&)
{
    addFilled(VEKCallLogs);
}

void ErrorInfoModel::allowedToStartNewCommsSessionChanged()
{
    // The state is read from the object that sent the signal, so this works only as a slot
    // connected to an Enabler. With another sender or none it changes nothing.
    const auto* enabler = qobject_cast<const Orq::Actions::Enabler*>(sender());
    if (!enabler)
        return;
    if (enabler->isEnabled())
        removeData(CommsSessionLimit);
    else
        addFilled(CommsSessionLimit);
}

void ErrorInfoModel::notifyCredentialsExpiry()
{
    // Removing the row first makes the texts be built anew, and it also clears the banner when the
    // check below finds that none is due.
    removeData(VEKCredentials);
    if (checkPasswordExpiryNotification())
        addFilled(VEKCredentials, true);
}

// The flag lets this serve directly as the slot for passwordChangeResult: true removes the banner,
// false leaves it.
void ErrorInfoModel::removeCredentialsExpiryNotify(bool remove)
{
    if (remove)
        removeData(VEKCredentials);
}

void ErrorInfoModel::ldapQueryAuthenticationFailed(bool networkError)
{
    APP_LOG(0) << "Network error: " << networkError;
    showDirectoryError(networkError ? getLdapNetworkErrorData() : getLdapCredentialsErrorData());
}

void ErrorInfoModel::ldapQueryAuthenticationFixed()
{
    APP_LOG(0) << "Directory authenticated";
    removeData(LDAP);
}

void ErrorInfoModel::openPreferencesLDAP()
{
    emit settingsActivated(Settings::SettingsPageType::Advanced, Settings::SettingsSectionType::Credentials,
        Settings::SettingsItemTextId::LDAPCredentials);
}

// Only two banners can be dismissed here; for any other id the call does nothing.
void ErrorInfoModel::infoIgnored(int idx)
{
    const int id = idAt(idx);
    if (id == ChatsTurnedAway) {
        // The names and counts are dropped along with the row, so the next chat turned away starts
        // a new banner from one name instead of adding to what the user has already dismissed.
        m_TurnedAwayNames.clear();
        m_DroppedMessages = 0;
        m_DroppedPeople = 0;
        m_DroppedPeers.clear();
        removeData(ChatsTurnedAway);
        return;
    }
    if (id != VEKCredentials)
        return;
    // The row is gone before the signal goes out. The credentials control then stores the time of
    // the dismissal, and checkPasswordExpiryNotification() uses a stored time to hold the banner
    // back for the rest of the day.
    beginRemoveRows(QModelIndex(), idx, idx);
    m_Data.removeAt(idx);
    endRemoveRows();
    emit pwdExpiryNotifyIgnored();
}

void ErrorInfoModel::chatTurnedAway(const QString&, const QString& name)
{
    // The peer chose the name: it shows as what it is, once, however often the peer wrote.
    const QString shown = Utils::displayablePeerText(name);
    // Removing and appending moves a returning peer to the end, where the title takes its name
    // from. The shown text is what is compared, so two peers with the same shown name count as
    // one.
    m_TurnedAwayNames.removeAll(shown);
    m_TurnedAwayNames.append(shown);
    // The oldest name falls out first; as only one is added per call, removing one is enough to
    // keep the limit.
    if (m_TurnedAwayNames.size() > KTurnedAwayNamesKept)
        m_TurnedAwayNames.removeFirst();
    showTurnedAway();
}

// Adds to the counts behind the ChatsTurnedAway text. The address is only used to count people and
// is not shown.
void ErrorInfoModel::heldMessagesDropped(const QString& address, int count)
{
    if (count <= 0)
        return;
    m_DroppedMessages += count;
    // A peer counts once, however often; past the addresses kept, each report counts as another.
    if (!m_DroppedPeers.contains(address)) {
        // Once 1000 addresses are kept, a new one is no longer stored, so a further peer that
        // reports twice raises the number of people by 2.
        ++m_DroppedPeople;
        if (m_DroppedPeers.size() < KTurnedAwayNamesKept)
            m_DroppedPeers.insert(address);
    }
    // Without a name there is no banner to extend. The counts wait, and the next chatTurnedAway()
    // includes them in its text.
    if (!m_TurnedAwayNames.isEmpty())
        showTurnedAway();
}

// Rewrites the row in place if it is shown, so that it keeps its position and its window, and
// otherwise adds it as a row the user may ignore.
void ErrorInfoModel::showTurnedAway()
{
    const int row = rowOf(ChatsTurnedAway);
    if (row < 0) {
        addFilled(ChatsTurnedAway, true);
        return;
    }
    Data& entry = m_Data[row];
    setDataTexts(entry);
    // A detail window built earlier gets the new description too, so that it does not fall behind
    // the banner.
    if (entry.dialog)
        entry.dialog->setText(entry.description);
    emit dataChanged(index(row), index(row), {Qt::DisplayRole, Qt::StatusTipRole});
}

// Opens the detail of a row, on the user's request or, with forceShowingOfDialog set, straight
// from addData(). The password row has no window of its own here and hands over to the settings or
// the credentials control.
void ErrorInfoModel::showExtendedInfo(int idx, bool forceShowingOfDialog)
{
    if (idx < 0 || idx >= m_Data.size())
        return;
    Data entry = m_Data.at(idx);
    if (entry.id == VEKCredentials) {
        Orq::Vek::VekCredentialsControl* credCtrl = m_Session ? m_Session->credentialsControl() : nullptr;
        const int days = credCtrl ? credCtrl->getDaysToPasswordExpiry() : 0;
        // An expired password takes the user to the login settings, but only on request. When
        // forced, or with days left, the credentials control is told instead. Without a control
        // days is 0, which takes the second path.
        if (days < 0 && !forceShowingOfDialog)
            emit settingsActivated(Settings::SettingsPageType::General, Settings::SettingsSectionType::Login,
                Settings::SettingsItemTextId::UpdatePassword);
        else
            emit credentialUpdateSelected(days);
        return;
    }
    if (!entry.dialog) {
        // Cancel is offered only where accepting leads somewhere, as for directory credentials the
        // user can change; otherwise the window just informs.
        const QDialogButtonBox::StandardButtons buttons = entry.extendedInfoAction != 0
            ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
            : QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok);
        // A window manager cuts a long title bar in its middle, where a banner's names stand.
        const bool longTitle = entry.title.size() > KLongestBoxTitle;
        // A title of 40 characters still goes into the title bar. From 41 on, the bar shows the
        // application name and the title moves to the top of the text, where it can be read whole.
        const QString title = longTitle ? QCoreApplication::applicationName() : entry.title;
        const QString text = longTitle ? entry.title + QStringLiteral("\n\n") + entry.description : entry.description;
        entry.dialog = new Dialogs::MessageWindow(nullptr, title, text, false, buttons, false, false, false);
        // entry is a copy, so the new window has to be written back; otherwise the next call would
        // build a second one and removeData() could not close it.
        m_Data[idx] = entry;
    }
    QPointer<Dialogs::MessageWindow> window = entry.dialog;
    // Showing waits for the event loop, so the slot that raised the error finishes first. The
    // window may be destroyed in the meantime: as the timer's context it cancels the call, and the
    // guarded pointer is checked as well.
    QTimer::singleShot(0, window.data(), [window] {
        if (!window)
            return;
        window->show();
        window->raise();
        window->activateWindow();
    });
    // Unique: "More" on a banner whose window is open already must still open the settings once.
    if (entry.extendedInfoAction == 1)
        QObject::connect(window.data(), &Dialogs::MessageWindow::messageAccepted, this,
            &ErrorInfoModel::openPreferencesLDAP, Qt::UniqueConnection);
}

// Only a language change is handled here. The stored texts are already translated strings, so they
// have to be built again rather than just redrawn.
bool ErrorInfoModel::event(QEvent* e)
{
    if (e->type() != QEvent::LanguageChange)
        return QAbstractListModel::event(e);
    for (int row = 0; row < m_Data.size(); ++row) {
        // Rows are rewritten in place, without a reset, so their order, windows and ignore flags
        // survive. Texts that depend on the configuration or on the names of closed chats follow
        // the state at this moment.
        setDataTexts(m_Data[row]);
        emit dataChanged(index(row), index(row), {Qt::DisplayRole, Qt::StatusTipRole});
    }
    return true;
}

} // namespace Models
