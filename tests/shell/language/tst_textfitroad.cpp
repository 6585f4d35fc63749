// End to end, in every language at the first start's size: the login window, the main window's views, the
// availability menu, a call, a chat and every page of the preferences, scrolled from top to end, show each text whole
// (not elided, not wider or taller than its item), none drawn smaller than the theme's smallest size, none over
// another, and no button wears a menu's mnemonic. A list row may elide a long name or preview: its width is the list's.
#include "../../common/preferencesroad.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Models/left_pane_buttons_model.h"
#include "application.h"
#include "i18n.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommunicationSession.h>

#include <QFontInfo>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;

namespace {

const QString KShippedCatalogues = QStringLiteral(":/translations");

bool shownOnScreen(QQuickItem* item)
{
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0.01)
            return false;
    }
    return true;
}

bool isButton(QQuickItem* item)
{
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (QString::fromLatin1(at->metaObject()->className()).contains(QLatin1String("Button")))
            return true;
    }
    return false;
}

// Where the text's letters would be drawn, in the scene, were nothing clipping them.
QRectF unclippedRect(QQuickItem* text)
{
    const qreal width = text->property("paintedWidth").toReal();
    const qreal height = text->property("paintedHeight").toReal();
    qreal x = 0;
    qreal y = 0;
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    if (horizontal & Qt::AlignHCenter)
        x = (text->width() - width) / 2;
    else if (horizontal & Qt::AlignRight)
        x = text->width() - width;
    const int vertical = text->property("verticalAlignment").toInt();
    if (vertical & Qt::AlignVCenter)
        y = (text->height() - height) / 2;
    else if (vertical & Qt::AlignBottom)
        y = text->height() - height;
    return text->mapRectToScene(QRectF(x, y, width, height));
}

// Where the text's letters are drawn, in the scene; empty where a clipping item hides them.
QRectF drawnRect(QQuickItem* text)
{
    QRectF rect = unclippedRect(text);
    for (QQuickItem* at = text->parentItem(); at; at = at->parentItem()) {
        if (at->clip())
            rect &= at->mapRectToScene(at->boundingRect());
    }
    return rect;
}

// Whether a clipping item cuts the shown text at its left or right (a control pushed out of its row);
// a list or page scrolled up or down cuts its texts at the top and bottom only.
bool sideClipped(QQuickItem* text)
{
    const QRectF letters = unclippedRect(text);
    for (QQuickItem* at = text->parentItem(); at; at = at->parentItem()) {
        if (!at->clip())
            continue;
        const QRectF area = at->mapRectToScene(at->boundingRect());
        const bool besideIt = letters.top() < area.bottom() && letters.bottom() > area.top();
        if (besideIt && (letters.left() < area.left() - 1 || letters.right() > area.right() + 1))
            return true;
    }
    return false;
}

// A row of a list view, which elides what does not fit its width rather than widen the list.
bool inListRow(QQuickItem* item)
{
    for (QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
        if (at->inherits("QQuickItemView"))
            return true;
    }
    return false;
}

// The nearest named item around the text, for a reader to find it.
QString placeOf(QQuickItem* text)
{
    for (QQuickItem* at = text; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            return at->objectName();
    }
    return QStringLiteral("the window");
}

// How the text's letters do not fit its item; empty when they do.
QString cutOf(QQuickItem* text)
{
    const bool elides = text->property("elide").toInt() != Qt::ElideNone;
    if (text->property("truncated").toBool() && !(elides && inListRow(text) && !isButton(text)))
        return QStringLiteral("cut");
    const qreal slack = 1;
    if (text->property("contentWidth").toReal() > text->width() + slack)
        return QStringLiteral("wider than its item (%1 > %2)")
            .arg(text->property("contentWidth").toReal())
            .arg(text->width());
    if (text->property("contentHeight").toReal() > text->height() + slack)
        return QStringLiteral("taller than its item (%1 > %2)")
            .arg(text->property("contentHeight").toReal())
            .arg(text->height());
    return QString();
}

// The faults of the texts shown in the window's scene, or in the part of it that lies over the rest.
QStringList faultsOf(QQuickWindow* window, int smallest, QQuickItem* over = nullptr)
{
    QList<QQuickItem*> texts;
    QList<QQuickItem*> pending{over ? over : window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0.01)
            continue;
        pending << item->childItems();
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty() && shownOnScreen(item))
            texts << item;
    }
    const QRectF scene(QPointF(0, 0), window->size());
    static const QRegularExpression mnemonic(QStringLiteral("&|\\(\\w\\)"));
    QStringList faults;
    QList<QPair<QQuickItem*, QRectF>> drawn;
    for (QQuickItem* text : qAsConst(texts)) {
        const QString content = text->property("text").toString();
        const QRectF rect = drawnRect(text) & scene;
        if (rect.width() < 1 || rect.height() < 1)
            continue;
        QString cut = cutOf(text);
        if (cut.isEmpty() && sideClipped(text))
            cut = QStringLiteral("cut off at the side");
        if (!cut.isEmpty())
            faults << QStringLiteral("%1: \"%2\" in %3, %4 wide").arg(cut, content, placeOf(text)).arg(text->width());
        const int size = QFontInfo(text->property("font").value<QFont>()).pixelSize();
        if (size < smallest)
            faults << QStringLiteral("too small (%1 pixels): \"%2\"").arg(size).arg(content);
        if (isButton(text) && content.contains(mnemonic))
            faults << QStringLiteral("mnemonic on a button: \"%1\"").arg(content);
        for (const auto& other : qAsConst(drawn)) {
            const QRectF both = rect & other.second;
            if (both.width() > 1 && both.height() > 1 && !other.first->isAncestorOf(text))
                faults << QStringLiteral("\"%1\" over \"%2\"").arg(content, other.first->property("text").toString());
        }
        drawn << qMakePair(text, rect);
    }
    return faults;
}

QStringList shippedLanguages()
{
    return I18N::availableLanguages().keys();
}

using Models::LeftPaneButtonsModel;
using Utils::Settings::SettingsPageType;

// Where a look goes.
enum class Place { Login, LeftPane, Preferences, PresenceMenu, Call, Chat };

struct View
{
    const char* name;
    Place place;
    // The left pane's button or the preferences' page.
    int which;
    // Each screenful of the page is looked at, down to its end, not only its top.
    bool wholePage = false;
};

const View KViews[] = {
    {"contacts", Place::LeftPane, LeftPaneButtonsModel::ContactsButton},
    {"rooms", Place::LeftPane, LeftPaneButtonsModel::RoomsButton},
    {"callHistory", Place::LeftPane, LeftPaneButtonsModel::CallHistoryButton},
    {"chatHistory", Place::LeftPane, LeftPaneButtonsModel::ChatHistoryButton},
    {"dialpad", Place::LeftPane, LeftPaneButtonsModel::DialpadButton},
    {"general", Place::Preferences, SettingsPageType::General},
    {"media", Place::Preferences, SettingsPageType::Media, true},
    {"incomingCalls", Place::Preferences, SettingsPageType::IncomingCalls},
    {"outgoingCalls", Place::Preferences, SettingsPageType::OutgoingCalls},
    {"voicemail", Place::Preferences, SettingsPageType::Voicemail, true},
    {"services", Place::Preferences, SettingsPageType::Services, true},
    {"advanced", Place::Preferences, SettingsPageType::Advanced, true},
    {"presenceMenu", Place::PresenceMenu, 0},
    // Last: a session widens the window.
    {"call", Place::Call, 0},
    {"chat", Place::Chat, 0},
};

QString activeView()
{
    QQuickItem* view = TestSupport::Road::item(QStringLiteral("activeView"));
    return view ? view->state() : QString();
}

// A click in the middle of the item where it shows. The main window's drop area lies over its left
// pane without taking clicks, which the shared reachability check takes for an item in the way.
bool clickCentre(QQuickItem* item)
{
    if (!item || !item->isVisible())
        return false;
    const QPointF centre(item->width() / 2, item->height() / 2);
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(centre).toPoint());
    return true;
}

} // namespace

class TestTextFitRoad : public QObject
{
    Q_OBJECT

    // The program's theme, made before any window as main() makes it: the windows' fonts come from it.
    QML::Style m_Style;
    QString m_Language;
    QPointer<Orq::Controllers::CommunicationSession> m_Call;
    Utils::CommunicationSessionUiData* m_CallUi = nullptr;
    QPointer<Orq::Controllers::CommunicationSession> m_Chat;
    Utils::CommunicationSessionUiData* m_ChatUi = nullptr;
    int m_Smallest = 0;

    // The faults of the window, or of its part that lies over the rest, once its texts have settled in
    // the language.
    QStringList settledFaults(QQuickWindow* window, QQuickItem* over = nullptr)
    {
        QStringList faults;
        // Texts follow the language and lay out over a few frames; what stays is a fault.
        if (QTest::qWaitFor([&] { return (faults = faultsOf(window, m_Smallest, over)).isEmpty(); }))
            return {};
        return faults;
    }

    void speak(const QString& code)
    {
        if (code == m_Language)
            return;
        m_Language = code;
        app()->setTranslator(0, QStringLiteral("ui_") + code, KShippedCatalogues);
        // Each language meets the window as a first start shows it: no call or chat yet.
        if (mainWindow()) {
            QVERIFY(TestSupport::Road::endCommunications());
            m_CallUi = nullptr;
            m_ChatUi = nullptr;
        }
    }

    // The signed-in main window, shown at the size the first start gives it.
    bool signedIn()
    {
        if (mainWindow())
            return true;
        if (!TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown))
            return false;
        // Signing in readies the application again, which puts back the saved language.
        app()->setTranslator(0, QStringLiteral("ui_") + m_Language, KShippedCatalogues);
        return true;
    }

    // Shows the session in the main window, as its entry in the list of communications does.
    bool showSession(Utils::CommunicationSessionUiData* uiData)
    {
        TestSupport::Demo::commsManager()->showCommsUi(uiData->getSession(), true);
        return QTest::qWaitFor([uiData] { return TestSupport::Road::shownScene(mainWindow(), uiData); });
    }

    // Opens the preferences from the File menu's entry, in the language shown.
    bool openPreferences()
    {
        if (activeView() == QLatin1String("settingsView"))
            return true;
        Utils::MenuBarHandler* bar = mainWindow()->getMenuBarHandler();
        Utils::Menu::MenuItem* top = bar->getMenuItem(Utils::MenuBar::MenuId::EFileOrAppName);
        const uint mainWindowContext = 2;
        const QString options = QCoreApplication::translate(
            "Providers::MenuActionProvider", "&Options...", "In File/ and application_name/ menus");
        Utils::Menu::MenuItem* entry
            = top ? TestSupport::findShown(top->getMenuModel(), mainWindowContext, options) : nullptr;
        return entry && TestSupport::clickBarEntry(mainWindow(), entry)
            && QTest::qWaitFor([] { return activeView() == QLatin1String("settingsView"); });
    }

    // Goes where the view shows, as a user does; the window that shows it, or null.
    QQuickWindow* visit(const View& view)
    {
        if (view.place == Place::Login)
            return app()->loginWindow();
        if (!signedIn())
            return nullptr;
        switch (view.place) {
        case Place::Login:
            break;
        case Place::LeftPane: {
            const QString button = view.which == LeftPaneButtonsModel::RoomsButton
                ? QStringLiteral("leftPaneRoomsButton")
                : QStringLiteral("leftPaneButton%1").arg(view.which);
            if (!clickCentre(TestSupport::Road::item(button)))
                return nullptr;
            const QString state = QString::fromLatin1(view.name) + QStringLiteral("View");
            return QTest::qWaitFor([state] { return activeView() == state; }) ? mainWindow() : nullptr;
        }
        case Place::Preferences:
            return openPreferences() && TestSupport::Preferences::choosePage(SettingsPageType::Value(view.which))
                ? mainWindow()
                : nullptr;
        case Place::PresenceMenu: {
            QQuickItem* menu = TestSupport::Road::item(QStringLiteral("presenceChooser"));
            return clickCentre(TestSupport::Road::item(QStringLiteral("presenceSelector")))
                    && QTest::qWaitFor([menu] { return menu && shownOnScreen(menu); })
                ? mainWindow()
                : nullptr;
        }
        case Place::Call:
            if (!m_CallUi) {
                m_CallUi = TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), m_Call);
                if (!m_CallUi)
                    return nullptr;
            }
            return showSession(m_CallUi) ? mainWindow() : nullptr;
        case Place::Chat:
            if (!m_ChatUi) {
                m_ChatUi = TestSupport::Road::openChatFromToaster(
                    QStringLiteral("bob"), QStringLiteral("Shall we go over the figures?"), m_Chat);
                if (!m_ChatUi)
                    return nullptr;
            }
            return showSession(m_ChatUi) ? mainWindow() : nullptr;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(app()->initialize());
        app()->showLoginWindow(false);
        QVERIFY(app()->loginWindow());
        QVERIFY(QTest::qWaitForWindowExposed(app()->loginWindow()));
        QObject* sizes = m_Style.fontSizes();
        QVERIFY(sizes);
        // The theme's smallest size is for the dial pad's letters and badges, and no text goes below it.
        m_Smallest = sizes->property("micro").toInt();
        QVERIFY(m_Smallest > 0);
    }

    void everyView_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("view");
        // The login window goes at sign-in, so it comes first in every language.
        for (const QString& code : shippedLanguages())
            QTest::newRow(qPrintable(code + QStringLiteral("/login"))) << code << -1;
        for (const QString& code : shippedLanguages()) {
            for (int view = 0; view < int(std::size(KViews)); ++view)
                QTest::newRow(qPrintable(code + QLatin1Char('/') + QLatin1String(KViews[view].name))) << code << view;
        }
    }

    void everyView()
    {
        QFETCH(QString, code);
        QFETCH(int, view);
        const View login{"login", Place::Login, 0};
        const View& where = view < 0 ? login : KViews[view];
        speak(code);
        if (QTest::currentTestFailed())
            return;
        QQuickWindow* window = visit(where);
        QVERIFY2(window, where.name);
        // A menu lies over the window: its own texts are what it shows.
        QQuickItem* menu
            = where.place == Place::PresenceMenu ? TestSupport::Road::item(QStringLiteral("presenceChooser")) : nullptr;
        QStringList faults = settledFaults(window, menu);
        const QString shot = code + QLatin1Char('-') + QLatin1String(where.name);
        TestSupport::saveShot(window, shot);
        // A page goes on below the window: each screenful of it, down to its end.
        QQuickItem* page = where.wholePage ? TestSupport::Road::item(QStringLiteral("preferencesContent")) : nullptr;
        for (int screen = 1; page && faults.isEmpty(); ++screen) {
            const qreal end = qMax(0.0, page->property("contentHeight").toReal() - page->height());
            const qreal from = page->property("contentY").toReal();
            if (from >= end)
                break;
            QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
            page->setProperty("contentY", qMin(end, from + page->height() * 0.8));
            faults = settledFaults(window);
            QVERIFY(!drawn.isEmpty() || drawn.wait());
            TestSupport::saveShot(window, shot + QLatin1Char('-') + QString::number(screen));
        }
        if (page)
            page->setProperty("contentY", 0);
        if (menu) {
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!shownOnScreen(menu));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A chat open while the user changes the language shows the day above its messages in the new one.
    void openChatFollowsTheLanguage()
    {
        speak(QStringLiteral("en"));
        const View chat{"chat", Place::Chat, 0};
        QQuickWindow* window = visit(chat);
        QVERIFY(window);
        const auto shownDay = [window] {
            QList<QQuickItem*> separators;
            TestSupport::collect(window->contentItem(), QStringLiteral("dateSeparator"), separators);
            for (QQuickItem* separator : qAsConst(separators)) {
                if (shownOnScreen(separator))
                    return separator->property("text").toString();
            }
            return QString();
        };
        QTRY_COMPARE(shownDay(), QStringLiteral("Today"));
        for (const QString& code : shippedLanguages()) {
            // Not speak(): the chat stays open.
            m_Language = code;
            app()->setTranslator(0, QStringLiteral("ui_") + code, KShippedCatalogues);
            const QString today = QCoreApplication::translate("Utils::StringHelper", "Today");
            QTRY_COMPARE(shownDay(), today);
            const QStringList faults = settledFaults(window);
            TestSupport::saveShot(window, code + QStringLiteral("-chat-after-language-change"));
            QVERIFY2(faults.isEmpty(), qPrintable(code + QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
        }
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestTextFitRoad)
#include "tst_textfitroad.moc"
