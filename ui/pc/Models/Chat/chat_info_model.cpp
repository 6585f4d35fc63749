/*
 * Turns chat events into time-stamped information lines and offers them as rows of a list model.
 * Each slot words its event, passes names through boldName where it shows them in bold, and ends
 * in addLine or addInfoMessage, which appends one row. Changes of sharer first go through
 * getDesktopShareDisplayName to get from an address to a name. Views read the lines by role
 * through data().
 */
#include "chat_info_model.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QXmppUtils.h>

namespace Models {
namespace Chat {

ChatInfoModel::ChatInfoModel(Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, QObject* parent)
    : QAbstractListModel(parent)
    , m_Contacts(contacts)
{
}

// The model owns its lines as raw pointers, so they are freed here and in clearMessages.
ChatInfoModel::~ChatInfoModel()
{
    qDeleteAll(m_Messages);
}

int ChatInfoModel::rowCount(const QModelIndex& parent) const
{
    // Rows exist only under the invalid root index; a line has no children, as a flat list model
    // must report.
    return parent.isValid() ? 0 : m_Messages.size();
}

QVariant ChatInfoModel::data(const QModelIndex& index, int role) const
{
    // Guards the at() below: an index that is out of range, invalid or from another model gives an
    // empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const InfoMessage* line = m_Messages.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case PlainTextRole:
        return line->text;
    case LocalTimeRole:
        return line->localTime;
    case TimeRole:
        return line->utcTime;
    case ShowReadMoreLinkRole:
        return line->showReadMoreLink;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ChatInfoModel::roleNames() const
{
    // Starts from the base names so that the standard roles, such as display, stay usable by name.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ShowReadMoreLinkRole, "showReadMoreLink");
    return names;
}

void ChatInfoModel::addInfoMessage(
    const QString& text, const QDateTime& localTime, const QDateTime& utcTime, bool showReadMoreLink)
{
    const int row = m_Messages.size();
    // Views must be told before the list changes. With three lines present the new row is 3, given
    // as both first and last.
    beginInsertRows(QModelIndex(), row, row);
    m_Messages.append(new InfoMessage{text, localTime, utcTime, showReadMoreLink});
    endInsertRows();
}

void ChatInfoModel::clearMessages()
{
    // The reset encloses the deletion, so views drop their indexes and do not read freed lines.
    beginResetModel();
    qDeleteAll(m_Messages);
    m_Messages.clear();
    endResetModel();
}

QString ChatInfoModel::boldName(const QString& name)
{
    // Every name in the chat's lines passes here: the peer chose it.
    return QStringLiteral("<b>%1</b>").arg(Utils::displayablePeerText(name).toHtmlEscaped());
}

void ChatInfoModel::addLine(const QString& text, const QDateTime& localTime)
{
    // The caller passes the local time it has already written into the text, so the stamp and the
    // wording agree; UTC is read anew here.
    addInfoMessage(text, localTime, QDateTime::currentDateTimeUtc(), false);
}

void ChatInfoModel::participantAdded(QStringList names, bool initialList)
{
    const QDateTime now = QDateTime::currentDateTime();
    if (initialList) {
        // The initial list becomes one line for all names, escaped after joining so that the
        // separator is covered too. Later joins get a line each, with the first name only.
        addLine(tr("In chat: %1").arg(names.join(tr(", ")).toHtmlEscaped()), now);
        return;
    }
    // The platform always names someone; a notice without a name has nothing to say.
    if (names.isEmpty()) {
        APP_LOG(3) << "Participant added without a name";
        return;
    }
    // The arg call with two values replaces both places at once, so a name that contains %2 stays
    // as typed. Chained calls would put the time inside the name.
    addInfoMessage(tr("%1 joined chat. %2").arg(boldName(names.first()), Utils::StringHelper::timeToString(now.time())),
        now, now.toUTC(), false);
}

void ChatInfoModel::participantRemoved(QString name, Orq::Data::CommsSessionParticipant::ChatAffiliation affiliation,
    Orq::Data::CommsSessionParticipant::ParticipantLeaveReason reason)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString time = Utils::StringHelper::timeToString(now.time());
    QString text;
    // The affiliation decides first. The reason counts only for a RoomParticipant, where anything
    // but LeftByThemselves reads as dismissed.
    if (affiliation == Orq::Data::CommsSessionParticipant::PendingGuest)
        text = tr("%1 requested to join your room, and was declined. %2");
    else if (affiliation == Orq::Data::CommsSessionParticipant::RoomParticipant)
        text = reason == Orq::Data::CommsSessionParticipant::LeftByThemselves ? tr("%1 left the room. %2")
                                                                              : tr("%1 was dismissed. %2");
    else
        text = tr("%1 left chat. %2");
    // Each wording above must hold both %1 for the name and %2 for the time.
    addLine(text.arg(boldName(name), time), now);
}

void ChatInfoModel::guestParticipantPending(QString name)
{
    const QDateTime now = QDateTime::currentDateTime();
    addLine(
        tr("%1 is requesting to join your room. %2").arg(boldName(name), Utils::StringHelper::timeToString(now.time())),
        now);
}

void ChatInfoModel::guestParticipantAccepted(QString name)
{
    const QDateTime now = QDateTime::currentDateTime();
    addLine(tr("%1 joined your room. %2").arg(boldName(name), Utils::StringHelper::timeToString(now.time())), now);
}

void ChatInfoModel::onRoomClosed()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Any other sender than a share adds nothing.
    const auto* collaboration = qobject_cast<const Orq::Webcollab::WebcollabNew*>(sender());
    // sender() is set only while a signal is being delivered to this object, so a plain direct
    // call adds no line. Participants who do not own the share get none either.
    if (collaboration && collaboration->isOwner())
        addLine(tr("Your sharing was stopped."), now);
}

void ChatInfoModel::onCurrentSharerChanged(QString oldSharerJid, QString newSharerJid)
{
    // Without this, a repeated notice for the same sharer would add a stop line and a start line.
    if (oldSharerJid == newSharerJid)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString time = Utils::StringHelper::timeToString(now.time());
    const QString oldName = getDesktopShareDisplayName(oldSharerJid);
    const QString newName = getDesktopShareDisplayName(newSharerJid);
    // An empty address stays an empty name and means nobody: from empty to Ann gives only the
    // start line, from Ann to Bob the stop line and then the start line.
    if (!oldName.isEmpty())
        addLine(tr("%1 stopped sharing. %2").arg(boldName(oldName), time), now);
    if (!newName.isEmpty())
        addLine(tr("%1 started sharing. %2").arg(boldName(newName), time), now);
}

void ChatInfoModel::onShowAddUsersInfo()
{
    addLine(tr("Drag and drop contacts from the contact list to add them as participants to this chat."),
        QDateTime::currentDateTime());
}

// Returns unescaped text, so callers that put it into a line must pass it through boldName. An
// address without a contact, or whose contact has no display name, comes back as given.
QString ChatInfoModel::getDesktopShareDisplayName(const QString& nameOrJid) const
{
    QString result = nameOrJid;
    if (nameOrJid.contains(QLatin1Char('@'))) {
        APP_LOG(0) << "Evaluating jid: " << nameOrJid;
        if (m_Contacts) {
            if (Orq::Contacts::IContact* contact = m_Contacts->getContactByJid(QXmppUtils::jidToBareJid(nameOrJid))) {
                if (!contact->displayName().isEmpty())
                    result = contact->displayName();
            }
        }
    } else {
        APP_LOG(0) << "Evaluating names: " << nameOrJid;
        const QStringList parts = nameOrJid.split(QLatin1Char(' '));
        // A name made of the same word twice is shown once: "Ann ann" becomes "Ann", while "Ann
        // Lee" stays whole.
        if (parts.size() == 2 && parts.at(0).compare(parts.at(1), Qt::CaseInsensitive) == 0)
            result = parts.at(0);
    }
    return result;
}

} // namespace Chat
} // namespace Models
