/*
 * Serves each row of a conversation by finding the part it falls in and asking that part's model,
 * then overriding the roles that need a formatted text, a person's name or a day. Signals of the
 * chat, transfer, participant and sharing objects are either passed on to the views or turned into
 * lines of the information model. The chat and transfer models sit in guarded pointers, which turn
 * null when a model is destroyed. Names gathered from the participants are shared state: they come
 * before contact names wherever an address is shown. Files are opened from a transfer id that is
 * looked up afresh.
 */
#include "message_model.h"

#include "Dialogs/message_window.h"
#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/recent_messages_model.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Shell/default_apps.h"
#include "Utils/Shell/link_opener.h"
#include "application.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Data/Message.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/FTModel.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Settings.h>

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

namespace Models {
namespace Chat {

namespace {

// The day of a row, as the date separators show it.
QString dateText(const QModelIndex& source)
{
    // The current date is read on every call, so the text is worked out anew each time the role is
    // asked for.
    return Utils::StringHelper::dayText(
        source.data(MessageModel::LocalTimeRole).toDateTime().date(), QDate::currentDate());
}

} // namespace

// The information model is created in every case, so roleNames and the transfer lines can use it
// unchecked. m_RecentMessages is different: it stays null when there is no chat model, and whoever
// uses it has to allow for that.
MessageModel::MessageModel(Orq::Models::ChatModel* chatModel, Orq::Models::FTModel* ftModel,
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, bool linkDetection,
    ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr> smileys, QObject* parent)
    : Orq::Models::ConcatenatedList(parent)
    , m_ChatModel(chatModel)
    , m_InfoModel(new ChatInfoModel(contacts, this))
    , m_FtModel(ftModel)
    , m_Contacts(contacts)
    , m_Smileys(smileys)
    , m_LinkDetection(linkDetection)
    , m_MaxMessageLength(Orq::Settings::KChatMaxMessageLength)
    , m_OwnName(tr("Me"))
    , m_Formatter(smileys, linkDetection)
{
    // Contact 0 is taken for the user's own entry. Its display name replaces the translated "Me"
    // unless it is empty, and m_OwnName is not written again after the constructor.
    if (m_Contacts) {
        if (Orq::Contacts::IContact* own = m_Contacts->getContact(0)) {
            if (!own->displayName().isEmpty())
                m_OwnName = own->displayName();
        }
    }
    // Qt sends a language change to the application and its windows, not to a plain QObject;
    // event() relies on this registration to hear of one.
    Utils::QObjectLanguageChange::registerObject(this);
    // Without the chat model this model lists nothing.
    if (!m_ChatModel)
        return;
    // Connected first, so that the chat model's end takes the whole list at once.
    connectChatModel();
    // The chat part is filled from this model and not from the chat model itself, so while older
    // messages are still unlisted a row of ChatPart is not the same row number in the chat model.
    m_RecentMessages = new RecentMessagesModel(m_ChatModel, KMessageChunk, this);
    insertSourcePart(ChatPart, m_RecentMessages);
    insertSourcePart(InfoPart, m_InfoModel);
    // The part numbers double as positions in the list. Without a transfer model an empty part
    // holds the place, so that HistoryPart is number 3 either way.
    if (m_FtModel)
        insertSourcePart(TransferPart, m_FtModel);
    else
        insertOwnPart(TransferPart, 0);
    // One row with no model behind it; data() answers for it with constants.
    insertOwnPart(HistoryPart, 1);
}

MessageModel::~MessageModel() = default;

Orq::Models::ChatModel* MessageModel::chatModel() const
{
    return m_ChatModel.data();
}

QVector<Orq::Data::Message::Data> MessageModel::getMessages() const
{
    return m_ChatModel ? m_ChatModel->getMessages() : QVector<Orq::Data::Message::Data>();
}

// Needs a chat model, which the constructor has checked before the call. The transfer model is
// connected from here too, so without a chat model neither is listened to.
void MessageModel::connectChatModel()
{
    Orq::Models::ChatModel* chat = m_ChatModel.data();
    CHECKED_CONNECT(chat, &QObject::destroyed, this, &MessageModel::onChatModelDestroyed);
    CHECKED_CONNECT(chat, &Orq::Models::ChatModel::messageAdded, this, &MessageModel::onChatMessageAdded);
    CHECKED_CONNECT(chat, &Orq::Models::ChatModel::showAddUsersInfo, m_InfoModel, &ChatInfoModel::onShowAddUsersInfo);
    CHECKED_CONNECT(
        chat, &Orq::Models::ChatModel::lastMessageReceivedChanged, this, &MessageModel::lastMessageReceivedChanged);
    CHECKED_CONNECT(
        chat, &Orq::Models::ChatModel::unreadMessageCountChanged, this, &MessageModel::unreadMessageCountChanged);

    if (m_FtModel)
        connectFtModel();
}

void MessageModel::connectFtModel()
{
    Orq::Models::FTModel* ft = m_FtModel.data();
    CHECKED_CONNECT(ft, &Orq::Models::FTModel::newFTAdded, this, &MessageModel::addFiletransfer);
    // Shares its signal with the chat model's unread count, because unreadMessageCount() is the
    // sum of both: 2 unread messages and 1 unread transfer give 3, and a model that is gone counts
    // as 0.
    CHECKED_CONNECT(ft, &Orq::Models::FTModel::unreadFTCountChanged, this, &MessageModel::unreadMessageCountChanged);
}

// The order of the inserts matters: where two models name the same role number, the later one
// wins. The information model's names therefore replace the chat's, the transfer model's replace
// both, and the four names added last hold against all of them.
QHash<int, QByteArray> MessageModel::roleNames() const
{
    QHash<int, QByteArray> names;
    if (m_ChatModel)
        names = m_ChatModel->roleNames();
    names.insert(m_InfoModel->roleNames());
    if (m_FtModel)
        names.insert(m_FtModel->roleNames());
    names.insert(AvatarIdRole, "avatarId");
    names.insert(ItemTypeRole, "itemType");
    names.insert(DateStringRole, "dateString");
    names.insert(ContactRole, "contact");
    return names;
}

bool MessageModel::canFetchMore(const QModelIndex& parent) const
{
    // Only the chat part grows on request. m_ChatModel is tested as well because m_RecentMessages
    // is a child of this object and can outlive the chat model it reads from.
    return !parent.isValid() && m_ChatModel && m_RecentMessages && m_RecentMessages->canFetchMore(QModelIndex());
}

void MessageModel::fetchMore(const QModelIndex& parent)
{
    // Asking canFetchMore first also covers the null m_RecentMessages of a model built without a
    // chat, so a view may call this at any time.
    if (canFetchMore(parent))
        m_RecentMessages->fetchMore(QModelIndex());
}

void MessageModel::fetchAll()
{
    if (canFetchMore(QModelIndex()))
        m_RecentMessages->fetchAll();
}

// Roles that are not overridden go to the part's model with their number unchanged. With 100
// messages listed, 2 information lines and 1 transfer, rows 0 to 99 are messages, 100 and 101
// information, 102 the transfer and 103 the history row. An index that is invalid, foreign or out
// of range gives an empty variant.
QVariant MessageModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Location location = locate(index.row());
    const QModelIndex source = sourceIndex(location);
    switch (location.part) {
    case ChatPart:
        switch (role) {
        case Qt::DisplayRole:
            return m_Formatter.formatMessage(source.data(Qt::DisplayRole).toString());
        case DateStringRole:
            return dateText(source);
        case ItemTypeRole:
            return TypeChatMessage;
        case AvatarIdRole:
        case SenderRole:
        case ContactRole:
            // The three roles about a person share one lookup; the flag tells which direction
            // values the source row uses.
            return personData(source, false, role);
        default:
            return source.data(role);
        }
    case InfoPart:
        if (role == DateStringRole)
            return dateText(source);
        if (role == ItemTypeRole)
            return TypeInfoMessage;
        return source.data(role);
    case TransferPart:
        switch (role) {
        case DateStringRole:
            return dateText(source);
        case ItemTypeRole:
            return TypeFileTransfer;
        case AvatarIdRole:
        case SenderRole:
        case ContactRole:
            return personData(source, true, role);
        case Qt::DisplayRole:
        case PlainTextRole:
        case Orq::Models::FTModel::FileNameRole: {
            // The sender chose the name.
            const QVariant name = source.data(role);
            // A missing name stays an invalid variant. Converting it would make it an empty
            // string, and the view could no longer tell the two apart.
            return name.isValid() ? QVariant(Utils::displayablePeerText(name.toString())) : name;
        }
        default:
            return source.data(role);
        }
    case HistoryPart:
        if (role == ItemTypeRole)
            return TypeHistorySelection;
        if (role == DateStringRole)
            return QString();
        return QVariant();
    default:
        return QVariant();
    }
}

// Null is an ordinary result, for a missing contact list or an empty address, so callers test for
// it.
Orq::Contacts::IContact* MessageModel::contactOf(const QString& address) const
{
    if (!m_Contacts || address.isEmpty())
        return nullptr;
    return m_Contacts->getContactByJid(address);
}

// Tries three sources in order: the participant name stored under the contact's id, the contact's
// display name, the address itself. If contact 7 is "Front desk" in the session and "Reception" in
// the contact list, "Front desk" is shown. The result is empty only for an empty address.
QString MessageModel::displayNameOf(const QString& address) const
{
    QString name;
    if (Orq::Contacts::IContact* contact = contactOf(address)) {
        name = m_ParticipantNames.value(contact->getId());
        if (name.isEmpty())
            name = contact->displayName();
    }
    return name.isEmpty() ? address : name;
}

// Works for message and transfer rows alike, since both models are read through the same sender
// and direction role numbers.
QVariant MessageModel::personData(const QModelIndex& source, bool fromTransfers, int role) const
{
    const QString address = source.data(SenderRole).toString();
    if (role == SenderRole) {
        const int direction = source.data(DirectionRole).toInt();
        // Messages and transfers have separate direction enums whose values need not agree, so the
        // number is compared with the one that belongs to the row's model. Outgoing rows show
        // m_OwnName without any address lookup.
        const bool own
            = fromTransfers ? direction == Orq::Data::FTAdapter::Outgoing : direction == Orq::Data::Message::Outgoing;
        return own ? m_OwnName : displayNameOf(address);
    }
    Orq::Contacts::IContact* contact = contactOf(address);
    // For an unknown address this is still a valid variant, holding a null pointer; a receiver has
    // to test the pointer, not the variant.
    if (role == ContactRole)
        return QVariant::fromValue(contact);
    // The avatar: only a contact whose presence is known has one to show.
    return contact && contact->presence() ? contact->avatar() : QString();
}

QDateTime MessageModel::lastMessageReceived() const
{
    return m_ChatModel ? m_ChatModel->getLastMessageReceived() : QDateTime();
}

int MessageModel::unreadMessageCount() const
{
    return (m_FtModel ? m_FtModel->getUnreadFTCount() : 0) + (m_ChatModel ? m_ChatModel->getUnreadMessageCount() : 0);
}

QAbstractItemModel* MessageModel::smileys() const
{
    return m_Smileys.get();
}

// The age starts at -1, so the first call with any other value makes both models load. Setting the
// same age again returns early and loads nothing.
void MessageModel::setCurrentHistoryAge(int age)
{
    if (age == m_CurrentHistoryAge)
        return;
    // Stored before the models are asked, so that whoever reads the property while they load
    // already sees the new age. The change signal comes last, after both requests.
    m_CurrentHistoryAge = age;
    if (m_ChatModel)
        m_ChatModel->getMessagesFrom(age);
    if (m_FtModel)
        m_FtModel->getTransfersFrom(age);
    emit currentHistoryAgeChanged(age);
}

// Clears messages, information lines and transfers; the history row is a part of its own and is
// not touched.
void MessageModel::deleteHistory()
{
    m_InfoModel->clearMessages();
    if (m_FtModel)
        m_FtModel->deleteHistory();
    if (m_ChatModel)
        m_ChatModel->deleteHistory();
}

// Messages are marked with the time that is passed in. The transfer model is given no time, so its
// unread mark is cleared whatever part of the list was visible.
void MessageModel::lastVisibleDateChanged(const QDateTime& localLastVisibleTime)
{
    if (m_ChatModel)
        m_ChatModel->setMessagesRead(localLastVisibleTime);
    if (m_FtModel)
        m_FtModel->setFTUnread(false);
}

bool MessageModel::isFileSizeTooLarge(qlonglong size, bool outgoing) const
{
    Application* app = Application::instance();
    // Before the application object exists, or after it is gone, the check is given a null
    // configuration.
    return Orq::Data::FTAdapter::isFileSizeTooLarge(app ? app->getConfig() : nullptr, size, outgoing);
}

// Adds the present participants' names to those already known and takes none out, so names from an
// earlier call still apply. A null argument keeps the names and connects nothing.
void MessageModel::setParticipants(Orq::Models::CommsSessionParticipants* participants)
{
    APP_TRACE_SCOPE();
    m_Participants = participants;
    if (!participants)
        return;
    for (Orq::Data::CommsSessionParticipant* participant : participants->getParticipants()) {
        // Names are stored by contact id, so a participant without a contact has no entry, and
        // displayNameOf falls back on the address.
        if (Orq::Contacts::IContact* contact = participant->getContact())
            m_ParticipantNames.insert(contact->getId(), contact->displayName());
    }
    // The unique connections let this run again with the same object; otherwise each repeat would
    // deliver every signal once more and add duplicate information lines.
    CHECKED_CONNECT(participants, &Orq::Models::CommsSessionParticipants::participantNameChanged, this,
        &MessageModel::participantNameChanged, Qt::UniqueConnection);
    CHECKED_CONNECT(participants, &Orq::Models::CommsSessionParticipants::participantAdded, m_InfoModel,
        &ChatInfoModel::participantAdded, Qt::UniqueConnection);
    CHECKED_CONNECT(participants, &Orq::Models::CommsSessionParticipants::participantRemoved, m_InfoModel,
        &ChatInfoModel::participantRemoved, Qt::UniqueConnection);
    CHECKED_CONNECT(participants, &Orq::Models::CommsSessionParticipants::participantGuestPending, m_InfoModel,
        &ChatInfoModel::guestParticipantPending, Qt::UniqueConnection);
    CHECKED_CONNECT(participants, &Orq::Models::CommsSessionParticipants::guestParticipantAccepted, m_InfoModel,
        &ChatInfoModel::guestParticipantAccepted, Qt::UniqueConnection);
}

// Names are looked up whenever a row is read, so it is enough to replace the stored name and
// announce SenderRole for the chat rows. An empty new name makes displayNameOf fall back on the
// contact's display name.
void MessageModel::participantNameChanged(int contactId, QString newName)
{
    APP_TRACE_SCOPE();
    APP_LOG(1) << "Contact[" << contactId << "]==" << m_ParticipantNames.value(contactId) << ";";
    m_ParticipantNames.insert(contactId, newName);
    APP_LOG(1) << "Contact[" << contactId << "]==" << newName << ";";
    partDataChanged(ChatPart, 0, partRows(ChatPart) - 1, {SenderRole});
}

// The object is known only as a QObject, so signals and slots are matched by their text at run
// time. Renaming one, or changing its parameters, still compiles and fails only with a warning
// when this runs.
void MessageModel::connectWebcollab(QObject* webcollab)
{
    if (!webcollab)
        return;
    connect(webcollab, SIGNAL(roomClosed()), m_InfoModel, SLOT(onRoomClosed()), Qt::UniqueConnection);
    connect(webcollab, SIGNAL(currentSharerChanged(QString, QString)), m_InfoModel,
        SLOT(onCurrentSharerChanged(QString, QString)), Qt::UniqueConnection);
}

void MessageModel::disconnectWebcollab(QObject* webcollab)
{
    // Cuts every connection from this object to the information model and leaves its other
    // receivers alone.
    if (webcollab)
        webcollab->disconnect(m_InfoModel);
}

void MessageModel::unsetFtModel()
{
    if (!m_FtModel)
        return;
    // The transfer rows go with the model.
    disconnect(m_FtModel.data());
    removePart(TransferPart);
    // An empty part goes in where the transfers were, as in the constructor, so that the history
    // row is again at HistoryPart. Without it the part numbers used by data() would no longer fit.
    insertOwnPart(TransferPart, 0);
    m_FtModel = nullptr;
}

// True when the newest transfer is complete, still unread and later than the last message. The
// comparison is strict: a message at 10:00 and a transfer at 10:05 give true, both at 10:00 give
// false. The whole chat model is asked, not just the rows listed so far, and a chat without
// messages leaves the transfer as the last item.
bool MessageModel::isLastItemFileTransfer() const
{
    if (!m_FtModel || !m_ChatModel)
        return false;
    Orq::Data::FTAdapter* ft = m_FtModel->getLastFt();
    if (!ft || !ft->isUnread() || ft->state() != Orq::Data::FTAdapter::Completed)
        return false;
    const int messages = m_ChatModel->rowCount();
    if (messages == 0)
        return true;
    return m_ChatModel->index(messages - 1).data(Orq::Models::ChatModel::TimeRole).toDateTime() < ft->utcTime();
}

// The text goes out as it was written, without the formatter's markup. Any direction other than
// Incoming is announced as outgoing.
void MessageModel::onChatMessageAdded(Orq::Data::Message::Data& msg)
{
    if (msg.direction == Orq::Data::Message::Incoming)
        emit incomingMessage(msg.text, msg.sender);
    else
        emit outgoingMessage(msg.text);
}

void MessageModel::addFiletransfer(Orq::Data::FTAdapter* ft)
{
    if (!ft)
        return;
    // Connected for both directions, because a refusal or a damaged file is reported by the
    // transfer itself; the announcement below is for incoming files alone.
    connectTransfer(ft);
    if (ft->direction() == Orq::Data::FTAdapter::Incoming)
        emit incomingFTMessage(ft->senderAddress(), Utils::displayablePeerText(ft->fileName()), ft->fileSize());
}

// Listens only to transfers in a state listed below; one in any other state is left unconnected.
// Completed is included, so a report of damage that arrives after completion still gets its line.
// The unique connections allow a second call for the same transfer.
void MessageModel::connectTransfer(Orq::Data::FTAdapter* ft)
{
    APP_LOG(1) << "Connecting " << ft << " when state: " << ft->state();
    switch (ft->state()) {
    case Orq::Data::FTAdapter::Offered:
    case Orq::Data::FTAdapter::Accepted:
    case Orq::Data::FTAdapter::Connecting:
    case Orq::Data::FTAdapter::Transferring:
    case Orq::Data::FTAdapter::Completed:
    case Orq::Data::FTAdapter::Verifying:
        CHECKED_CONNECT(ft, &Orq::Data::FTAdapter::transferRejected, this, &MessageModel::onFileTransferRejected,
            Qt::UniqueConnection);
        CHECKED_CONNECT(ft, &Orq::Data::FTAdapter::transferPartial, this, &MessageModel::onFileTransferPartial,
            Qt::UniqueConnection);
        break;
    default:
        break;
    }
}

// The line carries the moment of this call, in local time and in UTC, not the transfer's own time.
void MessageModel::addTransferLine(const QString& text, bool showReadMoreLink)
{
    m_InfoModel->addInfoMessage(text, QDateTime::currentDateTime(), QDateTime::currentDateTimeUtc(), showReadMoreLink);
}

// The transfer is taken from sender(), so this works only as a slot of a transfer's signal; called
// directly it finds no sender and does nothing. Reasons other than corruption add no line.
void MessageModel::onFileTransferPartial(Orq::Data::FTAdapter::PartialReason reason)
{
    auto* ft = qobject_cast<Orq::Data::FTAdapter*>(sender());
    if (!ft || reason != Orq::Data::FTAdapter::PartialCorrupted)
        return;
    addTransferLine(tr("Received file %1 appears to be corrupted.", "WARNING")
                        .arg(ChatInfoModel::boldName(Utils::displayablePeerText(ft->fileName()))),
        false);
}

void MessageModel::onFileTransferRejected(Orq::Data::FTAdapter::RejectReason reason)
{
    auto* ft = qobject_cast<Orq::Data::FTAdapter*>(sender());
    if (!ft)
        return;
    // A prohibited type names the other person, found through the transfer's remote address; a
    // file in use names the file. All other reasons pass without a line.
    if (reason == Orq::Data::FTAdapter::RejectProhibitedType)
        addTransferLine(tr("%1 tried to send a type of file that you are not allowed to receive.", "ERROR")
                            .arg(ChatInfoModel::boldName(displayNameOf(ft->remoteAddress()))),
            false);
    else if (reason == Orq::Data::FTAdapter::RejectFileInUse)
        addTransferLine(tr("You tried to send a file %1 that is being used by someone else.", "ERROR")
                            .arg(ChatInfoModel::boldName(Utils::displayablePeerText(ft->fileName()))),
            false);
}

void MessageModel::onFtRejectedByExtension()
{
    // The one transfer line that asks for the read-more link.
    addTransferLine(tr("Type of selected file(s) is not allowed to be sent."), true);
}

void MessageModel::onFtRejectedBySize(const QString& fileName)
{
    addTransferLine(tr("The file %1 is larger than the service accepts and was not sent.", "ERROR")
                        .arg(ChatInfoModel::boldName(Utils::displayablePeerText(fileName))),
        false);
}

// An unknown id or a file that has since been moved or deleted ends the call with at most a log
// entry. The box appears only if the file is there and could not be opened.
void MessageModel::openFileClicked(QVariant id)
{
    Orq::Data::FTAdapter* ft = m_FtModel ? m_FtModel->getFt(id.toString()) : nullptr;
    if (!ft)
        return;
    const QString path = ft->localFilePath();
    APP_LOG(1) << "File: " << path;
    if (!ft->checkFileExistence()) {
        APP_LOG(1) << "File does not exist";
        return;
    }
    // Without a program for the type the desktop takes the file and silently does nothing.
    const bool opened
        = Utils::DefaultApps::isDefaultAppSetForFile(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    APP_LOG(1) << "Opening file " << (opened ? "succeeded." : "failed.");
    if (!opened)
        showNoProgramBox(id, ft->fileName());
}

// Takes the id and not the transfer, because the box stays open while the program runs on and the
// transfer may be gone when its button is pressed; the id is then looked up again. An earlier box
// is closed first, so only one is open per conversation.
void MessageModel::showNoProgramBox(const QVariant& id, const QString& fileName)
{
    if (m_NoProgramBox)
        m_NoProgramBox->acceptAndClose();
    const Application* app = Application::instance();
    m_NoProgramBox = Dialogs::MessageWindow::asynch_information(tr("Unable to Open File"),
        tr("No program on this computer opens files of this type:\n\n%1\n\nShow it in its folder to open it "
           "with another program.")
            .arg(Utils::displayablePeerText(fileName)),
        app && app->isWindowAlwaysOnTop(), 0, QDialogButtonBox::Close);
    // The name is the sender's choice: shown as it is, never as markup.
    if (auto* label = m_NoProgramBox->findChild<QLabel*>(QStringLiteral("messageText")))
        label->setTextFormat(Qt::PlainText);
    QPushButton* show = m_NoProgramBox->addButton(tr("Show in Folder"), QDialogButtonBox::ActionRole, true);
    show->setObjectName(QStringLiteral("showInFolderButton"));
    // The button keeps its own guarded pointer to this box: m_NoProgramBox may point to a later
    // box by then, and this one may already be destroyed.
    QPointer<Dialogs::MessageWindow> box = m_NoProgramBox;
    // With this model as the context object, the connection ends with the model and the lambda
    // cannot run on a destroyed one.
    CHECKED_CONNECT(show, &QPushButton::clicked, this, [this, id, box] {
        showFileInFolderClicked(id);
        if (box)
            box->acceptAndClose();
    });
    // The label's format and the extra button came after the box was built, so its size is worked
    // out again.
    m_NoProgramBox->adjustSize();
}

void MessageModel::showFileInFolderClicked(QVariant id)
{
    APP_LOG(1) << "id: " << id.toString() << " model: " << m_FtModel.data();
    if (!m_FtModel)
        return;
    Orq::Data::FTAdapter* ft = m_FtModel->getFt(id.toString());
    if (!ft) {
        APP_LOG(4) << "ft is NULL";
        return;
    }
    APP_LOG(1) << "ft: " << ft << "Showing file in folder: " << ft->localFilePath();
    if (!ft->checkFileExistence()) {
        APP_LOG(1) << "File does not exist";
        return;
    }
#ifdef Q_OS_WIN
    QProcess::startDetached(
        QStringLiteral("explorer"), {QStringLiteral("/select,%1").arg(QDir::toNativeSeparators(ft->localFilePath()))});
#else
    // No file manager selects a file portably: open its folder.
    Utils::LinkOpener::open(QUrl::fromLocalFile(QFileInfo(ft->localFilePath()).absolutePath()));
#endif
}

void MessageModel::setDraft(const QString& draft)
{
    // Stops the echo when an input field writes back the text it has just received through
    // draftChanged.
    if (draft == m_Draft)
        return;
    m_Draft = draft;
    emit draftChanged();
}

// Builds the whole notification anew from the current list, so an empty list clears it. Addresses
// are lowered before the lookup, and an address without a contact is shown in that form. One name
// gives "A is typing...", two give "A, B are typing...".
void MessageModel::typersChanged(QStringList typers)
{
    APP_LOG(1) << " Typers: " << typers.join(QStringLiteral(", "));
    QStringList names;
    for (const QString& typer : qAsConst(typers)) {
        const QString name = displayNameOf(typer.toLower());
        if (!name.isEmpty())
            names << name;
    }
    if (names.isEmpty())
        m_TypingNotification.clear();
    else if (names.size() == 1)
        m_TypingNotification = tr("%1 is typing...").arg(names.join(QStringLiteral(", ")));
    else
        m_TypingNotification = tr("%1 are typing...").arg(names.join(QStringLiteral(", ")));
    emit typingNotificationChanged();
}

// Qt clears guarded pointers before it emits destroyed, so m_ChatModel is already null here.
// Information lines, transfers and the history row go along with the messages.
void MessageModel::onChatModelDestroyed()
{
    // Without the chat model the model lists nothing.
    removeAllParts();
}

bool MessageModel::event(QEvent* event)
{
    // Only the day texts are announced as changed. The row test keeps an empty list from sending a
    // range that ends at row -1, and the event goes on to the base class in either case.
    if (event->type() == QEvent::LanguageChange && rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {DateStringRole});
    return Orq::Models::ConcatenatedList::event(event);
}

} // namespace Chat
} // namespace Models
