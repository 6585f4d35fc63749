// The details a signed-in user meets that make the program look finished: About leaves with Escape,
// the fixed-size login form offers no maximise button, the left pane marks the shown view in the selection colour
// rather than an alert's red, message boxes wear the theme, and the hover card shows every caption whole.
#include "../../common/hoverpointer.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Selection/selection_handler_base.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/contact_mouse_over.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/ActionId.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

namespace {

using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;

QQuickWindow* aboutWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->inherits("QML::About"))
            return qobject_cast<QQuickWindow*>(window);
    }
    return nullptr;
}

// The colour a button paints just inside its left edge, halfway down: its face, clear of the text.
QColor faceOf(QPushButton* button)
{
    const QImage image = button->grab().toImage();
    return image.pixelColor(8, image.height() / 2);
}

// What a message box looked like while it was up; the box is answered No once it has been seen.
struct SeenButtons
{
    bool seen = false;
    bool anyIcon = false;
    QColor yesFace;
    QColor noFace;
};

Orq::Contacts::Contacts* contactStore()
{
    return app()->currentSession()->contactsManager().data();
}

// Selects the person in the main window's contact list, as a click on the row does.
bool selectContact(const Orq::Contacts::IContact* person)
{
    auto* handler = qobject_cast<Utils::SelectionHandlerBase*>(
        qmlContext(mainWindow()->rootObject())->contextProperty(QStringLiteral("selectionHandler")).value<QObject*>());
    QAbstractItemModel* model = mainWindow()->contactModel();
    if (!handler || !model)
        return false;
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto* contact = qobject_cast<Orq::Contacts::IContact*>(
            model->index(row, 0).data(Orq::Models::ContactRole).value<QObject*>());
        if (contact && contact->getId() == person->getId()) {
            handler->clearSelection();
            handler->select(row, Qt::NoModifier);
            return true;
        }
    }
    return false;
}

} // namespace

class TestFinishedLookRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    // The program starts with its sign-in form; the demo user signs in after the first test.
    void initTestCase()
    {
        QVERIFY(app()->initialize());
        QVERIFY(TestSupport::Demo::configureAccount(
            QStringLiteral("alice"), {{Orq::Configuration::ConfigId::VideoCalls, true}}));
    }

    // The sign-in form has one size: its frame offers to minimise and close it, not to maximise it.
    void loginWindowOffersNoMaximise()
    {
        QML::LoginWindow* login = app()->loginWindow();
        QVERIFY(login);
        login->show();
        QVERIFY(QTest::qWaitForWindowExposed(login));
        const QSize smallest = login->minimumSize();
        const QSize largest = login->maximumSize();
        const Qt::WindowFlags flags = login->flags();
        // Signed in whatever the form showed, for the tests that follow.
        QVERIFY(TestSupport::Demo::signInAgain());
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));

        QCOMPARE(smallest, largest);
        // Without the customise hint the window system draws its own choice of buttons.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    }

    void cleanup()
    {
        QCursor::setPos(TestSupport::Hover::nowhere());
        QVERIFY(TestSupport::Road::endCommunications());
    }

    // The pointer rests on a contact: the card's buttons are as wide as their captions, and the card
    // as wide as its buttons.
    void hoverCardCaptionsShowWhole()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->setPosition(0, 0);
        mainWindow()->showContactList();
        QQuickItem* list = TestSupport::Road::item(QStringLiteral("contactList"));
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 2);
        const QList<int> rows = TestSupport::Hover::contactRows(mainWindow());
        QVERIFY(rows.size() > 1);
        QML::ContactMouseOver* card = TestSupport::Hover::restOnContact(mainWindow(), rows.at(1));
        QVERIFY(card);
        QQuickItem* actions = TestSupport::Hover::cardItem(card, QStringLiteral("contactMouseOverActions"));
        QVERIFY(actions);
        const auto captions = [actions] {
            QList<QQuickItem*> found;
            TestSupport::collect(actions, QStringLiteral("contactMouseOverCaption"), found);
            return found;
        };
        // Call, video call, chat and the contact's information.
        QTRY_VERIFY(captions().size() >= 4);
        for (QQuickItem* caption : captions()) {
            if (!caption->isVisible())
                continue;
            const QString text = caption->property("text").toString();
            QVERIFY2(!caption->property("truncated").toBool(), qPrintable(text + " is cut"));
            QVERIFY2(caption->implicitWidth() <= caption->width(), qPrintable(text));
        }
        const QRectF shown = actions->mapRectToScene(QRectF(0, 0, actions->width(), actions->height()));
        QVERIFY2(shown.left() >= 0 && shown.right() <= card->width(), "the buttons run past the card's sides");
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // About, opened as from the Help menu, goes with Escape, as a dialog does.
    void escapeClosesAbout()
    {
        app()->getMenuActionProvider()->getAction(Providers::ActionAbout)->trigger();
        QPointer<QQuickWindow> about;
        QTRY_VERIFY((about = aboutWindow()) && about->isVisible());
        about->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(about));
        // The press closes it; the release goes to no window once it is gone, as from a keyboard.
        QTest::keyPress(about, Qt::Key_Escape);
        if (about)
            QTest::keyRelease(about, Qt::Key_Escape);
        // A closed About deletes itself.
        QTRY_VERIFY(!about || !about->isVisible());
    }

    // The question before a contact is removed: its buttons carry no stock icons, the answer that goes
    // ahead is filled with the theme's button colour and the other is not.
    void messageBoxButtonsAreThemed()
    {
        Orq::Contacts::ContactInfo info;
        info.displayName = QStringLiteral("Removable Person");
        info.imAddress = QStringLiteral("removable@demo.quorvandel.example");
        Orq::Contacts::IContact* person = contactStore()->addContact(info, nullptr);
        QVERIFY(person);
        const int id = person->getId();
        QTRY_VERIFY(selectContact(person));

        SeenButtons seen;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&seen] {
            Dialogs::MessageWindow* box = TestSupport::shownMessageWindow();
            if (seen.seen || !box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            QPushButton* yes = box->buttonBox()->button(QDialogButtonBox::Yes);
            QPushButton* no = box->buttonBox()->button(QDialogButtonBox::No);
            if (!yes || !no)
                return;
            seen.seen = true;
            for (QAbstractButton* button : box->buttonBox()->buttons())
                seen.anyIcon = seen.anyIcon || !button->icon().isNull();
            seen.yesFace = faceOf(yes);
            seen.noFace = faceOf(no);
            QTest::mouseClick(no, Qt::LeftButton);
        });
        look.start(10);
        mainWindow()->triggerDeleteAction(Qt::Key_Delete);
        look.stop();

        QVERIFY(seen.seen);
        QVERIFY(!seen.anyIcon);
        QCOMPARE(seen.yesFace, m_Style.getColor(QStringLiteral("PrimaryButton")));
        QVERIFY(seen.noFace != seen.yesFace);
        // No was the answer: the person stays.
        QVERIFY(contactStore()->getContact(id));
    }

    // The shown view's marker in the left pane reads as a selection.
    void leftPaneMarksTheShownViewAsASelection()
    {
        QList<QQuickItem*> markers;
        TestSupport::collect(mainWindow()->contentItem(), QStringLiteral("leftPaneActiveMarker"), markers);
        QQuickItem* shown = nullptr;
        for (QQuickItem* marker : qAsConst(markers)) {
            if (marker->isVisible() && marker->parentItem() && marker->parentItem()->isVisible())
                shown = marker;
        }
        QVERIFY2(shown, "no view button is marked");
        const QColor color = shown->property("color").value<QColor>();
        QCOMPARE(color, m_Style.getColor(QStringLiteral("HighlightBackground")));
        QVERIFY(color != m_Style.getColor(QStringLiteral("SymbolicRed")));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestFinishedLookRoad)
#include "tst_finishedlookroad.moc"
