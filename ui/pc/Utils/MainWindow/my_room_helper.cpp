#include "Utils/MainWindow/my_room_helper.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Shell/link_opener.h"
#include "application.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Services/Xmpp/XmppGuestHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/PhoneNumberParser.h>
#include <Orq/Utils/SipUriParser.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace Utils {

namespace {

using Config = Orq::Configuration::ConfigId;

const char KScheme[] = "zorv:";

QString lineBreak(bool html, bool twice)
{
    if (html)
        return twice ? QStringLiteral("<br/><br/>") : QStringLiteral("<br/>");
    return twice ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n");
}

// The url and text are HTML-escaped: both may come from the service or from other people.
QString makeLink(const QString& url, bool html, const QString& text = QString())
{
    if (!html)
        return url;
    return QStringLiteral("<a href=\"") + url.toHtmlEscaped() + QStringLiteral("\">")
        + (text.isEmpty() ? url : text).toHtmlEscaped() + QStringLiteral("</a>");
}

// Plain text as HTML that shows it as it is: the room's numbers come from the service.
QString escapeText(const QString& plain)
{
    QString text = plain.toHtmlEscaped();
    text.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    text.replace(QLatin1String("\r\n"), QLatin1String("<br />"));
    return text;
}

QString openingBreak(bool html, const QString& before)
{
    return before.isEmpty() ? QString() : lineBreak(html, true);
}

QString propertyText(const Orq::Contacts::IContact* contact, int key)
{
    return contact->getContactProperty(key).toString();
}

} // namespace

MyRoomHelper::MyRoomHelper(Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Session(session)
{
    CHECKED_CONNECT(this, &MyRoomHelper::doOpenUrl, this, &MyRoomHelper::handleOpenUrl, Qt::QueuedConnection);
}

bool MyRoomHelper::configFlag(Config::Id id) const
{
    const Orq::Configuration::Config* config = Application::instance() ? Application::instance()->getConfig() : nullptr;
    if (!config && m_Session)
        config = m_Session->configuration();
    return config && config->value(id).toBool();
}

const Orq::Contacts::IContact* MyRoomHelper::myRoomContact() const
{
    if (!m_Session || !m_Session->contactsManager())
        return nullptr;
    return m_Session->contactsManager()->getContact(0);
}

// Addresses ----------------------------------------------------------------------------------

QString MyRoomHelper::callAddress(const Orq::Contacts::IContact* contact) const
{
    if (!configFlag(Config::SoftphoneCalls))
        return QString();
    QString address = contact->getMyRoomNumber(configFlag(Config::MyRoomPinsPrivate));
    if (!address.isEmpty()) {
        const Orq::Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
        const Orq::Utils::SipUriParser parser(config);
        address = UTQS(parser.parseUriTp(Orq::Utils::PhoneNumberParser::normalizePhoneNumber(address)), false);
    }
    const QString room = propertyText(contact, Orq::Contacts::Properties::RoomId);
    const QString participant = propertyText(contact, Orq::Contacts::Properties::ParticipantCode);
    if (!room.isEmpty())
        address += QLatin1Char(';') + room + QLatin1Char('#');
    if (!participant.isEmpty())
        address += (room.isEmpty() ? QStringLiteral(";") : QString()) + participant + QLatin1Char('#');
    return address;
}

bool MyRoomHelper::chatConfigured() const
{
    const Orq::Configuration::Config* config = Application::instance() ? Application::instance()->getConfig() : nullptr;
    if (!config && m_Session)
        config = m_Session->configuration();
    const QString protocols = config ? config->value(Config::ChatProtocols).toString() : QString();
    return configFlag(Config::Chat) && protocols.contains(QRegularExpression(QStringLiteral("im|xmpp")));
}

QString MyRoomHelper::chatAddress(const Orq::Contacts::IContact* contact) const
{
    return chatConfigured() ? propertyText(contact, Orq::Contacts::Properties::MyRoomChat) : QString();
}

QString MyRoomHelper::jidAddress(const Orq::Contacts::IContact* contact) const
{
    return chatConfigured() ? contact->imAddress() : QString();
}

QString MyRoomHelper::makeClickToJoinLink(const QString& call, const QString& chat, const QString& jid)
{
    QStringList attributes;
    const QPair<const char*, QString> values[] = {{"call", call}, {"chat", chat}, {"jid", jid}};
    for (const auto& value : values) {
        if (!value.second.isEmpty())
            attributes << QLatin1String(value.first) + QStringLiteral("=\"") + value.second + QLatin1Char('"');
    }
    if (attributes.isEmpty())
        return QString();
    return QLatin1String(KScheme) + QString::fromLatin1(attributes.join(QLatin1Char(';')).toLatin1().toBase64());
}

// Composition --------------------------------------------------------------------------------

QString MyRoomHelper::sessionPart(
    const Orq::Contacts::IContact* contact, bool html, bool honourUsersSetting, const QString& before) const
{
    const QString call = callAddress(contact);
    const QString chat = chatAddress(contact);
    const QString jid = jidAddress(contact);
    if (call.isEmpty() && chat.isEmpty() && jid.isEmpty())
        return QString();
    const bool showUsers = honourUsersSetting ? configFlag(Config::MyRoomInvitationUsers) : true;
    const QString appName = QGuiApplication::applicationDisplayName();
    const QString name = html ? contact->displayName().toHtmlEscaped() : contact->displayName();
    QString part = openingBreak(html, before);
    if (html)
        part += QStringLiteral("<b>");
    part += tr("You have been invited to join %1's Session.").arg(name);
    if (showUsers)
        part += lineBreak(html, false) + (html ? appName.toHtmlEscaped() : appName) + QLatin1Char(' ') + tr("Users:");
    if (html)
        part += QStringLiteral("</b>");
    if (showUsers) {
        const QString sentence = tr("Join %1's room in %2.").arg(contact->displayName(), appName);
        part += lineBreak(html, false);
        part += html ? makeLink(makeClickToJoinLink(call, chat, jid), true, sentence) : sentence;
    }
    return part;
}

QString MyRoomHelper::guestPart(bool html, const QString& guestUrl, const QString& before) const
{
    if (guestUrl.isEmpty())
        return QString();
    QString part = openingBreak(html, before);
    if (html)
        part += QStringLiteral("<b>");
    part += tr("Guest Participants: ");
    if (html)
        part += QStringLiteral("</b>");
    return part + makeLink(guestUrl, html);
}

QString MyRoomHelper::audioOnlyPart(const Orq::Contacts::IContact* contact, bool html, const QString& before) const
{
    QString info;
    if (!m_Session || !m_Session->getMyRoomAudioInfo(contact, info))
        return QString();
    const QString part = tr("Audio Only: ") + info;
    return openingBreak(html, before) + (html ? escapeText(part) : part);
}

QString MyRoomHelper::composeInvitation(
    const Orq::Contacts::IContact* contact, bool html, bool honourUsersSetting, const QString& guestUrl) const
{
    if (!contact)
        return QString();
    QString text = sessionPart(contact, html, honourUsersSetting, QString());
    text += guestPart(html, guestUrl, text);
    text += audioOnlyPart(contact, html, text);
    return text;
}

QString MyRoomHelper::getMyRoomInfo(
    const Orq::Contacts::IContact* contact, bool omitHeaderWithoutNumber, bool omitModeratorPin)
{
    if (!contact)
        return omitHeaderWithoutNumber ? QString() : tr("My Room\n");
    const QString number = propertyText(contact, Orq::Contacts::Properties::ConferenceNumber);
    if (number.isEmpty())
        return omitHeaderWithoutNumber ? QString() : tr("My Room\n");
    QString info = tr("My Room\n") + tr("%1\n").arg(number);
    const QString conferenceId = propertyText(contact, Orq::Contacts::Properties::ConferenceId);
    const QString securityPin = propertyText(contact, Orq::Contacts::Properties::SecurityPin);
    const QString moderatorPin = propertyText(contact, Orq::Contacts::Properties::ModeratorPin);
    if (!conferenceId.isEmpty())
        info += tr("Conference ID: %1\n").arg(conferenceId);
    if (!securityPin.isEmpty())
        info += tr("Security PIN: %1\n").arg(securityPin);
    if (!moderatorPin.isEmpty() && !omitModeratorPin)
        info += tr("Moderator PIN: %1").arg(moderatorPin);
    return info;
}

// Requests -----------------------------------------------------------------------------------

bool MyRoomHelper::requestGuestLink(GuestSlot slot)
{
    Orq::MyRoom::Controller* room = m_Session ? m_Session->myroomController() : nullptr;
    Orq::Services::Xmpp::XmppGuestHandler* guests = m_Session ? m_Session->guestHandler() : nullptr;
    if (!room || !guests)
        return false;
    CHECKED_CONNECT(
        guests, &Orq::Services::Xmpp::XmppGuestHandler::invitationGenerated, this, slot, Qt::UniqueConnection);
    room->retrieveInvitation();
    return true;
}

void MyRoomHelper::finishGuestRequest(GuestSlot slot)
{
    if (Orq::Services::Xmpp::XmppGuestHandler* guests = m_Session ? m_Session->guestHandler() : nullptr)
        disconnect(guests, &Orq::Services::Xmpp::XmppGuestHandler::invitationGenerated, this, slot);
}

void MyRoomHelper::copyInvitation()
{
    if (!requestGuestLink(&MyRoomHelper::guestInvitationReadyToBeCopied))
        copyInvitationText(QString());
}

void MyRoomHelper::sendInvitation()
{
    if (!requestGuestLink(&MyRoomHelper::guestInvitationReadyToBeSentViaEmail))
        emailInvitation(QString());
}

void MyRoomHelper::getInvitation()
{
    if (requestGuestLink(&MyRoomHelper::guestInvitationReadyToBeNotified))
        return;
    APP_LOG(3) << "No room controller and/or guest handler, cannot get guest URL link";
    if (m_Session)
        m_Session->notifyGuestJoinLinkReceived(QString());
}

void MyRoomHelper::copyGuestLink()
{
    if (!requestGuestLink(&MyRoomHelper::guestLinkReadyToBeCopied))
        APP_LOG(4) << "No room controller and/or guest handler, cannot get guest URL link";
}

void MyRoomHelper::guestInvitationReadyToBeCopied(QString, QString guestUrl)
{
    copyInvitationText(guestUrl);
    finishGuestRequest(&MyRoomHelper::guestInvitationReadyToBeCopied);
}

void MyRoomHelper::guestInvitationReadyToBeSentViaEmail(QString, QString guestUrl)
{
    emailInvitation(guestUrl);
    finishGuestRequest(&MyRoomHelper::guestInvitationReadyToBeSentViaEmail);
}

void MyRoomHelper::guestInvitationReadyToBeNotified(QString, QString guestUrl)
{
    if (m_Session)
        m_Session->notifyGuestJoinLinkReceived(guestUrl);
    finishGuestRequest(&MyRoomHelper::guestInvitationReadyToBeNotified);
}

void MyRoomHelper::guestLinkReadyToBeCopied(QString, QString guestUrl)
{
    copyGuestLinkText(guestUrl);
    finishGuestRequest(&MyRoomHelper::guestLinkReadyToBeCopied);
}

// Output -------------------------------------------------------------------------------------

void MyRoomHelper::copyToClipboard(const QString& text, const QString& html)
{
    auto* data = new QMimeData;
    data->setHtml(html);
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void MyRoomHelper::copyInvitationText(const QString& guestUrl)
{
    const Orq::Contacts::IContact* contact = myRoomContact();
    copyToClipboard(
        composeInvitation(contact, false, false, guestUrl), composeInvitation(contact, true, false, guestUrl));
}

void MyRoomHelper::copyGuestLinkText(const QString& guestUrl)
{
    copyToClipboard(guestUrl, makeLink(guestUrl, true));
}

QString MyRoomHelper::emailUrl(const QString& guestUrl) const
{
    const QString subject = tr("%1: Join My Room").arg(QGuiApplication::applicationDisplayName());
    const QString body = composeInvitation(myRoomContact(), false, true, guestUrl);
    // Encoded, so that a "#" of the dial-in codes or an "&" of the guest link does not end the body.
    return QStringLiteral("mailto:?body=") + QString::fromLatin1(QUrl::toPercentEncoding(body))
        + QStringLiteral("&subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
}

void MyRoomHelper::emailInvitation(const QString& guestUrl)
{
    emit doOpenUrl(emailUrl(guestUrl));
}

void MyRoomHelper::handleOpenUrl(QString email)
{
    APP_LOG(1) << "Opening email: " << email;
    LinkOpener::open(QUrl(email, QUrl::TolerantMode));
}

} // namespace Utils
