#include "Utils/Chat/chat_view_warmup.h"

#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/window/qml_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Data/Message.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/SmileysPtr.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

namespace Utils {

const char* const ChatViewWarmup::KChatViewUrl = "qrc:/windows/Chat/ChatView.qml";

namespace {

// A chat's usual size: the rows laid out as a real chat lays out its first ones.
const QSize KViewSize(420, 640);
// Frames until the list has made and drawn its rows (it makes them once laid out).
const int KRenders = 2;
// Between the steps: the main window draws a frame in between.
const int KFrameMs = 17;

// Both directions, a smiley and a link: each row kind and each picture a first chat draws.
QVector<Orq::Data::Message::Data> sampleMessages()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString peer = QStringLiteral("warmup@localhost");
    QVector<Orq::Data::Message::Data> messages(3);
    messages[0].sender = peer;
    messages[0].direction = Orq::Data::Message::Incoming;
    messages[0].text = QStringLiteral("Hello :) see https://localhost/a");
    messages[1].direction = Orq::Data::Message::Outgoing;
    messages[1].text = QStringLiteral("Hi, on my way");
    messages[2].sender = peer;
    messages[2].direction = Orq::Data::Message::Incoming;
    messages[2].text = QStringLiteral("Great, thanks!");
    for (int i = 0; i < messages.size(); ++i) {
        messages[i].localTime = now.addSecs(i - messages.size());
        messages[i].utcTime = messages[i].localTime.toUTC();
    }
    return messages;
}

int messageRowsIn(const QQuickItem* item)
{
    if (!item->isVisible())
        return 0;
    int rows = item->objectName() == QLatin1String("chatMessageDelegate") ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        rows += messageRowsIn(child);
    return rows;
}

// Qt Quick's software renderer draws a window that is not shown into an image of its own. Any other
// would need a graphics context for it, which the platform may not give: an OpenGL one grabbing such
// a window then reads a framebuffer that no context holds.
bool drawsUnshown(QQuickWindow* window)
{
    const QSGRendererInterface* renderer = window->rendererInterface();
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
}

// A chat the user opened already loaded what the view loads: there is nothing left to do early.
bool chatViewShown()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && qobject_cast<QQuickWindow*>(window)
            && window->findChild<QQuickItem*>(QStringLiteral("chatViewRoot")))
            return true;
    }
    return false;
}

} // namespace

void ChatViewWarmup::startOnce(SharedQmlEngineHelper* engineHelper)
{
    if (engineHelper && !engineHelper->findChild<ChatViewWarmup*>(QString(), Qt::FindDirectChildrenOnly))
        (new ChatViewWarmup(engineHelper))->start();
}

ChatViewWarmup::ChatViewWarmup(QObject* parent)
    : QObject(parent)
{
}

ChatViewWarmup::~ChatViewWarmup()
{
    // The view looks at the models until it is gone.
    delete m_Window;
}

void ChatViewWarmup::start()
{
    QQmlEngine* engine = SharedQmlEngineHelper::engine();
    if (m_Started || !engine)
        return;
    m_Started = true;
    // Shares the compilation under way (compileAhead) rather than compiling the view here.
    m_Compiled = new QQmlComponent(engine, QUrl(QString::fromLatin1(KChatViewUrl)), QQmlComponent::Asynchronous, this);
    if (!m_Compiled->isLoading()) {
        onCompiled();
        return;
    }
    CHECKED_CONNECT(m_Compiled.data(), &QQmlComponent::statusChanged, this, &ChatViewWarmup::onCompiled);
}

void ChatViewWarmup::onCompiled()
{
    if (!m_Compiled || m_Compiled->isLoading())
        return;
    const bool ready = m_Compiled->isReady();
    if (!ready)
        APP_LOG(4) << "The chat view did not compile: " << m_Compiled->errorString();
    m_Compiled->deleteLater();
    if (!ready) {
        finish();
        return;
    }
    // Each step in a turn of its own, so that the main window goes on drawing in between.
    QTimer::singleShot(0, this, &ChatViewWarmup::build);
}

void ChatViewWarmup::build()
{
    if (chatViewShown()) {
        finish();
        return;
    }
    emit viewStarted();
    m_Contacts = new Orq::Contacts::Contacts(this);
    m_Chat = new Orq::Models::ChatModel(this);
    m_Messages = new Models::Chat::MessageModel(m_Chat, nullptr, m_Contacts, true,
        ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr>(new Orq::Models::SmileysPtr), this);
    m_Sorted = new Models::Chat::SortedMessageModel(this);
    m_Sorted->setSourceModel(m_Messages);
    m_Sorted->sort(0, Qt::AscendingOrder);

    // Without a parent, shortcuts or a title: it is never shown, so no task bar or window list has it.
    m_Window = new QML::Window(false, false);
    m_Window->resize(KViewSize);
    CHECKED_CONNECT(m_Window.data(), &QML::Window::qmlLoaded, this, &ChatViewWarmup::onViewLoaded);
    // Made in the slices of the engine's incubation controller, so that the main window draws its
    // frames in between. The engine has the first login window's, which the program keeps; an engine
    // without one got this window's as it was made.
    m_Window->loadQMLAsync(QString::fromLatin1(KChatViewUrl), false);
}

void ChatViewWarmup::onViewLoaded(bool loaded)
{
    if (!loaded || !m_Window || !m_Window->rootObject()) {
        APP_LOG(4) << "The chat view did not load";
        // Not while its window reports.
        QTimer::singleShot(0, this, &ChatViewWarmup::finish);
        return;
    }
    // The view's last slice ran just now: the main window draws a frame first.
    nextRow();
}

// Where the view is drawn, it is drawn before each row comes, so that no drawing draws much that is new.
void ChatViewWarmup::nextRow()
{
    QTimer::singleShot(KFrameMs, this, drawsUnshown(m_Window) ? &ChatViewWarmup::drawSoFar : &ChatViewWarmup::addRow);
}

void ChatViewWarmup::drawSoFar()
{
    if (!m_Window) {
        finish();
        return;
    }
    m_Window->grabWindow();
    QTimer::singleShot(KFrameMs, this, &ChatViewWarmup::addRow);
}

// One message a turn: the list makes the rows of all its messages at once.
void ChatViewWarmup::addRow()
{
    if (!m_Window) {
        finish();
        return;
    }
    const QVector<Orq::Data::Message::Data> messages = sampleMessages();
    m_Chat->addMessage(messages.at(m_RowsAdded));
    QObject* root = m_Window->rootObject();
    if (m_RowsAdded++ == 0) {
        root->setProperty("messageModel", QVariant::fromValue<QObject*>(m_Sorted));
        // A window never shown gets no resize event, which would size its scene to it.
        if (auto* item = qobject_cast<QQuickItem*>(root))
            item->setSize(KViewSize);
    } else if (QObject* list = root->property("messageList").value<QObject*>()) {
        // Nothing polishes a window never shown: the list makes the new row now rather than at a frame.
        QMetaObject::invokeMethod(list, "forceLayout");
    }
    if (m_RowsAdded < messages.size()) {
        nextRow();
        return;
    }
    emit viewMade();
    QTimer::singleShot(KFrameMs, this, &ChatViewWarmup::render);
}

void ChatViewWarmup::render()
{
    if (!m_Window) {
        finish();
        return;
    }
    // Made is all a scene graph that cannot draw it unseen gets: types, fonts, text layout and pictures.
    const bool draws = drawsUnshown(m_Window);
    if (draws) {
        m_Window->grabWindow();
        m_Drawn = true;
    }
    m_RowsMade = messageRowsIn(m_Window->contentItem());
    if (draws && ++m_Renders < KRenders) {
        QTimer::singleShot(0, this, &ChatViewWarmup::render);
        return;
    }
    finish();
}

void ChatViewWarmup::finish()
{
    // The view goes before the models it shows; what it loaded stays in the engine's and Qt's caches.
    delete m_Window;
    delete m_Sorted;
    delete m_Messages;
    delete m_Chat;
    delete m_Contacts;
    m_Sorted = nullptr;
    m_Messages = nullptr;
    m_Chat = nullptr;
    m_Contacts = nullptr;
    m_Done = true;
    emit done();
}

} // namespace Utils
