#pragma once

// Small stand-ins with the QML-facing names of a session's UI object, its platform session and
// call, the session texts helper and the tab model, so that the session scenes can be driven
// into every state without a signed-in service.

#include <QAction>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

namespace Fixture {

class Call : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int callState READ callState NOTIFY callStateChanged)
    Q_PROPERTY(bool microphoneMuted READ microphoneMuted NOTIFY microphoneMutedChanged)
public:
    explicit Call(int state, QObject* parent = nullptr)
        : QObject(parent)
        , m_State(state)
    {
    }
    int callState() const { return m_State; }
    void setCallState(int state)
    {
        m_State = state;
        emit callStateChanged();
    }
    bool microphoneMuted() const { return m_Muted; }
    void setMicrophoneMuted(bool muted)
    {
        m_Muted = muted;
        emit microphoneMutedChanged();
    }

    Q_INVOKABLE void acceptAudioOnly() { ++accepted; }
    Q_INVOKABLE void decline() { ++declined; }
    Q_INVOKABLE void sendDtmf(const QString& key) { tones << key; }

    int accepted = 0;
    int declined = 0;
    QStringList tones;

signals:
    void callStateChanged();
    void microphoneMutedChanged();

private:
    int m_State;
    bool m_Muted = false;
};

class Session : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint state READ state NOTIFY stateChanged)
    Q_PROPERTY(QObject* call READ call NOTIFY callChanged)
    Q_PROPERTY(bool incoming READ incoming CONSTANT)
public:
    Session(uint state, bool incoming, QObject* parent = nullptr)
        : QObject(parent)
        , m_State(state)
        , m_Incoming(incoming)
    {
    }
    uint state() const { return m_State; }
    void setState(uint state)
    {
        m_State = state;
        emit stateChanged();
    }
    QObject* call() const { return m_Call; }
    void setCall(Call* call)
    {
        m_Call = call;
        emit callChanged();
    }
    bool incoming() const { return m_Incoming; }

signals:
    void stateChanged();
    void callChanged();

private:
    uint m_State;
    bool m_Incoming;
    QPointer<Call> m_Call;
};

class Helper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Texts by call state; states without one read "state <n>".
    QMap<int, QString> texts;
    Q_INVOKABLE QString getCallStateText(int state) const
    {
        return texts.value(state, QStringLiteral("state %1").arg(state));
    }
};

class UiData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* session READ session CONSTANT)
    Q_PROPERTY(QObject* commsSessionUiHelper READ helper CONSTANT)
    Q_PROPERTY(QObject* participants READ participants CONSTANT)
    Q_PROPERTY(QObject* menuBarHandler READ menuBarHandler CONSTANT)
    Q_PROPERTY(QObject* messageModel READ messageModel CONSTANT)
    Q_PROPERTY(QObject* textSelectionHelper READ textSelectionHelper CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool dialpadVisible READ dialpadVisible WRITE setDialpadVisible NOTIFY dialpadVisibleChanged)
    Q_PROPERTY(int rightPaneWidth READ rightPaneWidth WRITE setRightPaneWidth NOTIFY rightPaneWidthChanged)
    Q_PROPERTY(bool isActiveTab READ isActiveTab NOTIFY isActiveTabChanged)
    Q_PROPERTY(int uiShowMode READ uiShowMode CONSTANT)
public:
    UiData(Session* session, Helper* helper, const QString& title, QObject* parent = nullptr)
        : QObject(parent)
        , m_Session(session)
        , m_Helper(helper)
        , m_Title(title)
    {
    }
    QObject* session() const { return m_Session; }
    QObject* helper() const { return m_Helper; }
    QObject* participants() const { return nullptr; }
    QObject* menuBarHandler() const { return nullptr; }
    QObject* messageModel() const { return nullptr; }
    QObject* textSelectionHelper() const { return nullptr; }
    QString title() const { return m_Title; }
    bool dialpadVisible() const { return m_DialpadVisible; }
    void setDialpadVisible(bool visible)
    {
        if (visible == m_DialpadVisible)
            return;
        m_DialpadVisible = visible;
        emit dialpadVisibleChanged(visible);
    }
    int rightPaneWidth() const { return m_RightPaneWidth; }
    void setRightPaneWidth(int width)
    {
        m_RightPaneWidth = width;
        emit rightPaneWidthChanged(width);
    }
    bool isActiveTab() const { return true; }
    int uiShowMode() const { return 1; }

    // The session's actions by type, as the menu actions give them.
    QMap<int, QAction*> actions;
    // The actions belong to the test; a parentless object handed to QML would otherwise be its to delete.
    Q_INVOKABLE QObject* getCallMenuAction(int type) const
    {
        QObject* action = actions.value(type);
        if (action)
            QQmlEngine::setObjectOwnership(action, QQmlEngine::CppOwnership);
        return action;
    }
    Q_INVOKABLE bool closeUi()
    {
        ++closeRequests;
        return true;
    }
    int closeRequests = 0;

signals:
    void titleChanged(QString title);
    void dialpadVisibleChanged(bool visible);
    void rightPaneWidthChanged(int width);
    void isActiveTabChanged(bool active);
    void callNotificationAccepted();
    void callNotificationIgnored();
    void detachTab();

private:
    QPointer<Session> m_Session;
    Helper* m_Helper;
    QString m_Title;
    bool m_DialpadVisible = false;
    int m_RightPaneWidth = 248;
};

// Records what a tab asks of the tab model during a drag.
class TabModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    QStringList calls;
    Q_INVOKABLE void setDraggedUiData(QObject* uiData)
    {
        calls << (uiData ? QStringLiteral("setDraggedUiData") : QStringLiteral("setDraggedUiData(null)"));
    }
    Q_INVOKABLE void setDragTargetUiData(QObject*, bool moveBefore)
    {
        calls << QStringLiteral("setDragTargetUiData(%1)").arg(moveBefore ? "before" : "after");
    }
    Q_INVOKABLE void finalizeDragAsync() { calls << QStringLiteral("finalizeDragAsync"); }
    Q_INVOKABLE void setCurrentIndex(int index) { calls << QStringLiteral("setCurrentIndex(%1)").arg(index); }
};

} // namespace Fixture
