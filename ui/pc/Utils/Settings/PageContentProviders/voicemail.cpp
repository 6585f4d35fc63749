/*
 * Builds the voicemail page as a tree of items under one service switch and ties each item to the
 * voicemail handler of the session. populateSection creates the tree, and its add helpers connect
 * handler signals to items and user changes back to the handler. Text fields and the ring count
 * are read through getText and written through setText, where e-mail addresses are checked before
 * they are passed on. A refused address is shown in place of the handler's value. populateSection
 * must have found a handler first; without one, activation does nothing and texts are empty.
 */
#include "voicemail.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Settings/Helpers/server_error_text.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/Services/VoicemailSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QRegularExpression>

namespace Utils {
namespace Settings {

VoicemailPageHandler::VoicemailPageHandler(QObject* parent)
    : PageContentProvider(parent)
{
}

VoicemailPageHandler::~VoicemailPageHandler() = default;

// Leaving the page needs no work. Without a handler, which is the case before populateSection has
// run, nothing is fetched.
void VoicemailPageHandler::activate(bool active)
{
    if (active && m_VoicemailSettingsHandler)
        m_VoicemailSettingsHandler->fetchSettings();
}

// Creates the whole tree in display order. A session without a voicemail handler leaves the
// section without items.
void VoicemailPageHandler::populateSection(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    APP_ASSERT(session && section->getType() == SettingsSectionType::Voicemail);
    m_VoicemailSettingsHandler = session->getVoicemailSettingsHandler();
    Handler* handler = m_VoicemailSettingsHandler.data();
    if (!handler)
        return;

    auto* service
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::VoicemailService, itemParent);
    // The current value is set before the connections exist, so filling the page does not send it
    // back as if the user had chosen it.
    service->setOn(handler->getActive());
    // These two connections form a loop between item and handler, so one side has to stay silent
    // when its value does not change.
    CHECKED_CONNECT(handler, &Handler::activeChanged, service, &SettingsItem::setOn);
    CHECKED_CONNECT(service, &SettingsItem::onChanged, handler, &Handler::setActive);
    // One request state for the whole page: the veil and the error sit on the service switch.
    CHECKED_CONNECT(handler, &Handler::doneChanged, service, [service](bool done) { service->setWaiting(!done); });
    // Kind 0 means no error and clears the message. Code and text are ignored here because
    // getErrorText asks the handler for them when the message is shown.
    CHECKED_CONNECT(handler, &Handler::errorChanged, service, [service](int kind, int, QString) {
        service->setErrorTextId(kind != 0 ? SettingsItemTextId::VoicemailServiceError : SettingsItemTextId::NoError);
    });

    addFlag(service, SettingsItemType::Checkbox, SettingsItemTextId::SendAllCallsToVoicemail,
        &Handler::getAlwaysRedirectToVoiceMail, &Handler::alwaysRedirectToVoiceMailChanged,
        &Handler::setAlwaysRedirectToVoiceMail);
    addFlag(service, SettingsItemType::Checkbox, SettingsItemTextId::SendBusyCallsToVoicemail,
        &Handler::getBusyRedirectToVoiceMail, &Handler::busyRedirectToVoiceMailChanged,
        &Handler::setBusyRedirectToVoiceMail);
    addFlag(service, SettingsItemType::Checkbox, SettingsItemTextId::SendUnansweredCallsToVoicemail,
        &Handler::getNoAnswerRedirectToVoiceMail, &Handler::noAnswerRedirectToVoiceMailChanged,
        &Handler::setNoAnswerRedirectToVoiceMail);

    // Both radios in this group stand for the same flag: unified messaging on selects the first,
    // off selects the second, so no separate value can contradict them.
    SettingsItem* arrival
        = addChild(service, SettingsItemType::RadioButtonGroup, SettingsItemTextId::WhenAMessageArrives);
    SettingsItem* unified = addFlag(arrival, SettingsItemType::RadioButtonWithCheckBox,
        SettingsItemTextId::UseUnifiedMessaging, &Handler::getUseUnifiedVoiceAndEmailMessaging,
        &Handler::useUnifiedVoiceAndEmailMessagingChanged, &Handler::setUseUnifiedVoiceAndEmailMessaging);
    // Child of the unified radio rather than of the group, because it is an option of that choice
    // only.
    addFlag(unified, SettingsItemType::Checkbox, SettingsItemTextId::UsePhoneMessageWaitingIndicator,
        &Handler::getUsePhoneMessageWaitingIndicator, &Handler::usePhoneMessageWaitingIndicatorChanged,
        &Handler::setUsePhoneMessageWaitingIndicator);
    // Takes the same getter, signal and setter as the unified radio; addNegatedRadio does the
    // inversion.
    SettingsItem* forward = addNegatedRadio(arrival, SettingsItemType::RadioButtonWithEditOnSeparateLine,
        SettingsItemTextId::ForwardItToThisEmailAddress, &Handler::getUseUnifiedVoiceAndEmailMessaging,
        &Handler::useUnifiedVoiceAndEmailMessagingChanged, &Handler::setUseUnifiedVoiceAndEmailMessaging);
    // The address belongs to the forwarding choice, so its field hangs under that radio.
    addEmailField(forward, SettingsItemTextId::ForwardItToThisEmailAddressInput, &Handler::deliveryEmailAddressChanged);

    // This switch and the two after it follow one pattern: the flag turns the feature on, and the
    // field below it holds the target. Flag and target are separate values in the handler, so
    // switching off does not clear the target.
    SettingsItem* notify
        = addFlag(service, SettingsItemType::SwitchWithColumn, SettingsItemTextId::NotifyOfAnyNewMessages,
            &Handler::getSendNotifyEmail, &Handler::sendNotifyEmailChanged, &Handler::setSendNotifyEmail);
    addEmailField(notify, SettingsItemTextId::NotifyOfAnyNewMessagesEmailAddress, &Handler::notifyEmailAddressChanged);

    SettingsItem* copy
        = addFlag(service, SettingsItemType::SwitchWithColumn, SettingsItemTextId::EmailACarbonCopyOfMessageTo,
            &Handler::getSendCarbonCopy, &Handler::sendCarbonCopyChanged, &Handler::setSendCarbonCopy);
    addEmailField(
        copy, SettingsItemTextId::EmailACarbonCopyOfMessageToEmailAddress, &Handler::carbonCopyEmailAddressChanged);

    SettingsItem* transfer
        = addFlag(service, SettingsItemType::SwitchWithColumn, SettingsItemTextId::PressZeroToTransferTo,
            &Handler::getUseTransferOnZero, &Handler::useTransferOnZeroChanged, &Handler::setUseTransferOnZero);
    // A phone number is passed on as typed, so it uses addField and not the checked e-mail
    // variant.
    addField(transfer, SettingsItemTextId::PressZeroToTransferToNumber, &Handler::transferPhoneNumberChanged,
        &Handler::setTransferPhoneNumber);

    // The count is a number, which addFlag and addField cannot bind, so its connection is made by
    // hand. getText supplies the starting value.
    SettingsItem* rings
        = addChild(service, SettingsItemType::NumberOfRingsDropDown, SettingsItemTextId::NumberOfRingsBeforeGreeting);
    // A choice goes through setText; the server's value is shown the same way.
    CHECKED_CONNECT(handler, &Handler::noAnswerNumberOfRingsChanged, rings,
        [rings](int count) { rings->setValue(QString::number(count)); });

    SettingsItem* noDeposit = addFlag(service, SettingsItemType::SwitchWithColumn,
        SettingsItemTextId::DoNotAllowCallerToLeaveMessage, &Handler::getDisableMessageDeposit,
        &Handler::disableMessageDepositChanged, &Handler::setDisableMessageDeposit);
    // The group has no caption of its own; getDescriptionText answers its None id with an empty
    // string.
    SettingsItem* greeting = addChild(noDeposit, SettingsItemType::RadioButtonGroup, SettingsItemTextId::None);
    addFlag(greeting, SettingsItemType::RadioButton, SettingsItemTextId::DisconnectCallAfterGreeting,
        &Handler::getDisconnectAfterGreeting, &Handler::disconnectAfterGreetingChanged,
        &Handler::setDisconnectAfterGreeting);
    // Again one flag for two radios: with disconnectAfterGreeting true the call is disconnected,
    // with false this radio is on and the number below it applies.
    SettingsItem* forwardAfter = addNegatedRadio(greeting, SettingsItemType::RadioButtonWithEditOnSeparateLine,
        SettingsItemTextId::ForwardCallAfterGreetingTo, &Handler::getDisconnectAfterGreeting,
        &Handler::disconnectAfterGreetingChanged, &Handler::setDisconnectAfterGreeting);
    addField(forwardAfter, SettingsItemTextId::ForwardCallAfterGreetingToNumber,
        &Handler::greetingOnlyForwardNumberChanged, &Handler::setGreetingOnlyForwardNumber);

    // The finished tree is added once, through its root; the other items are reached as children
    // of the service switch.
    section->addItem(service);
}

// Passes the parent to the constructor as well as to the child list: the first is for the object
// tree, the second for the page structure. Children keep the order of the calls.
SettingsItem* VoicemailPageHandler::addChild(
    SettingsItem* parent, SettingsItemType::Value type, SettingsItemTextId::Value textId)
{
    auto* item = new SettingsItem(type, this, textId, parent);
    parent->addChildItem(item);
    return item;
}

// Binds an item to a bool of the handler in both directions. The handler must not be null, which
// populateSection checks before the first call. The setter can be passed as a BoolSignal because
// both have the same signature.
SettingsItem* VoicemailPageHandler::addFlag(SettingsItem* parent, SettingsItemType::Value type,
    SettingsItemTextId::Value textId, BoolGetter get, BoolSignal changed, BoolSignal set)
{
    Handler* handler = m_VoicemailSettingsHandler.data();
    SettingsItem* item = addChild(parent, type, textId);
    // Read before connecting, so the starting value does not travel back to the handler.
    item->setOn((handler->*get)());
    CHECKED_CONNECT(handler, changed, item, &SettingsItem::setOn);
    CHECKED_CONNECT(item, &SettingsItem::onChanged, handler, set);
    return item;
}

// Like addFlag with the value inverted both ways. If the flag is true the radio starts off; when
// the user selects it, on = true sends false, and the handler's report of false turns the radio
// on, which it already is.
SettingsItem* VoicemailPageHandler::addNegatedRadio(SettingsItem* parent, SettingsItemType::Value type,
    SettingsItemTextId::Value textId, BoolGetter get, BoolSignal changed, BoolSignal set)
{
    Handler* handler = m_VoicemailSettingsHandler.data();
    SettingsItem* item = addChild(parent, type, textId);
    item->setOn(!(handler->*get)());
    // The item is the context object, so the connection ends with it and the captured pointer is
    // not used after its deletion. The next connection has the handler as context for the same
    // reason.
    CHECKED_CONNECT(handler, changed, item, [item](bool on) { item->setOn(!on); });
    CHECKED_CONNECT(item, &SettingsItem::onChanged, handler, [handler, set](bool on) { (handler->*set)(!on); });
    return item;
}

// Binds a text without checking it. No starting value is set here; getText delivers it, so a new
// field also needs a case there and in setText.
SettingsItem* VoicemailPageHandler::addField(
    SettingsItem* parent, SettingsItemTextId::Value textId, TextSignal changed, TextSetter set)
{
    Handler* handler = m_VoicemailSettingsHandler.data();
    SettingsItem* item = addChild(parent, SettingsItemType::InputField, textId);
    CHECKED_CONNECT(handler, changed, item, &SettingsItem::setValue);
    CHECKED_CONNECT(item, &SettingsItem::valueChanged, handler, set);
    return item;
}

// Unlike addField, this does not connect valueChanged to the handler, since that would let an
// unchecked text past checkEmailAddress. Saving goes through setText alone.
SettingsItem* VoicemailPageHandler::addEmailField(
    SettingsItem* parent, SettingsItemTextId::Value textId, TextSignal changed)
{
    SettingsItem* item = addChild(parent, SettingsItemType::InputField, textId);
    watchField(item);
    // What the server holds replaces a refused text; the typed one reaches the server through setText.
    CHECKED_CONNECT(m_VoicemailSettingsHandler.data(), changed, item, &SettingsItem::setValue);
    return item;
}

bool VoicemailPageHandler::checkEmailAddress(SettingsItemTextId::Value textId, const QString& text)
{
    // An empty field switches the address off; the server says whether that is allowed.
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    // The pattern wants one @, no whitespace and a domain of at least two non-empty parts: after
    // the @, "y.z" passes, while "y" and "y..z" do not. It checks the form only, not whether the
    // mailbox exists. Being static, it is compiled once.
    const bool valid = text.isEmpty() || address.match(text).hasMatch();
    // judgeText is called for good texts too, with NoError, so that it learns of either outcome.
    return judgeText(textId, text, valid ? SettingsItemTextId::NoError : SettingsItemTextId::InvalidEmailAddress);
}

// Captions and field prompts by text id. Every id used in populateSection needs a case here, or it
// ends in the assertion below.
QString VoicemailPageHandler::getDescriptionText(const SettingsItem& item, bool quiet) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::VoicemailService:
        return tr("Voicemail Service");
    case SettingsItemTextId::SendAllCallsToVoicemail:
        return tr("Send all calls to voicemail");
    case SettingsItemTextId::SendBusyCallsToVoicemail:
        return tr("Send busy calls to voicemail");
    case SettingsItemTextId::SendUnansweredCallsToVoicemail:
        return tr("Send unanswered calls to voicemail");
    case SettingsItemTextId::WhenAMessageArrives:
        return tr("When a message arrives:");
    case SettingsItemTextId::UseUnifiedMessaging:
        return tr("Use unified messaging");
    case SettingsItemTextId::UsePhoneMessageWaitingIndicator:
        return tr("Use phone message waiting indicator");
    case SettingsItemTextId::ForwardItToThisEmailAddress:
        return tr("Forward it to this e-mail address");
    case SettingsItemTextId::ForwardItToThisEmailAddressInput:
    case SettingsItemTextId::NotifyOfAnyNewMessagesEmailAddress:
    case SettingsItemTextId::EmailACarbonCopyOfMessageToEmailAddress:
        // The three address fields share one prompt, as the switch or radio above each already
        // says what the address is for.
        return tr("set e-mail address");
    case SettingsItemTextId::NotifyOfAnyNewMessages:
        return tr("Notify of any new messages");
    case SettingsItemTextId::EmailACarbonCopyOfMessageTo:
        return tr("E-mail a carbon copy of message to");
    case SettingsItemTextId::PressZeroToTransferTo:
        return tr("Press '0' to transfer to");
    case SettingsItemTextId::PressZeroToTransferToNumber:
    case SettingsItemTextId::ForwardCallAfterGreetingToNumber:
        return tr("Add number");
    case SettingsItemTextId::NumberOfRingsBeforeGreeting:
        return tr("Number of rings before greeting");
    case SettingsItemTextId::DoNotAllowCallerToLeaveMessage:
        return tr("Do not allow caller to leave message");
    case SettingsItemTextId::DisconnectCallAfterGreeting:
        return tr("Disconnect call after greeting");
    case SettingsItemTextId::ForwardCallAfterGreetingTo:
        return tr("Forward call after greeting to");
    case SettingsItemTextId::None:
    // These ids have no caption by design, so they return before the assertion.
    case SettingsItemTextId::NoError:
        return QString();
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

QString VoicemailPageHandler::getErrorText(const SettingsItem& item, bool quiet) const
{
    // Answered first because this error arises on the page itself and needs no handler.
    if (item.getErrorTextId() == SettingsItemTextId::InvalidEmailAddress)
        return tr("This is not a valid e-mail address.");
    if (item.getErrorTextId() != SettingsItemTextId::VoicemailServiceError) {
        textIdAssertion(quiet, Q_FUNC_INFO, item.getErrorTextId());
        return QString();
    }
    if (!m_VoicemailSettingsHandler)
        return QString();
    int code = 0;
    QString text;
    // getError returns the kind and fills code and text, so it has to run before the code is put
    // into the message: code 42 gives "Error Code: 42" as the generic text handed to
    // serverErrorText.
    const int kind = m_VoicemailSettingsHandler->getError(code, text);
    return serverErrorText(
        kind, text, tr("Error Code: %1", "ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1").arg(code));
}

QString VoicemailPageHandler::getText(const SettingsItem& item, bool quiet) const
{
    const Handler* handler = m_VoicemailSettingsHandler.data();
    if (!handler)
        return QString();
    QString refused;
    // A refused entry comes before the handler's value, so the user can correct what was typed
    // instead of seeing it replaced by the old address.
    if (refusedText(item.getTextId(), refused))
        return refused;
    switch (item.getTextId()) {
    case SettingsItemTextId::ForwardItToThisEmailAddressInput:
        return handler->getDeliveryEmailAddress();
    case SettingsItemTextId::NotifyOfAnyNewMessagesEmailAddress:
        return handler->getNotifyEmailAddress();
    case SettingsItemTextId::EmailACarbonCopyOfMessageToEmailAddress:
        return handler->getCarbonCopyEmailAddress();
    case SettingsItemTextId::PressZeroToTransferToNumber:
        return handler->getTransferPhoneNumber();
    case SettingsItemTextId::NumberOfRingsBeforeGreeting:
        // Decimal text, the same form that setText parses back.
        return QString::number(handler->getNoAnswerNumberOfRings());
    case SettingsItemTextId::ForwardCallAfterGreetingToNumber:
        return handler->getGreetingOnlyForwardNumber();
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

// True means the item was dealt with, not that the text was accepted: a refused e-mail address
// also returns true, and its error is kept by checkEmailAddress. False means no handler, a ring
// count that is no integer, or an id without a case.
bool VoicemailPageHandler::setText(const SettingsItem& item, const QString& text)
{
    Handler* handler = m_VoicemailSettingsHandler.data();
    if (!handler)
        return false;
    switch (item.getTextId()) {
    case SettingsItemTextId::ForwardItToThisEmailAddressInput:
        // The handler is called only after the check passes, so a refused text leaves the stored
        // address as it was. An empty text passes and clears it.
        if (checkEmailAddress(item.getTextId(), text))
            handler->setDeliveryEmailAddress(text);
        return true;
    case SettingsItemTextId::NotifyOfAnyNewMessagesEmailAddress:
        if (checkEmailAddress(item.getTextId(), text))
            handler->setNotifyEmailAddress(text);
        return true;
    case SettingsItemTextId::EmailACarbonCopyOfMessageToEmailAddress:
        if (checkEmailAddress(item.getTextId(), text))
            handler->setCarbonCopyEmailAddress(text);
        return true;
    case SettingsItemTextId::PressZeroToTransferToNumber:
        handler->setTransferPhoneNumber(text);
        return true;
    case SettingsItemTextId::ForwardCallAfterGreetingToNumber:
        handler->setGreetingOnlyForwardNumber(text);
        return true;
    case SettingsItemTextId::NumberOfRingsBeforeGreeting: {
        bool converted = false;
        // The flag is needed because toInt returns 0 on failure, which would look like a real
        // count. "4" converts to 4; an empty text, "4x" or a number too large for int does not.
        const int rings = text.toInt(&converted, 10);
        if (!converted) {
            APP_LOG(4) << "not able to convert " << text << " to integer";
            return false;
        }
        handler->setNoAnswerNumberOfRings(rings);
        return true;
    }
    default:
        // Not quiet here, unlike the getters, which leave that choice to their caller.
        textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
        return false;
    }
}

// This page offers no value lists, so a request for one is reported through textIdAssertion and
// answered with an empty list.
QStringList VoicemailPageHandler::getValues(const SettingsItem& item, bool quiet) const
{
    textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
    return QStringList();
}

} // namespace Settings
} // namespace Utils
