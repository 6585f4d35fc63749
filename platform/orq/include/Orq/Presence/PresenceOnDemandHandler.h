#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector>

class QAbstractItemModel;
class QModelIndex;
class QTimer;

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Presence {

class PresenceData;

// Presence of people outside the user's list (directory search results), fetched from the service
// for the contacts of the models a view shows: a contact's presence is unknown until the service
// has answered for it. Subscribed contacts then follow the person's changes; the others keep the
// state they were given. A person of the user's list has the list's presence: results follow each
// change of it, subscribed or not.
class PresenceOnDemandHandler : public QObject
{
    Q_OBJECT
public:
    // known: the user's own list, whose people the service answers for with their watched presence.
    PresenceOnDemandHandler(Contacts::Contacts* known, QObject* parent);
    ~PresenceOnDemandHandler() override;

    // Fetches the presence of the model's contacts (Orq::Models::ContactRole), now and whenever it
    // gets new ones. A model added twice is watched once; a deleted model is dropped.
    void addModel(QAbstractItemModel* model);
    // The presence fetched for the person with that IM address (ASCII case ignored), of a contact
    // that still exists; null when none was fetched.
    PresenceData* getPresence(const QString& address) const;

    // Drivers of the simulated service.
    // What the service publishes of the person; watchers that are subscribed see the change at once.
    void setServicePresence(const QString& address, int state, const QString& text, const QImage& photo = QImage());
    // Time from a model's new rows to the service's answer; 0 answers on the next turn. A pending
    // answer waits the new time from now.
    void setDelay(int ms);
    // Addresses asked for so far, in order (one per contact fetched).
    QStringList requestsMade() const { return m_Requests; }

signals:
    // The service answered for these contacts' people.
    void presenceFetched(int count);

private:
    struct Published
    {
        int state = 2;
        QString text;
        QImage photo;
    };

    void queueRows(const QAbstractItemModel* model, int first, int last);
    void fetch();
    Published publishedFor(const QString& address) const;
    void apply(Contacts::IContact* contact, const Published& published);
    void followListed(Contacts::IContact* listed, const QVector<int>& roles);

    QPointer<Contacts::Contacts> m_Known;
    QList<QPointer<QAbstractItemModel>> m_Models;
    QList<QPointer<Contacts::IContact>> m_Pending;
    // By lower-case address: the contacts given a presence, newest last.
    QHash<QString, QList<QPointer<Contacts::IContact>>> m_Fetched;
    QHash<QString, Published> m_Service;
    QStringList m_Requests;
    QTimer* m_Timer;
};

} // namespace Presence
} // namespace Orq
