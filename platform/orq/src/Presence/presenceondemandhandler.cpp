/*
 * Fetches presence for the contacts shown in watched models, gathering rows that appear close
 * together behind a single-shot timer. addModel feeds rows through queueRows into m_Pending; fetch
 * answers them from publishedFor and notes in m_Fetched which contacts were served for an address.
 * Later changes reach those contacts through followListed, for people of the user's list, and
 * through setServicePresence, for what the service publishes. The maps are keyed by the address in
 * ASCII lower case, so look-ups must convert it first.
 */
#include "Utils/asciicase.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Models/Roles.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Presence/PresenceOnDemandHandler.h>

#include <QAbstractItemModel>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace Orq {
namespace Presence {

namespace {

const int KDefaultDelayMs = 300;

// Null for a row whose ContactRole holds no IContact.
Contacts::IContact* contactAt(const QAbstractItemModel* model, int row)
{
    return qobject_cast<Contacts::IContact*>(model->index(row, 0).data(Models::ContactRole).value<QObject*>());
}

} // namespace

PresenceOnDemandHandler::PresenceOnDemandHandler(Contacts::Contacts* known, QObject* parent)
    : QObject(parent)
    , m_Known(known)
    , m_Timer(new QTimer(this))
{
    m_Timer->setSingleShot(true);
    m_Timer->setInterval(KDefaultDelayMs);
    connect(m_Timer, &QTimer::timeout, this, &PresenceOnDemandHandler::fetch);
    if (known)
        connect(known, &Contacts::Contacts::contactChanged, this, &PresenceOnDemandHandler::followListed);
}

PresenceOnDemandHandler::~PresenceOnDemandHandler() = default;

void PresenceOnDemandHandler::setDelay(int ms)
{
    m_Timer->setInterval(qMax(0, ms));
}

void PresenceOnDemandHandler::addModel(QAbstractItemModel* model)
{
    // Drops models destroyed since; the check below keeps a model from being connected twice and
    // its rows queued twice.
    m_Models.removeAll(nullptr);
    if (!model || m_Models.contains(model))
        return;
    m_Models.append(model);
    connect(
        model, &QAbstractItemModel::rowsInserted, this, [this, model](const QModelIndex& parent, int first, int last) {
            if (!parent.isValid())
                queueRows(model, first, last);
        });
    connect(model, &QAbstractItemModel::modelReset, this, [this, model] {
        if (model->rowCount() > 0)
            queueRows(model, 0, model->rowCount() - 1);
    });
    // The signals cover later rows; those already present are queued here.
    if (model->rowCount() > 0)
        queueRows(model, 0, model->rowCount() - 1);
}

void PresenceOnDemandHandler::queueRows(const QAbstractItemModel* model, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        Contacts::IContact* contact = contactAt(model, row);
        if (contact && !contact->imAddress().isEmpty())
            m_Pending.append(contact);
    }
    // A running timer is not restarted, so steady insertions cannot put off the fetch: with 300
    // ms, rows arriving at 0 and 200 ms are both fetched at 300.
    if (!m_Pending.isEmpty() && !m_Timer->isActive())
        m_Timer->start();
}

void PresenceOnDemandHandler::fetch()
{
    // Taken out first, so rows queued while results are applied start a new batch.
    const QList<QPointer<Contacts::IContact>> pending = std::move(m_Pending);
    m_Pending.clear();
    int count = 0;
    for (const QPointer<Contacts::IContact>& contact : pending) {
        // Results replaced before the service answered are gone by now.
        if (!contact)
            continue;
        const QString address = Utils::asciiLower(contact->imAddress());
        m_Requests.append(address);
        apply(contact, publishedFor(address));
        QList<QPointer<Contacts::IContact>>& watchers = m_Fetched[address];
        watchers.removeAll(nullptr);
        // Removed and appended again, so the list has no duplicates and ends with the latest
        // fetched, which getPresence tries first.
        watchers.removeAll(contact);
        watchers.append(contact);
        ++count;
    }
    if (count > 0)
        emit presenceFetched(count);
}

PresenceOnDemandHandler::Published PresenceOnDemandHandler::publishedFor(const QString& address) const
{
    // A person of the user's list has one presence: what the user watches already, whatever the
    // directory last published.
    const Contacts::IContact* known = m_Known ? m_Known->getContactByJid(address) : nullptr;
    if (known && known->getId() > 0) {
        Published answer;
        answer.state = known->presenceState();
        answer.text = known->statusText();
        answer.photo = known->info().photo;
        return answer;
    }
    // An address the service has not published yet yields a default Published.
    return m_Service.value(address);
}

void PresenceOnDemandHandler::apply(Contacts::IContact* contact, const Published& published)
{
    if (!contact->presence()) {
        // Unknown until now: the first answer is announced even when it says offline.
        Contacts::ContactInfo unknown = contact->info();
        unknown.presenceState = Models::PresenceUnknown;
        unknown.statusText.clear();
        contact->setInfo(unknown);
        contact->preparePresence();
    }
    // Read afresh, since the block above may have changed the info.
    Contacts::ContactInfo info = contact->info();
    info.presenceState = published.state;
    info.statusText = published.text;
    info.photo = published.photo;
    // The avatars provider finds the photo by the person's address.
    info.avatar = published.photo.isNull() ? QString() : Utils::asciiLower(contact->imAddress());
    contact->setInfo(info);
    // A presence object exists from now on, so that getPresence can hand it out.
    contact->presence();
}

void PresenceOnDemandHandler::followListed(Contacts::IContact* listed, const QVector<int>& roles)
{
    // What a result copied of the person when it was fetched.
    static const int copied[] = {Models::PresenceStateRole, Models::StatusTextRole, Models::AvatarRole};
    // Needs a listed contact with a positive id and at least one copied role; a change reported
    // with other roles alone is ignored.
    if (m_Fetched.isEmpty() || !listed || listed->getId() <= 0
        || std::none_of(std::begin(copied), std::end(copied), [&roles](int role) { return roles.contains(role); }))
        return;
    const QString address = Utils::asciiLower(listed->imAddress());
    const auto watchers = m_Fetched.constFind(address);
    if (watchers == m_Fetched.cend())
        return;
    const Published published = publishedFor(address);
    // A copy, because apply may set off signals whose handlers change m_Fetched.
    const QList<QPointer<Contacts::IContact>> results = *watchers;
    for (const QPointer<Contacts::IContact>& contact : results) {
        // The listed contact is the source of the change, so writing back to it is left out.
        if (contact && contact != listed)
            apply(contact, published);
    }
}

// Searches from the back for the latest fetched contact that still exists; null if there is none.
PresenceData* PresenceOnDemandHandler::getPresence(const QString& address) const
{
    const QList<QPointer<Contacts::IContact>> watchers = m_Fetched.value(Utils::asciiLower(address));
    for (auto it = watchers.crbegin(); it != watchers.crend(); ++it) {
        if (*it)
            return (*it)->presence();
    }
    return nullptr;
}

void PresenceOnDemandHandler::setServicePresence(
    const QString& address, int state, const QString& text, const QImage& photo)
{
    const QString key = Utils::asciiLower(address);
    // Kept even when nobody watches the address, so a later fetch finds it.
    Published& published = m_Service[key];
    published.state = state;
    published.text = text;
    published.photo = photo;
    const QList<QPointer<Contacts::IContact>> watchers = m_Fetched.value(key);
    for (const QPointer<Contacts::IContact>& contact : watchers) {
        // Contacts that are not subscribed are passed over and keep what they last got.
        if (contact && contact->isSubscribed())
            apply(contact, published);
    }
}

} // namespace Presence
} // namespace Orq
