// The contact card as a user meets it in the signed-in program: a contact's profile opened from
// the hover card shows the configured fields and reaches the person; "New Contact" adds a person
// with the directory's data and refuses an IM address the list holds; a kept contact is edited and
// removed from its card; the own profile and a read-only list give cards that change nothing.
#include "../../common/demosession.h"
#include "../../common/hoverpointer.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/sceneturns.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Models/field_data.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Comms/contact_card_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/contact_mouse_over.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QRectF>
#include <QTest>

#include <algorithm>

using Models::FieldData;
using Modes = Orq::Utils::ContactCardModes;
using Orq::Controllers::CommunicationSession;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;

namespace {

Orq::Contacts::Contacts* contacts()
{
    return app()->currentSession()->contactsManager().data();
}

// The newest session's UI object once it shows; null when none came.
Utils::CommunicationSessionUiData* newestShownSession(int sessionsBefore)
{
    if (!QTest::qWaitFor([sessionsBefore] { return comms()->sessions().size() > sessionsBefore; }))
        return nullptr;
    CommunicationSession* session = TestSupport::Road::waitForUi(comms()->sessions().constLast());
    Utils::CommunicationSessionUiData* uiData = session ? commsManager()->getCommsSessionUiData(session) : nullptr;
    if (!uiData || !QTest::qWaitFor([uiData] { return uiData->isUiVisible(); }))
        return nullptr;
    return uiData;
}

// The card's item of that name, once the card shows it.
QQuickItem* cardItem(Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    QQuickItem* found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        found = sessionItem(uiData, name);
        return found && found->isVisible() && found->width() > 0;
    });
    return shown ? found : nullptr;
}

QString dataText(Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    QQuickItem* item = cardItem(uiData, name);
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

// A click in the middle of the card's item, where the user sees it.
bool clickCardItem(Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    QQuickItem* item = cardItem(uiData, name);
    if (!item || !item->isEnabled())
        return false;
    QQuickWindow* host = item->window();
    host->requestActivate();
    if (!QTest::qWaitForWindowActive(host))
        return false;
    const auto centre = [item] { return QPointF(item->width() / 2, item->height() / 2); };
    if (!TestSupport::waitUntilReachable(host, item, centre))
        return false;
    // The main window widens for a communication on its own time.
    const bool inside = QTest::qWaitFor([host, item, centre] {
        return QRectF(0, 0, host->width(), host->height()).contains(item->mapToScene(centre()));
    });
    if (!inside)
        return false;
    TestSupport::clickNow(host, item);
    return true;
}

// The user clicks into the field of the type and types the text over what it holds. A field out of
// view is reached with Tab from the first field, the card scrolling along.
bool typeIntoField(Utils::CommunicationSessionUiData* uiData, int fieldType, const QString& text)
{
    const QString name = QStringLiteral("contactCardFieldInput%1").arg(fieldType);
    QQuickItem* input = cardItem(uiData, name);
    QQuickItem* fields = sessionItem(uiData, QStringLiteral("contactCardFields"));
    if (!input || !fields)
        return false;
    const QRectF view = fields->mapRectToScene(QRectF(0, 0, fields->width(), fields->height()));
    if (view.contains(input->mapRectToScene(QRectF(0, 0, input->width(), input->height())))) {
        if (!clickCardItem(uiData, name))
            return false;
    } else {
        if (!clickCardItem(uiData, QStringLiteral("contactCardFieldInput%1").arg(FieldData::DisplayNameField)))
            return false;
        for (int step = 0; step < 40 && !input->hasActiveFocus(); ++step)
            QTest::keyClick(input->window(), Qt::Key_Tab);
    }
    if (!QTest::qWaitFor([input] { return input->hasActiveFocus(); }))
        return false;
    QQuickWindow* host = input->window();
    QTest::keyClick(host, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(host, Qt::Key_Backspace);
    TestSupport::typeText(host, text);
    return true;
}

// The main window's menu bar entry, picked with the mouse.
bool pickBarEntry(Utils::MenuBar::ActionId::Value id)
{
    Utils::Menu::MenuItem* entry = mainWindow()->getMenuBarHandler()->getMenuItem(id);
    return entry && TestSupport::clickBarEntry(mainWindow(), entry);
}

// The shown entry of the context menu the main window shows, by its text.
Utils::Menu::MenuItem* shownEntry(const QString& text)
{
    if (const Utils::Menu::MenuModel* model = mainWindow()->menuModel()) {
        for (Utils::Menu::MenuItem* entry : model->getItems()) {
            if (entry->isVisible() && !entry->isSeparator() && entry->getText() == text)
                return entry;
        }
    }
    return nullptr;
}

// The display names the main window's contact list shows.
QStringList listedNames()
{
    QStringList names;
    const QAbstractItemModel* model = mainWindow()->contactModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        auto* contact = qobject_cast<Orq::Contacts::IContact*>(
            model->index(row, 0).data(Orq::Models::ContactRole).value<QObject*>());
        if (contact)
            names << model->index(row, 0).data(Orq::Models::DisplayNameRole).toString();
    }
    return names;
}

} // namespace

class TestContactCardRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // The contact's profile opened with the hover card's "View Profile"; its session's UI object.
    Utils::CommunicationSessionUiData* openProfile(int row)
    {
        QML::ContactMouseOver* hover = TestSupport::Hover::restOnContact(mainWindow(), row);
        QQuickItem* button = TestSupport::Hover::cardItem(hover, QStringLiteral("contactMouseOverAction18"));
        if (!button || !button->isEnabled())
            return nullptr;
        const QPoint local = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        TestSupport::Hover::pointAt(hover, local);
        if (!TestSupport::waitUntilReachable(
                hover, button, [button] { return QPointF(button->width() / 2, button->height() / 2); }))
            return nullptr;
        const int before = comms()->sessions().size();
        QTest::mouseClick(hover, Qt::LeftButton, Qt::NoModifier, local);
        QCursor::setPos(TestSupport::Hover::nowhere());
        Utils::CommunicationSessionUiData* shown = newestShownSession(before);
        // The hover card goes and the main window takes the pointer back before the user clicks on:
        // what the card's going queued has run, and the window has drawn the profile.
        if (shown && !QTest::qWaitFor([] { return TestSupport::Hover::shownCards().isEmpty(); }))
            return nullptr;
        QCoreApplication::processEvents();
        return TestSupport::nextFrame(mainWindow()) ? shown : nullptr;
    }

    int spareRow()
    {
        const QStringList taken{
            QStringLiteral("Priya Raman"), QStringLiteral("Ines Carvalho"), QStringLiteral("Yuki Tanaka")};
        for (int row : TestSupport::Hover::contactRows(mainWindow())) {
            if (!taken.contains(TestSupport::Hover::contactAt(mainWindow(), row)->displayName()))
                return row;
        }
        return -1;
    }

    int rowOf(const QString& name)
    {
        for (int row : TestSupport::Hover::contactRows(mainWindow())) {
            if (TestSupport::Hover::contactAt(mainWindow(), row)->displayName() == name)
                return row;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        // Communications open as tabs of the main window.
        TestSupport::Demo::setConfig(Orq::Configuration::ConfigId::CommsWindowPolicy, QString());
        mainWindow()->setPosition(0, 0);
        mainWindow()->resize(1200, 860);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        mainWindow()->showContactList();
        QQuickItem* list = findItem(mainWindow()->contentItem(), QStringLiteral("contactList"));
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 3);
    }

    void cleanup()
    {
        QCursor::setPos(TestSupport::Hover::nowhere());
        for (QML::ContactMouseOver* card : TestSupport::Hover::shownCards())
            card->hideMouseOver();
        contacts()->setReadOnly(false);
        QVERIFY(TestSupport::Road::endCommunications());
        mainWindow()->showContactList();
    }

    // A conference participant's "View Profile": the call shows that person's card beside it; the
    // card's close button puts it away and the call goes on.
    void participantProfileInCall()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session);
        QVERIFY(uiData);
        session->addParticipants(QString(), address(QStringLiteral("yuki.tanaka")));
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = TestSupport::Road::participantRow(uiData, QStringLiteral("Yuki Tanaka"))));
        auto* participant
            = qobject_cast<Orq::Data::CommsSessionParticipant*>(row->property("participant").value<QObject*>());
        QVERIFY(participant && participant->getContact());
        const QPoint at = TestSupport::Road::pointerOnItem(mainWindow(), row);
        QVERIFY(!at.isNull());
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, at);
        Utils::Menu::MenuItem* view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((view = shownEntry(QStringLiteral("View Profile"))), 10000);
        QVERIFY(view->isEnabled());
        QVERIFY(TestSupport::clickContextMenuEntry(mainWindow(), view));
        QTRY_COMPARE(uiData->getContactCardData()->getContact(), participant->getContact());
        QCOMPARE(int(uiData->getContactCardData()->getMode()), int(Modes::ViewMode));
        QCOMPARE(dataText(uiData, QStringLiteral("contactCardName")), QStringLiteral("Yuki Tanaka"));
        QVERIFY(cardItem(uiData, QStringLiteral("callView")));

        QVERIFY(clickCardItem(uiData, QStringLiteral("contactCardCloseButton")));
        QTRY_COMPARE(int(uiData->getContactCardData()->getMode()), int(Modes::None));
        QVERIFY(session && (session->getState() & CommunicationSession::Call));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // View Profile on the hover card: the card shows the person's fields, and its buttons beside
    // the number and the IM address call and chat with the person.
    void viewProfileFromHoverCard_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("field");
        QTest::addColumn<uint>("medium");
        QTest::newRow("chat") << 3 << int(FieldData::JidField) << uint(CommunicationSession::Chat);
        QTest::newRow("call the work phone") << 4 << int(FieldData::WorkPhoneField) << uint(CommunicationSession::Call);
    }

    void viewProfileFromHoverCard()
    {
        QFETCH(int, action);
        QFETCH(int, field);
        QFETCH(uint, medium);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const int row = rowOf(QStringLiteral("Priya Raman"));
        QVERIFY(row >= 0);
        Orq::Contacts::IContact* priya = TestSupport::Hover::contactAt(mainWindow(), row);
        Utils::CommunicationSessionUiData* uiData = openProfile(row);
        QVERIFY(uiData);
        Utils::ContactCardData* card = uiData->getContactCardData();
        QCOMPARE(card->getContact(), priya);
        QCOMPARE(int(card->getMode()), int(Modes::ViewMode));
        QCOMPARE(dataText(uiData, QStringLiteral("contactCardName")), QStringLiteral("Priya Raman"));
        QCOMPARE(
            dataText(uiData, QStringLiteral("contactCardFieldValue%1").arg(FieldData::JidField)), priya->imAddress());
        QCOMPARE(dataText(uiData, QStringLiteral("contactCardFieldValue%1").arg(FieldData::WorkPhoneField)),
            priya->phoneNumber());
        QCOMPARE(dataText(uiData, QStringLiteral("contactCardFieldValue%1").arg(FieldData::TitleField)),
            QStringLiteral("Engineering Manager"));
        // Fields without a value are left out.
        QQuickItem* pager = sessionItem(uiData, QStringLiteral("contactCardFieldValue%1").arg(FieldData::PagerField));
        QVERIFY(!pager || !pager->isVisible() || pager->parentItem()->height() == 0);
        // The directory knows Priya: the card offers to import from it.
        QVERIFY(cardItem(uiData, QStringLiteral("contactCardImportButton")));

        // Every action button of the card shows its caption whole ("Video Call" included).
        int captions = 0;
        for (int id : {3, 4, 5}) {
            for (int shownField : {int(FieldData::JidField), int(FieldData::WorkPhoneField)}) {
                QQuickItem* button = cardItem(uiData, QStringLiteral("contactCardAction%1_%2").arg(id).arg(shownField));
                if (!button || !button->isVisible())
                    continue;
                for (QQuickItem* child : button->childItems()) {
                    if (!child->inherits("QQuickText"))
                        continue;
                    ++captions;
                    QVERIFY2(!child->property("truncated").toBool(), qPrintable(child->property("text").toString()));
                }
            }
        }
        QVERIFY(captions >= 3);

        // A call goes to the number calls of the person go to, a chat to the IM address.
        const QString reached = medium == CommunicationSession::Call ? priya->callableAddress() : priya->imAddress();
        QVERIFY(clickCardItem(uiData, QStringLiteral("contactCardAction%1_%2").arg(action).arg(field)));
        // A communication with the person, at the address of the button's field.
        QTRY_VERIFY(std::any_of(
            comms()->sessions().cbegin(), comms()->sessions().cend(), [reached, medium](CommunicationSession* session) {
                return (session->getState() & medium) && session->address() == reached;
            }));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // New Contact from the menu bar: an empty card in AddMode whose Add button waits for a value;
    // the typed person is added to the list and the card's session ends with the card.
    void addContactThroughCard()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const int before = comms()->sessions().size();
        QVERIFY(pickBarEntry(Utils::MenuBar::ActionId::ENewContact));
        Utils::CommunicationSessionUiData* uiData = newestShownSession(before);
        QVERIFY(uiData);
        QPointer<CommunicationSession> session = comms()->sessions().constLast();
        Utils::ContactCardData* card = uiData->getContactCardData();
        QCOMPARE(int(card->getMode()), int(Modes::AddMode));
        QCOMPARE(dataText(uiData, QStringLiteral("contactCardName")), QStringLiteral("New Contact"));
        QQuickItem* add = cardItem(uiData, QStringLiteral("contactCardAddButton"));
        QVERIFY(add && !add->isEnabled());

        QVERIFY(typeIntoField(uiData, FieldData::DisplayNameField, QStringLiteral("Dana Newcomer")));
        QVERIFY(typeIntoField(uiData, FieldData::MobilePhoneField, QStringLiteral("+49 170 5550199")));
        QTRY_VERIFY(add->isEnabled());
        QVERIFY(clickCardItem(uiData, QStringLiteral("contactCardAddButton")));
        QTRY_VERIFY(listedNames().contains(QStringLiteral("Dana Newcomer")));
        Orq::Contacts::IContact* stored = nullptr;
        for (Orq::Contacts::IContact* contact : contacts()->contacts())
            if (contact->displayName() == QLatin1String("Dana Newcomer"))
                stored = contact;
        QVERIFY(stored);
        QCOMPARE(stored->mobilePhone(), QStringLiteral("+49 170 5550199"));
        // The card's session carried nothing else: it ends with the card.
        QTRY_VERIFY(!session || session->hasEnded());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Contacts are kept by the chat service: while the connection is down the menu bar shows New
    // Contact disabled, and it opens the card again once the connection is back.
    void newContactWaitsForTheConnection()
    {
        Utils::Menu::MenuItem* entry
            = mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::ActionId::ENewContact);
        QVERIFY(entry);
        app()->client()->service()->dropConnection();
        auto* model = qobject_cast<Utils::Menu::MenuModel*>(entry->parent());
        QVERIFY(model);
        QPointer<QObject> menu
            = TestSupport::openBarMenu(mainWindow(), qobject_cast<Utils::Menu::MenuItem*>(model->parent()));
        QVERIFY(menu);
        QQuickItem* shown = TestSupport::shownEntryVisual(menu, model->indexOf(entry));
        QVERIFY(shown);
        QTRY_VERIFY(!shown->isEnabled());
        QVERIFY(TestSupport::closeMenus());

        app()->client()->service()->restoreConnection();
        const int before = comms()->sessions().size();
        QVERIFY(pickBarEntry(Utils::MenuBar::ActionId::ENewContact));
        Utils::CommunicationSessionUiData* uiData = newestShownSession(before);
        QVERIFY(uiData);
        QCOMPARE(int(uiData->getContactCardData()->getMode()), int(Modes::AddMode));
    }

    // A kept contact's card: Edit, a changed name saved and shown in the list; then Delete with
    // the confirmation removes the contact.
    void editAndDeleteThroughCard()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // Someone near the top whom the other tests do not meet.
        const int row = spareRow();
        QVERIFY(row >= 0);
        QPointer<Orq::Contacts::IContact> kept = TestSupport::Hover::contactAt(mainWindow(), row);
        Utils::CommunicationSessionUiData* uiData = openProfile(row);
        QVERIFY(uiData);
        QVERIFY(clickCardItem(uiData, QStringLiteral("contactCardEditButton")));
        QTRY_COMPARE(int(uiData->getContactCardData()->getMode()), int(Modes::EditMode));
        QVERIFY(typeIntoField(uiData, FieldData::DisplayNameField, QStringLiteral("Renamed Person")));
        QVERIFY(typeIntoField(uiData, FieldData::MobilePhoneField, QStringLiteral("+48 600 100 200")));
        QVERIFY(clickCardItem(uiData, QStringLiteral("contactCardSaveButton")));
        QTRY_COMPARE(int(uiData->getContactCardData()->getMode()), int(Modes::ViewMode));
        QCOMPARE(kept->displayName(), QStringLiteral("Renamed Person"));
        QCOMPARE(kept->mobilePhone(), QStringLiteral("+48 600 100 200"));
        QTRY_VERIFY(listedNames().contains(QStringLiteral("Renamed Person")));
        QCOMPARE(dataText(uiData, QStringLiteral("contactCardFieldValue%1").arg(FieldData::MobilePhoneField)),
            QStringLiteral("+48 600 100 200"));

        // Cancel drops what was typed.
        QVERIFY(clickCardItem(uiData, QStringLiteral("contactCardEditButton")));
        QVERIFY(typeIntoField(uiData, FieldData::DisplayNameField, QStringLiteral("Not Kept")));
        QVERIFY(clickCardItem(uiData, QStringLiteral("contactCardCancelButton")));
        QTRY_COMPARE(int(uiData->getContactCardData()->getMode()), int(Modes::ViewMode));
        QCOMPARE(kept->displayName(), QStringLiteral("Renamed Person"));

        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Yes});
        QVERIFY(clickCardItem(uiData, QStringLiteral("contactCardDeleteButton")));
        QTRY_VERIFY(!kept);
        QCOMPARE(answerer.seen().size(), 1);
        QVERIFY(answerer.seen().first().title.contains(QLatin1String("Confirm Deletion")));
        QCOMPARE(answerer.seen().first().text,
            QStringLiteral("Are you sure you want to remove Renamed Person from your contact list?"));
        QTRY_VERIFY(!listedNames().contains(QStringLiteral("Renamed Person")));
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The own profile and any card of a read-only list show the fields and change nothing.
    void readOnlyCards_data()
    {
        QTest::addColumn<bool>("own");
        QTest::newRow("own profile") << true;
        QTest::newRow("read-only contact list") << false;
    }

    void readOnlyCards()
    {
        QFETCH(bool, own);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Utils::CommunicationSessionUiData* uiData = nullptr;
        if (own) {
            const int before = comms()->sessions().size();
            // The main window's command behind its own-profile entry.
            mainWindow()->showOwnContactCard();
            uiData = newestShownSession(before);
        } else {
            contacts()->setReadOnly(true);
            uiData = openProfile(rowOf(QStringLiteral("Priya Raman")));
        }
        QVERIFY(uiData);
        Utils::ContactCardData* card = uiData->getContactCardData();
        QCOMPARE(int(card->getMode()), int(Modes::ReadOnlyMode));
        QCOMPARE(card->isOwnContactCard(), own);
        QVERIFY(cardItem(uiData, QStringLiteral("contactCardName")));
        QVERIFY(dataText(uiData, QStringLiteral("contactCardFieldValue%1").arg(FieldData::JidField)).contains('@'));
        for (const char* name :
            {"contactCardEditButton", "contactCardDeleteButton", "contactCardAddButton", "contactCardSaveButton"}) {
            QQuickItem* button = sessionItem(uiData, QString::fromLatin1(name));
            QVERIFY2(!button || !button->isVisible(), name);
        }
        // No way into editing either.
        card->setMode(Modes::EditMode);
        QCOMPARE(int(card->getMode()), int(Modes::ReadOnlyMode));
        QVERIFY(clickCardItem(uiData, QStringLiteral("contactCardCloseButton")));
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // In a profile's own window (its tab detached), the Profile menu of the bar stands for the card's buttons: Import
    // while the card shows a contact the directory knows, Save and Cancel while it is edited.
    void profileMenuOfTheCardsWindow()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const int row = rowOf(QStringLiteral("Priya Raman"));
        QVERIFY(row >= 0);
        QPointer<Orq::Contacts::IContact> priya = TestSupport::Hover::contactAt(mainWindow(), row);
        Utils::CommunicationSessionUiData* uiData = openProfile(row);
        QVERIFY(uiData);
        // The tab's own button takes the card into a window of its own.
        emit uiData->detachTab();
        QML::CommunicationsWindow* own = nullptr;
        const auto detached = [&own, uiData] {
            for (QML::CommunicationsWindow* candidate : commsManager()->getCommsWindows())
                if (candidate->getUiData() == uiData && candidate->isExposed())
                    own = candidate;
            return own != nullptr;
        };
        QTRY_VERIFY(detached());
        own->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(own));
        // A click that came while the new window still settled is given again.
        const auto edit = [uiData] {
            const auto editing = [uiData] { return uiData->getContactCardData()->getMode() == Modes::EditMode; };
            for (int attempt = 0; attempt < 3 && !editing(); ++attempt) {
                if (clickCardItem(uiData, QStringLiteral("contactCardEditButton")) && QTest::qWaitFor(editing, 2000))
                    break;
            }
            return editing();
        };
        auto* bar = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        QVERIFY(bar);
        using Utils::MenuBar::ActionId;
        Utils::Menu::MenuItem* save = bar->getMenuItem(ActionId::ESaveProfile);
        Utils::Menu::MenuItem* cancel = bar->getMenuItem(ActionId::ECancelEdit);
        Utils::Menu::MenuItem* import = bar->getMenuItem(ActionId::EImportProfile);
        QVERIFY(save && cancel && import);
        // Through the bar's menu and the Profile submenu that holds the entry, with the mouse.
        const auto pick = [own](Utils::Menu::MenuItem* entry) {
            if (!entry->isVisible() || !entry->isEnabled())
                return false;
            QList<Utils::Menu::MenuItem*> path{entry};
            while (auto* model = qobject_cast<Utils::Menu::MenuModel*>(path.first()->parent())) {
                auto* holder = qobject_cast<Utils::Menu::MenuItem*>(model->parent());
                if (!holder)
                    break;
                path.prepend(holder);
            }
            if (path.size() < 2)
                return false;
            QObject* menu = TestSupport::openBarMenu(own, path.first());
            for (int step = 1; menu && step < path.size() - 1; ++step)
                menu = TestSupport::Road::openSubmenu(menu, path.at(step - 1)->getMenuModel()->indexOf(path.at(step)));
            const int row = path.at(path.size() - 2)->getMenuModel()->indexOf(entry);
            QQuickItem* visual = menu ? TestSupport::Road::drawnItem(menu, row) : nullptr;
            if (!visual)
                return false;
            TestSupport::clickNow(visual->window(), visual);
            return TestSupport::closeMenus();
        };
        // The fields of a card that just turned editable may still be laid out.
        const auto typeTitle = [uiData](const QString& text) {
            return typeIntoField(uiData, FieldData::TitleField, text)
                || typeIntoField(uiData, FieldData::TitleField, text);
        };
        const QString titleValue = QStringLiteral("contactCardFieldValue%1").arg(FieldData::TitleField);

        QTRY_VERIFY(import->isVisible());
        QVERIFY(!save->isVisible() && !cancel->isVisible());
        QVERIFY(edit());
        QTRY_VERIFY(save->isVisible() && cancel->isVisible());
        QVERIFY(!import->isVisible());

        // Cancel Edit drops what was typed.
        QVERIFY(typeTitle(QStringLiteral("Chief Tester")));
        QVERIFY(pick(cancel));
        QTRY_COMPARE(int(uiData->getContactCardData()->getMode()), int(Modes::ViewMode));
        QCOMPARE(priya->title(), QStringLiteral("Engineering Manager"));
        QCOMPARE(dataText(uiData, titleValue), QStringLiteral("Engineering Manager"));

        // Save Profile keeps it.
        QVERIFY(edit());
        QTRY_VERIFY(save->isVisible());
        QVERIFY(typeTitle(QStringLiteral("Chief Tester")));
        QVERIFY(pick(save));
        QTRY_COMPARE(int(uiData->getContactCardData()->getMode()), int(Modes::ViewMode));
        QCOMPARE(priya->title(), QStringLiteral("Chief Tester"));
        QCOMPARE(dataText(uiData, titleValue), QStringLiteral("Chief Tester"));

        // Import puts the directory's data back, once the user agrees.
        QTRY_VERIFY(import->isVisible());
        QVERIFY(pick(import));
        Dialogs::MessageWindow* question = nullptr;
        QTRY_VERIFY([&question] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<Dialogs::MessageWindow*>(widget); box && box->isVisible())
                    question = box;
            return question != nullptr;
        }());
        QVERIFY2(
            question->windowTitle().contains(QLatin1String("Import Information")), qPrintable(question->windowTitle()));
        QPushButton* overwrite = TestSupport::buttonLabelled(question, QStringLiteral("Overwrite"));
        QVERIFY(overwrite);
        QTest::mouseClick(overwrite, Qt::LeftButton);
        QTRY_COMPARE(priya->title(), QStringLiteral("Engineering Manager"));
        QTRY_COMPARE(dataText(uiData, titleValue), QStringLiteral("Engineering Manager"));
        QVERIFY(clickCardItem(uiData, QStringLiteral("contactCardCloseButton")));
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        // Qt's own menu scroller reports a binding loop when a submenu opens; the card says nothing.
        QStringList said = qml.seen();
        said.erase(
            std::remove_if(said.begin(), said.end(),
                [](const QString& line) { return line.contains(QLatin1String("Private/ColumnMenuContent.qml")); }),
            said.end());
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestContactCardRoad)
#include "tst_contactcardroad.moc"
