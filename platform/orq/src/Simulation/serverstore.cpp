/*
 * Keeps an account's service settings in a JSON file, so that they outlast the session and the
 * program. attach puts the stored state into the session's handlers and controllers and connects
 * their change signals to keep, which collects the state from the same objects and writes it if it
 * differs. m_States holds the state per user name: it is filled from the file at first use and
 * answers later reads, so an edit of the file while the program runs is not seen. The session's
 * handlers and controllers must exist before attach, since one it can't find is neither restored
 * nor watched.
 */
#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Controllers/SimultaneousRingController.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/VoicemailSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/PresenceRulesServer.h>
#include <Orq/Simulation/ServerStore.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Path.h>

#include <ZQ/Core/PrivateFiles.h>

#include "orqlog.h"
#include "servicechild.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSaveFile>

#include <utility>

namespace Orq {
namespace Simulation {

namespace {

using Services::VoicemailSettings;

// These keys are the file's format. After a rename the old section is no longer read, yet it stays
// in the file, because keep starts from the stored object and only inserts.
const QLatin1String KCallServicesKey("callServices");
const QLatin1String KVoicemailKey("voicemail");
const QLatin1String KPresenceRulesKey("presenceRules");
const QLatin1String KSimultaneousRingKey("simultaneousRing");
const QLatin1String KAnywhereKey("anywhere");

// The voicemail settings by the names the file gives them.
const std::pair<const char*, bool VoicemailSettings::*> KVoicemailSwitches[] = {
    {"active", &VoicemailSettings::active},
    {"alwaysRedirectToVoiceMail", &VoicemailSettings::alwaysRedirectToVoiceMail},
    {"busyRedirectToVoiceMail", &VoicemailSettings::busyRedirectToVoiceMail},
    {"noAnswerRedirectToVoiceMail", &VoicemailSettings::noAnswerRedirectToVoiceMail},
    {"useUnifiedVoiceAndEmailMessaging", &VoicemailSettings::useUnifiedVoiceAndEmailMessaging},
    {"usePhoneMessageWaitingIndicator", &VoicemailSettings::usePhoneMessageWaitingIndicator},
    {"sendNotifyEmail", &VoicemailSettings::sendNotifyEmail},
    {"sendCarbonCopy", &VoicemailSettings::sendCarbonCopy},
    {"useTransferOnZero", &VoicemailSettings::useTransferOnZero},
    {"disableMessageDeposit", &VoicemailSettings::disableMessageDeposit},
    {"disconnectAfterGreeting", &VoicemailSettings::disconnectAfterGreeting},
};
// This table and the one above serve both saving and restoring, so a new setting needs just a row
// here, and one without a row is not stored. Each table holds members of a single type, which is
// why the number of rings is handled apart.
const std::pair<const char*, QString VoicemailSettings::*> KVoicemailTexts[] = {
    {"deliveryEmailAddress", &VoicemailSettings::deliveryEmailAddress},
    {"notifyEmailAddress", &VoicemailSettings::notifyEmailAddress},
    {"carbonCopyEmailAddress", &VoicemailSettings::carbonCopyEmailAddress},
    {"transferPhoneNumber", &VoicemailSettings::transferPhoneNumber},
    {"greetingOnlyForwardNumber", &VoicemailSettings::greetingOnlyForwardNumber},
};
const QLatin1String KVoicemailRingsKey("noAnswerNumberOfRings");

QJsonObject voicemailToJson(const VoicemailSettings& settings)
{
    QJsonObject json;
    for (const auto& field : KVoicemailSwitches)
        json.insert(QLatin1String(field.first), settings.*field.second);
    for (const auto& field : KVoicemailTexts)
        json.insert(QLatin1String(field.first), settings.*field.second);
    json.insert(KVoicemailRingsKey, settings.noAnswerNumberOfRings);
    return json;
}

// A value of the wrong kind (a hand-edited file) keeps what the server had.
VoicemailSettings voicemailFromJson(const QJsonObject& json, VoicemailSettings settings)
{
    for (const auto& field : KVoicemailSwitches)
        settings.*field.second = json.value(QLatin1String(field.first)).toBool(settings.*field.second);
    for (const auto& field : KVoicemailTexts)
        settings.*field.second = json.value(QLatin1String(field.first)).toString(settings.*field.second);
    // toInt falls back for a number with a fraction too: 2.5 in the file keeps the ring count the
    // server had.
    settings.noAnswerNumberOfRings = json.value(KVoicemailRingsKey).toInt(settings.noAnswerNumberOfRings);
    return settings;
}

QJsonObject callServiceToJson(const Services::CallSettingsObject::ServerState& state)
{
    return {{QStringLiteral("active"), state.active}, {QStringLiteral("forwardTo"), state.forwardTo},
        {QStringLiteral("remoteOfficeNumber"), state.remoteOfficeNumber},
        {QStringLiteral("numberOfRings"), state.numberOfRings}};
}

// Takes the service's present state and replaces what the file has. Each value falls back on its
// own, so an object with nothing but "active" leaves the numbers and rings as they were. The keys
// must match those of callServiceToJson.
Services::CallSettingsObject::ServerState callServiceFromJson(
    const QJsonObject& json, Services::CallSettingsObject::ServerState state)
{
    state.active = json.value(QLatin1String("active")).toBool(state.active);
    state.forwardTo = json.value(QLatin1String("forwardTo")).toString(state.forwardTo);
    state.remoteOfficeNumber = json.value(QLatin1String("remoteOfficeNumber")).toString(state.remoteOfficeNumber);
    state.numberOfRings = json.value(QLatin1String("numberOfRings")).toInt(state.numberOfRings);
    return state;
}

QJsonArray presenceRulesToJson(const QList<PresenceRule>& rules)
{
    QJsonArray json;
    for (const PresenceRule& rule : rules)
        json.append(QJsonObject{{QStringLiteral("state"), rule.state}, {QStringLiteral("action"), rule.action},
            {QStringLiteral("param"), rule.param}});
    return json;
}

// Here there is no earlier value to fall back on: a missing state or action becomes 0, and an
// element that is no object becomes a rule of zeros with an empty param. The rules keep the order
// of the array.
QList<PresenceRule> presenceRulesFromJson(const QJsonArray& json)
{
    QList<PresenceRule> rules;
    for (const QJsonValue& value : json) {
        const QJsonObject rule = value.toObject();
        rules.append(PresenceRule{rule.value(QLatin1String("state")).toInt(),
            rule.value(QLatin1String("action")).toInt(), rule.value(QLatin1String("param")).toString()});
    }
    return rules;
}

QJsonObject simultaneousRingToJson(const Controllers::SimultaneousRingController& ring)
{
    QJsonArray numbers;
    // The cast is unchecked: getLocations has to return a SimultaneousRingDetailList. The same
    // holds for the cast in restoreSimultaneousRing.
    for (const Controllers::SimultaneousRingDetail* detail :
        static_cast<Controllers::SimultaneousRingDetailList*>(ring.getLocations())->getList())
        numbers.append(QJsonObject{
            {QStringLiteral("number"), detail->getPhoneNumber()}, {QStringLiteral("active"), detail->getActive()}});
    return {{QStringLiteral("active"), ring.getActive()}, {QStringLiteral("doNotRing"), ring.getDoNotRing()},
        {QStringLiteral("numbers"), numbers}};
}

void restoreSimultaneousRing(const QJsonObject& json, Controllers::SimultaneousRingController& ring)
{
    QList<QPair<QString, bool>> numbers;
    // restoreServerState takes the numbers together with the switches, so without an array in the
    // file the present numbers are collected to be handed back. An empty array is a stored value
    // of its own and leaves the ring with no numbers.
    if (!json.value(QLatin1String("numbers")).isArray()) {
        for (const Controllers::SimultaneousRingDetail* detail :
            static_cast<Controllers::SimultaneousRingDetailList*>(ring.getLocations())->getList())
            numbers.append({detail->getPhoneNumber(), detail->getActive()});
    }
    // toArray gives an empty array for a missing or wrong value, so this loop adds nothing to the
    // numbers collected above.
    for (const QJsonValue& value : json.value(QLatin1String("numbers")).toArray()) {
        const QJsonObject number = value.toObject();
        numbers.append(
            {number.value(QLatin1String("number")).toString(), number.value(QLatin1String("active")).toBool()});
    }
    ring.restoreServerState(json.value(QLatin1String("active")).toBool(ring.getActive()),
        json.value(QLatin1String("doNotRing")).toBool(ring.getDoNotRing()), numbers);
}

QJsonObject anywhereToJson(const Controllers::MorvessantAnywhereController& anywhere)
{
    QJsonArray locations;
    for (const Controllers::QYRLocation* location :
        static_cast<Controllers::QYRLocationList*>(anywhere.getLocations())->getList())
        locations.append(QJsonObject{{QStringLiteral("number"), location->getPhoneNumber()},
            {QStringLiteral("description"), location->getDescription()},
            {QStringLiteral("active"), location->getActive()},
            {QStringLiteral("diversionInhibitor"), location->getUseDiversionInhibitor()},
            {QStringLiteral("answerConfirmation"), location->getAnswerConfirmationRequired()},
            {QStringLiteral("callControl"), location->getMorvessantCallControl()}});
    return {{QStringLiteral("alertAll"), anywhere.getAlertAll()}, {QStringLiteral("locations"), locations}};
}

void restoreAnywhere(const QJsonObject& json, Controllers::MorvessantAnywhereController& anywhere)
{
    anywhere.restoreAlertAll(json.value(QLatin1String("alertAll")).toBool(anywhere.getAlertAll()));
    // Without an array the present locations stay, while an empty array goes on and removes them.
    // alertAll is restored before this check and so doesn't depend on the locations.
    if (!json.value(QLatin1String("locations")).isArray())
        return;
    // The stored list replaces the present one instead of being added to it; otherwise locations
    // that are already there would appear twice.
    while (anywhere.getLocations()->rowCount() > 0)
        anywhere.removeLocation(0);
    for (const QJsonValue& value : json.value(QLatin1String("locations")).toArray()) {
        const QJsonObject kept = value.toObject();
        Controllers::QYRLocation* location = anywhere.addLocation(kept.value(QLatin1String("number")).toString(),
            kept.value(QLatin1String("description")).toString(), kept.value(QLatin1String("active")).toBool());
        // addLocation takes only number, description and active, so the other three switches are
        // set on the location it returns. One missing from the file becomes false.
        location->setUseDiversionInhibitor(kept.value(QLatin1String("diversionInhibitor")).toBool());
        location->setAnswerConfirmationRequired(kept.value(QLatin1String("answerConfirmation")).toBool());
        location->setMorvessantCallControl(kept.value(QLatin1String("callControl")).toBool());
    }
}

} // namespace

ServerStore::ServerStore(QObject* parent)
    : QObject(parent)
{
}

ServerStore* ServerStore::of(Service* service)
{
    // A new store gets the service as its QObject parent and is destroyed with it.
    return serviceChild<ServerStore>(service, [](Service* parent) { return new ServerStore(parent); });
}

// The user name becomes the file's name as it is: alice is kept in service/alice.json under the
// writable data path.
QString ServerStore::fileOf(const QString& userName)
{
    return Utils::Path::writableDataPath() + QStringLiteral("/service/") + userName + QStringLiteral(".json");
}

QJsonObject ServerStore::stateOf(const QString& userName)
{
    const auto known = m_States.constFind(userName);
    if (known != m_States.cend())
        return known.value();
    QJsonObject state;
    QFile file(fileOf(userName));
    if (file.open(QIODevice::ReadOnly)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        // A failed parse gives a null document, which is no object either, so both broken JSON and
        // a valid top-level array end in the log line and an empty state. A file that can't be
        // opened, as for a new account, gives the empty state without a message.
        if (document.isObject())
            state = document.object();
        else
            ORQ_LOG(3) << "Server state of " << userName << " unreadable (" << error.errorString()
                       << "); the account starts as new";
    }
    // The empty state is remembered as well, so the file is tried once per user name and a parse
    // error is logged once.
    m_States.insert(userName, state);
    return state;
}

// In each section the restore comes before the connect, so that a change signal sent by the
// restore doesn't make keep store that section half restored. Call it once per session, as a
// second call would connect the signals again.
void ServerStore::attach(Sessions::SessionManagerBase& session)
{
    // The connections end with the store or with the sending object, not with the session. The
    // QPointer turns null when the session goes, and keep then returns at once.
    const QPointer<Sessions::SessionManagerBase> guarded = &session;
    const QJsonObject state = stateOf(session.userName());
    // The lambda takes no arguments and so fits signals with different parameters. this-> is
    // needed because a plain keep would name the lambda that is being defined.
    const auto keep = [this, guarded] { this->keep(guarded); };

    if (Services::CallSettingsHandler* handler = session.getCallSettingsHandler()) {
        const QJsonObject services = state.value(KCallServicesKey).toObject();
        for (auto it = services.constBegin(); it != services.constEnd(); ++it) {
            // A stored service that the handler doesn't offer now is passed over. Its values stay
            // in m_States, and keep carries them on.
            if (Services::CallSettingsObject* object = handler->getCallSettingsObject(it.key().toInt()))
                object->restoreServerState(callServiceFromJson(it.value().toObject(), object->serverState()));
        }
        // keep walks the same range of types. A service outside it would be neither watched nor
        // saved, so the two loops must be changed together.
        for (int type = Services::CallSettingsObject::DoNotDisturb;
             type <= Services::CallSettingsObject::AutomaticCallback; ++type) {
            if (Services::CallSettingsObject* object = handler->getCallSettingsObject(type))
                connect(object, &Services::CallSettingsObject::doneChanged, this, keep);
        }
    }
    if (Services::VoicemailSettingsHandler* voicemail = session.getVoicemailSettingsHandler()) {
        if (state.value(KVoicemailKey).isObject())
            voicemail->setServerSettings(
                voicemailFromJson(state.value(KVoicemailKey).toObject(), voicemail->serverSettings()));
        connect(voicemail, &Services::VoicemailSettingsHandler::doneChanged, this, keep);
    }
    if (PresenceRulesServer* rules = session.presenceRulesServer()) {
        // An empty array is restored as no rules, while a missing one leaves the rules the server
        // starts with.
        if (state.value(KPresenceRulesKey).isArray())
            rules->setRules(presenceRulesFromJson(state.value(KPresenceRulesKey).toArray()));
        connect(rules, &PresenceRulesServer::rulesStored, this, keep);
    }
    // Only a direct child of the session is found, so a controller with another parent would be
    // neither restored nor saved.
    if (auto* ring
        = session.findChild<Controllers::SimultaneousRingController*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (state.value(KSimultaneousRingKey).isObject())
            restoreSimultaneousRing(state.value(KSimultaneousRingKey).toObject(), *ring);
        connect(ring, &Controllers::SimultaneousRingController::doneChanged, this, keep);
    }
    if (auto* anywhere
        = session.findChild<Controllers::MorvessantAnywhereController*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (state.value(KAnywhereKey).isObject())
            restoreAnywhere(state.value(KAnywhereKey).toObject(), *anywhere);
        connect(anywhere, &Controllers::MorvessantAnywhereController::doneChanged, this, keep);
        // A location switched on or off is stored without a request of the controller.
        const auto watch = [this, keep](Controllers::QYRLocation* location) {
            connect(location, &Controllers::QYRLocation::locationChanged, this, keep);
        };
        // The restored locations were added before newLocationAdded is connected, so they are
        // watched here one by one; those added later come through the signal.
        for (Controllers::QYRLocation* location :
            static_cast<Controllers::QYRLocationList*>(anywhere->getLocations())->getList())
            watch(location);
        connect(anywhere, &Controllers::MorvessantAnywhereController::newLocationAdded, this, watch);
    }
}

// Collects the whole state at each change, whichever object sent the signal.
void ServerStore::keep(Sessions::SessionManagerBase* session)
{
    if (!session)
        return;
    // Starting from the stored state keeps the section of a handler or controller that the session
    // lacks at the moment.
    QJsonObject state = stateOf(session->userName());
    if (Services::CallSettingsHandler* handler = session->getCallSettingsHandler()) {
        // A service withdrawn meanwhile keeps what it had, for when it comes back.
        QJsonObject services = state.value(KCallServicesKey).toObject();
        for (int type = Services::CallSettingsObject::DoNotDisturb;
             type <= Services::CallSettingsObject::AutomaticCallback; ++type) {
            if (const Services::CallSettingsObject* object = handler->getCallSettingsObject(type))
                services.insert(QString::number(type), callServiceToJson(object->serverState()));
        }
        state.insert(KCallServicesKey, services);
    }
    if (const Services::VoicemailSettingsHandler* voicemail = session->getVoicemailSettingsHandler())
        state.insert(KVoicemailKey, voicemailToJson(voicemail->serverSettings()));
    if (const PresenceRulesServer* rules = session->presenceRulesServer())
        state.insert(KPresenceRulesKey, presenceRulesToJson(rules->rules()));
    if (const auto* ring
        = session->findChild<Controllers::SimultaneousRingController*>(QString(), Qt::FindDirectChildrenOnly))
        state.insert(KSimultaneousRingKey, simultaneousRingToJson(*ring));
    if (const auto* anywhere
        = session->findChild<Controllers::MorvessantAnywhereController*>(QString(), Qt::FindDirectChildrenOnly))
        state.insert(KAnywhereKey, anywhereToJson(*anywhere));
    // Signals also come when no stored value has changed, and the file is then left alone. stateOf
    // has already filled the entry for this name, so the comparison is with the last known state.
    if (state == m_States.value(session->userName()))
        return;
    // Memory is updated before the file, so a later attach in this run gets the change even when
    // writing fails. The file then catches up at the next change, because the whole state is
    // written each time.
    m_States.insert(session->userName(), state);

    const QString path = fileOf(session->userName());
    QSaveFile file(path);
    // The || stops at the first step that fails, so the folder comes before the file in it, and
    // the file before open.
    if (!ZQ::Core::PrivateFiles::makeFolder(QFileInfo(path).absolutePath()) || !ZQ::Core::PrivateFiles::makeFile(path)
        || !file.open(QIODevice::WriteOnly)) {
        ORQ_LOG(3) << "Server state of " << session->userName() << " not written to " << path;
        return;
    }
    // QSaveFile writes to a temporary file that replaces the old one only in commit, so a failure
    // leaves the former state readable. commit also reports an earlier write error, which is why
    // the result of write isn't checked here.
    file.write(QJsonDocument(state).toJson());
    if (!file.commit())
        ORQ_LOG(3) << "Server state of " << session->userName() << " not written to " << path;
}

} // namespace Simulation
} // namespace Orq
