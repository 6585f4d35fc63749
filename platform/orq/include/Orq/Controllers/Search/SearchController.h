#pragma once

#include <Orq/Contacts/Search.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVariantMap>
#include <QVector>

class QTimer;

namespace Orq {
namespace Configuration {
class Config;
}
namespace Contacts {
class IContact;
}
namespace Controllers {
namespace Search {

// What a search asks for: a text ("name*" finds what starts with name) and the fields to look in
// (a mask; all bits set looks everywhere). No text asks for the whole directory.
class ContactSearchData
{
public:
    ContactSearchData() = default;
    ContactSearchData(const QString& text, quint32 fields)
        : m_Text(text)
        , m_Fields(fields)
    {
    }
    QString text() const { return m_Text; }
    quint32 fields() const { return m_Fields; }

private:
    QString m_Text;
    quint32 m_Fields = 0xffffffffu;
};

// One person a directory answered with.
class ContactSearchResult
{
public:
    QString uri() const { return m_Uri; }
    QString displayName() const { return m_DisplayName; }
    QString firstName() const { return m_FirstName; }
    QString lastName() const { return m_LastName; }
    QString hiraganafirstName() const { return m_HiraganaFirstName; }
    QString hiraganalastName() const { return m_HiraganaLastName; }
    QString jid() const { return m_Jid; }
    QString phone() const { return m_Phone; }
    QString morvessantuid() const { return m_MorvessantUid; }
    // Further fields by the directory's names ("mail", "title", "department", "mobile", ...).
    QVariantMap additionalData() const { return m_AdditionalData; }

    QString m_Uri, m_DisplayName, m_FirstName, m_LastName, m_HiraganaFirstName, m_HiraganaLastName, m_Jid, m_Phone,
        m_MorvessantUid;
    QVariantMap m_AdditionalData;
};
using ContactSearchResultPtr = QSharedPointer<ContactSearchResult>;

// A running search: partial results while the directory answers, then its end. The controller owns
// it and deletes it (later) once it has ended or was cancelled.
class SearchRequest : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void partialResult(const QList<Orq::Controllers::Search::ContactSearchResultPtr>& results);
    void searchDone(const QList<Orq::Controllers::Search::ContactSearchResultPtr>& results);
    void searchError(int code, const QString& error);
};

// A running comparison of one contact with the enterprise directory: syncDone once the directory
// answered with one or several matching people, syncError when it failed or found nobody. The
// controller owns it and deletes it (later) after either signal.
class ContactSyncResult : public QObject
{
    Q_OBJECT
public:
    ContactSyncResult(Contacts::IContact* contact, QObject* parent);

    // The contact compared; null once it is gone.
    Contacts::IContact* getContact() const;
    // What the directory holds of the person, by Orq::Contacts::Properties::Key (empty for several).
    QMap<int, QVariant> getProperties() const { return m_Properties; }
    bool hasMultipleMatches() const { return m_MultipleMatches; }

    // Codes of syncError.
    enum Error : int { NoMatch = 1, Unavailable = 2 };

signals:
    void syncDone();
    void syncError(int code, const QString& error);

private:
    friend class SearchController;
    QPointer<Contacts::IContact> m_Contact;
    QMap<int, QVariant> m_Properties;
    bool m_MultipleMatches = false;
};

// The session's directory searches. Each directory answers after a delay, in batches, as the
// service does; the simulation's drivers fill the directories and make them fail.
class SearchController : public QObject
{
    Q_OBJECT
public:
    // Codes of searchError.
    enum Error : int { Initializing = 1, Timeout = 2, Failed = 3, TextTooShort = 4 };

    SearchController(const Configuration::Config* config, QObject* parent);
    ~SearchController() override;

    const Configuration::Config* config() const { return m_Config; }

    // The service offers the directory to this user.
    bool isEnabled(Contacts::Search::SearchType type) const;
    // The directory can be reached from this computer.
    bool isAvailable(Contacts::Search::SearchType type) const;
    // The user's settings let the program search it.
    bool isAllowed(Contacts::Search::SearchType type) const;
    // The directory has answered its first request (or needs none).
    bool isReady(Contacts::Search::SearchType type) const;

    // Null when the directory is not available.
    SearchRequest* doSearch(Contacts::Search::SearchType type, const ContactSearchData& data);
    void cancelSearch(SearchRequest* request);
    // Whether contacts can be compared with the enterprise directory (syncContact).
    bool isSyncAvailable() const;
    // Compares the contact with the enterprise directory by the contact's IM address, mail and
    // work numbers (keys: only those property keys; empty: all of them). Null when the directory
    // is not available or the contact has none of those details.
    ContactSyncResult* syncContact(Contacts::IContact* contact, const QList<int>& keys);
    // How many entries the last search of the type found in all.
    int getResultCount(Contacts::Search::SearchType type) const;

    // Drivers of the simulated service.
    struct Entry
    {
        QString firstName, lastName, displayName, uri, phone, title, department, mobile, email;
    };
    void setEntries(Contacts::Search::SearchType type, const QVector<Entry>& entries);
    int entryCount(Contacts::Search::SearchType type) const;
    void setAvailable(Contacts::Search::SearchType type, bool available);
    // The next request of the type fails with code and text instead of answering.
    void failNextSearch(Contacts::Search::SearchType type, int code, const QString& text);
    // Time from the request to its first answer, and between batches; 0 answers on the next turn.
    void setDelay(int ms) { m_Delay = qMax(0, ms); }
    // Results of one batch.
    void setBatchSize(int size) { m_BatchSize = qMax(1, size); }
    // The most people a search of a directory other than the enterprise one answers with (its
    // result count still says how many it found).
    void setMaxResults(int count) { m_MaxResults = qMax(1, count); }
    // Requests that have not ended yet.
    int runningRequests() const;
    // Every request made, for the drivers: its type and text.
    struct Made
    {
        Contacts::Search::SearchType type;
        QString text;
    };
    QList<Made> requestsMade() const { return m_Made; }
    // Every contact comparison asked for: the property keys it compares by.
    QList<QList<int>> syncsMade() const { return m_SyncsMade; }

private:
    struct Running;
    void answer(SearchRequest* request);
    void finish(SearchRequest* request);
    // The first limit entries that match, and how many match in all.
    QList<ContactSearchResultPtr> find(
        Contacts::Search::SearchType type, const QString& text, int limit, int* found) const;
    int minimumLength() const;

    const Configuration::Config* m_Config;
    QHash<int, QVector<Entry>> m_Entries;
    QHash<int, bool> m_Available;
    QHash<int, QPair<int, QString>> m_Failures;
    QHash<int, int> m_ResultCounts;
    QHash<SearchRequest*, Running*> m_Running;
    QList<Made> m_Made;
    QList<QList<int>> m_SyncsMade;
    int m_Delay = 250;
    int m_BatchSize = 100;
    int m_MaxResults = 200;
};

} // namespace Search
} // namespace Controllers
} // namespace Orq

Q_DECLARE_METATYPE(Orq::Controllers::Search::ContactSearchResultPtr)
