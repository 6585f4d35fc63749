/*
 * Runs the concrete selection handlers on rows of contacts, sessions and history entries, and
 * checks which rows they land on and what text or objects they make of a selection.
 * HandlersFixture holds a contacts store, one row model and five handlers that share a single
 * selection model, so a selection made through any of them is visible to the others. A test adds
 * rows, selects them through a handler or directly in the selection model, and then queries the
 * handler. Data tables name a handler by a word that the fixture's handler() turns into the
 * member.
 */
#include "testmain.h"

#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/blf_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/participant_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/TimelineEntry.h>

#include <QDateTime>
#include <QItemSelectionModel>
#include <QMetaObject>
#include <QStandardItemModel>

#include <memory>

using namespace Orq::Models;
using Orq::Contacts::IContact;
using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;

namespace {

// A contacts store with the ids 1 to 31, rows over it, and one handler of each kind on the rows.
struct HandlersFixture
{
    // The ids 1 to 31 must all exist: session() dereferences the contact it looks up without a
    // check, and row codes go as high as 31.
    HandlersFixture()
    {
        for (int id = 1; id <= 31; ++id) {
            Orq::Contacts::ContactInfo info;
            info.displayName = QStringLiteral("User %1").arg(id);
            info.imAddress = QStringLiteral("user%1@demo.example").arg(id);
            store->addContact(info, nullptr);
        }
        store->setOwnContact(Orq::Contacts::ContactInfo());
    }

    IContact* contact(int id) const { return store->getContact(id); }

    // The address alone ties a session to a contact. Id 0 gives an address that no stored contact
    // has, so the session has a peer without a contact; a negative callState leaves the session
    // without a call.
    QObject* session(int contactId, int callState = -1)
    {
        auto* session = new CommunicationSession(CommunicationSession::Call, &owner);
        session->setContacts(store);
        session->setAddress(contactId > 0 ? contact(contactId)->imAddress() : QStringLiteral("nobody@elsewhere"));
        if (callState >= 0)
            session->setCall(new CallBase(1, callState, false));
        return session;
    }

    // Parented to owner, so the object lives as long as the fixture and callers need not delete
    // it.
    QObject* plainObject() { return new QObject(&owner); }

    // Taking a QObject* makes every variant hold that exact type, whatever the real class of the
    // object. The row does not own the object.
    void addRow(int kind, int role, QObject* object)
    {
        auto* item = new QStandardItem;
        item->setData(kind, ItemKindRole);
        item->setData(QVariant::fromValue(object), role);
        model.appendRow(item);
    }

    // Row by row: "c12" stored contact 12, "free" a free-standing contact, "obj" a plain object
    // (all kind 1 under the contact role); "s12" a session with contact 12, "s?" one whose peer
    // is nobody's (kind 2 under the session role); "0c12" contact 12 on a row of kind 0.
    void addRows(const QStringList& rows)
    {
        // The order of these tests matters: "0c12" has to be caught before the last branch, which
        // would cut off one character, fail to read "c12" as a number and look up contact 0.
        for (const QString& row : rows) {
            if (row == QLatin1String("free")) {
                // The store creates this contact but does not hold it, so it is given to owner to
                // be freed with the fixture. Its id is the -1 passed here, which the blf text
                // shows.
                IContact* free = store->createContact(-1);
                free->setParent(&owner);
                addRow(KindContact, ContactRole, free);
            } else if (row == QLatin1String("obj")) {
                addRow(KindContact, ContactRole, plainObject());
            } else if (row == QLatin1String("s?")) {
                addRow(KindActiveComm, SessionRole, session(0));
            } else if (row.startsWith(QLatin1Char('s'))) {
                addRow(KindActiveComm, SessionRole, session(row.mid(1).toInt()));
            } else if (row.startsWith(QLatin1String("0c"))) {
                addRow(KindNone, ContactRole, contact(row.mid(2).toInt()));
            } else {
                addRow(KindContact, ContactRole, contact(row.mid(1).toInt()));
            }
        }
    }

    // Clicks the first row and shift-clicks the last, so the range also takes in rows that the
    // handler would step over. With one row both clicks hit row 0.
    void selectAll(Utils::SelectionHandlerBase& handler)
    {
        if (model.rowCount() == 0)
            return;
        handler.select(0, 0);
        handler.select(model.rowCount() - 1, Qt::ShiftModifier);
    }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : selectionModel.selectedIndexes())
            rows.append(index.row());
        // Selected indexes come back in no promised row order, and the tests compare with
        // ascending lists.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Declared first so that it is destroyed last: the store, sessions and plain objects are its
    // children, and the rows and handlers below refer to them.
    QObject owner;
    Orq::Contacts::Contacts* store = new Orq::Contacts::Contacts(&owner);
    QStandardItemModel model;
    // Shared by all the handlers, so a test has to use only one handler's clicks for a selection
    // or expect them to mix.
    QItemSelectionModel selectionModel{&model};
    Utils::ActiveSelectionHandler active{&model, &selectionModel, nullptr};
    Utils::ContactSelectionHandler contacts{&model, &selectionModel, store, nullptr};
    Utils::TimelineSelectionHandler timeline{&model, &selectionModel, nullptr};
    Utils::ParticipantSelectionHandler participants{&model, &selectionModel, nullptr};
    Utils::BlfSelectionHandler blf{&model, &selectionModel, nullptr};

    Utils::SelectionHandlerBase* handler(const QString& name)
    {
        if (name == QLatin1String("active"))
            return &active;
        if (name == QLatin1String("contact"))
            return &contacts;
        if (name == QLatin1String("timeline"))
            return &timeline;
        if (name == QLatin1String("participant"))
            return &participants;
        // Any other name ends up here, so a misspelt name in a data table would quietly test the
        // blf handler.
        return &blf;
    }
};

} // namespace

class TestSelectionHandlers : public QObject
{
    Q_OBJECT

private slots:
    void selectionAsString_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("expected");

        // Both handlers read contacts and must give the same text for these rows; the cases where
        // they differ follow the loop.
        for (const char* handler : {"contact", "blf"}) {
            const QString name = QLatin1String(handler);
            QTest::addRow("%s, none", handler) << name << QStringList() << QString();
            QTest::addRow("%s, one", handler) << name << QStringList{"c12"} << QStringLiteral("12");
            // The ids follow the order of the rows, not their numeric order.
            QTest::addRow("%s, three", handler) << name << QStringList{"c12", "c7", "c31"} << QStringLiteral("12,7,31");
            // A contact on two rows is listed once, at its first place.
            QTest::addRow("%s, repeated contact", handler)
                << name << QStringList{"c12", "c7", "c12"} << QStringLiteral("12,7");
            // Row "0c3" does hold a contact, but its kind 0 keeps it out of the text. Landing is a
            // separate rule: the contact handler can still make such a row current.
            QTest::addRow("%s, kind-0 row", handler) << name << QStringList{"0c3", "c12"} << QStringLiteral("12");
            QTest::addRow("%s, not a contact", handler)
                << name << QStringList{"c12", "obj", "c7"} << QStringLiteral("12,7");
        }
        // A contact the store does not hold cannot be found again where it is dropped.
        QTest::newRow("contact, not stored") << "contact" << QStringList{"free", "c12"} << QStringLiteral("12");
        // The blf handler does not leave out a contact that the store lacks; its id -1 goes into
        // the text.
        QTest::newRow("blf, free-standing") << "blf" << QStringList{"free", "c12"} << QStringLiteral("-1,12");

        QTest::newRow("active, none") << "active" << QStringList() << QString();
        QTest::newRow("active, one") << "active" << QStringList{"s12"} << QStringLiteral("12");
        QTest::newRow("active, three") << "active" << QStringList{"s12", "s7", "s31"} << QStringLiteral("12,7,31");
        // The session without a contact is skipped whole, leaving no empty entry between the
        // commas.
        QTest::newRow("active, peer without contact")
            << "active" << QStringList{"s12", "s?", "s7"} << QStringLiteral("12,7");
        QTest::newRow("active, not a session") << "active" << QStringList{"s12", "c7"} << QStringLiteral("12");

        // These two handlers have no text form: even rows with valid contacts and sessions give an
        // empty string.
        QTest::newRow("timeline") << "timeline" << QStringList{"c12", "s7"} << QString();
        QTest::newRow("participant") << "participant" << QStringList{"c12", "s7"} << QString();
    }

    void selectionAsString()
    {
        QFETCH(QString, handler);
        QFETCH(QStringList, rows);
        QFETCH(QString, expected);

        HandlersFixture f;
        f.addRows(rows);
        Utils::SelectionHandlerBase* h = f.handler(handler);
        f.selectAll(*h);

        QString text;
        // Called by name through the meta-object, as QML would, so the test also fails if the
        // method stops being invokable.
        QVERIFY(QMetaObject::invokeMethod(h, "selectionAsString", Q_RETURN_ARG(QString, text)));
        QCOMPARE(text, expected);
    }

    // Contact 12 is stored, but a handler without a store cannot confirm that, so the text stays
    // empty and the null pointer must not be followed.
    void contactTextWithoutStore()
    {
        HandlersFixture f;
        f.addRows({"c12"});
        Utils::ContactSelectionHandler handler(&f.model, &f.selectionModel, nullptr, nullptr);
        handler.select(0, 0);
        QCOMPARE(handler.selectionAsString(), QString());
    }

    void kindsAndRoles_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("itemRole");

        // The rows have the kinds 0, 1, 2, 3, 4 in that order.
        QTest::newRow("contact lands anywhere") << "contact" << 0 << int(ContactRole);
        QTest::newRow("blf") << "blf" << 1 << int(ContactRole);
        QTest::newRow("active") << "active" << 2 << int(SessionRole);
        QTest::newRow("participant") << "participant" << 3 << int(ParticipantRole);
        QTest::newRow("timeline") << "timeline" << 4 << int(TimelineEntryRole);
    }

    void kindsAndRoles()
    {
        QFETCH(QString, handler);
        QFETCH(int, firstRow);
        QFETCH(int, itemRole);

        HandlersFixture f;
        QHash<int, QObject*> objectOfRole;
        // Kinds are appended in ascending order from 0, so a row's number equals its kind.
        for (int kind = KindNone; kind <= KindTimeline; ++kind) {
            auto* item = new QStandardItem;
            item->setData(kind, ItemKindRole);
            // A different object under each role on every row, so a handler that reads the wrong
            // role or row returns an object the test does not expect.
            for (int role : {ContactRole, ParticipantRole, SessionRole, TimelineEntryRole}) {
                QObject* object = f.plainObject();
                item->setData(QVariant::fromValue(object), role);
                // The contact handler lands on row 0 but does not report objects from kind 0, so
                // its object is taken from row 1; for the other handlers this is firstRow itself.
                if (kind == qMax(firstRow, 1))
                    objectOfRole.insert(role, object);
            }
            f.model.appendRow(item);
        }
        Utils::SelectionHandlerBase* h = f.handler(handler);

        h->selectFirst();
        QCOMPARE(h->currentIndex(), firstRow);
        h->moveSelection(false);
        // The contact handler goes on from 0 to 1. The others have a single row of their kind, so
        // blf, for example, stays on 1.
        QCOMPARE(h->currentIndex(), firstRow == 0 ? 1 : firstRow);

        h->select(qMax(firstRow, 1), 0);
        QCOMPARE(h->selection(), QList<QObject*>{objectOfRole.value(itemRole)});
        if (handler == QLatin1String("participant"))
            QCOMPARE(f.participants.selectionAsParticipantsList(), h->selection());
    }

    // Contact 12 has two sessions and appears once, "s?" has no contact to give, and "c31" is a
    // contact row rather than a session, so 12 and 7 remain.
    void selectionAsContacts()
    {
        HandlersFixture f;
        f.addRows({"s12", "s?", "s7", "s12", "c31"});
        f.selectAll(f.active);
        QCOMPARE(f.active.selectionAsContacts(), (QList<QObject*>{f.contact(12), f.contact(7)}));
    }

    // Row 0 is the session under test, rows 1 and 2 are further sessions. Only a connected call in
    // row 0 changes the selection, which then becomes row 0 alone.
    void activeSelectionSessionLookup_data()
    {
        QTest::addColumn<int>("callState");
        QTest::addColumn<bool>("sessionOnTop");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QList<int>>("expectedSelected");

        const QList<int> others{1, 2};
        QTest::newRow("connected call") << int(CallBase::Connected) << true << others << QList<int>{0};
        QTest::newRow("connected call, already selected")
            << int(CallBase::Connected) << true << QList<int>{0} << QList<int>{0};
        // Row 0 being selected already is not enough: row 2 has to be dropped from the selection
        // too.
        QTest::newRow("connected call, selected with others")
            << int(CallBase::Connected) << true << QList<int>{0, 2} << QList<int>{0};
        QTest::newRow("ringing call") << int(CallBase::Ringing) << true << others << others;
        QTest::newRow("held call") << int(CallBase::Held) << true << others << others;
        QTest::newRow("ended call") << int(CallBase::Ended) << true << others << others;
        QTest::newRow("no call") << -1 << true << others << others;
        QTest::newRow("no session on top") << int(CallBase::Connected) << false << others << others;
    }

    void activeSelectionSessionLookup()
    {
        QFETCH(int, callState);
        QFETCH(bool, sessionOnTop);
        QFETCH(QList<int>, selected);
        QFETCH(QList<int>, expectedSelected);

        HandlersFixture f;
        // The other branch puts a contact under the session role, so the top row has an object
        // there but not a session.
        if (sessionOnTop)
            f.addRow(KindActiveComm, SessionRole, f.session(12, callState));
        else
            f.addRow(KindContact, SessionRole, f.contact(12));
        f.addRows({"s7", "s31"});
        for (int row : selected)
            f.selectionModel.select(f.model.index(row, 0), QItemSelectionModel::Select);
        // Makes row 2 current without selecting it. The check at the end expects it to stay
        // current, so the lookup may change the selection but not the current index.
        f.selectionModel.setCurrentIndex(f.model.index(2, 0), QItemSelectionModel::NoUpdate);

        f.active.activeSelectionSessionLookup();

        QCOMPARE(f.selectedRows(), expectedSelected);
        QCOMPARE(f.active.currentIndex(), 2);
    }

    // With no row 0 to look at, the call must return without selecting anything.
    void activeSelectionSessionLookupOnEmptyList()
    {
        HandlersFixture f;
        f.active.activeSelectionSessionLookup();
        QVERIFY(f.selectedRows().isEmpty());
    }

    void selectionHasAnyMissedEntries_data()
    {
        QTest::addColumn<QList<bool>>("isNew");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("expected");

        QTest::newRow("empty selection") << QList<bool>{true, true} << QList<int>() << false;
        QTest::newRow("none new") << QList<bool>{false, false, true} << QList<int>{0, 1} << false;
        QTest::newRow("one new") << QList<bool>{false, false, true} << QList<int>{0, 2} << true;
        QTest::newRow("only new") << QList<bool>{true} << QList<int>{0} << true;
    }

    void selectionHasAnyMissedEntries()
    {
        QFETCH(QList<bool>, isNew);
        QFETCH(QList<int>, selected);
        QFETCH(bool, expected);

        HandlersFixture f;
        // Every entry is a missed call and only the new flag varies, so the "none new" case shows
        // that being missed is not enough by itself.
        for (bool entryIsNew : isNew) {
            f.addRow(KindTimeline, TimelineEntryRole,
                new TimelineEntry(TimelineEntry::Call, TimelineEntry::Missed, QDateTime::currentDateTime(), 0, nullptr,
                    QStringLiteral("Someone"), QStringLiteral("someone@demo.example"), entryIsNew, &f.owner));
        }
        // Not a history entry, even though new things may hang on it.
        f.addRow(KindTimeline, TimelineEntryRole, f.plainObject());
        // Ctrl adds each row to the selection, where a plain click would leave only the last one.
        for (int row : selected)
            f.timeline.select(row, Qt::ControlModifier);
        // The plain object sits right after the entries, at row isNew.size(), and is selected in
        // every case. The "empty selection" case therefore has this one row selected and still
        // expects false.
        f.timeline.select(isNew.size(), Qt::ControlModifier);

        QCOMPARE(f.timeline.selectionHasAnyMissedEntries(), expected);
    }

    void removableContacts()
    {
        HandlersFixture f;
        // The rows hold pointers to the store's own contacts, so these flags apply to the rows
        // "c5" and "c6" added below.
        f.contact(5)->setTemporary(true);
        f.contact(6)->setDirectoryContact(true);
        f.addRows({"c12", "c5", "c6", "c7", "c12", "obj", "free"});
        // Id 0 is outside the 1 to 31 added by the fixture. Like the temporary, directory and
        // free-standing contacts and the plain object, it must not be offered for removal.
        f.addRow(KindContact, ContactRole, f.contact(0));
        f.selectAll(f.contacts);

        // Contact 12 is on two rows and is listed once, at its first place, ahead of 7.
        QCOMPARE(f.contacts.removableContacts(), (QList<QObject*>{f.contact(12), f.contact(7)}));
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestSelectionHandlers)
#include "tst_selectionhandlers.moc"
