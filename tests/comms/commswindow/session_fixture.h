/*
 * Holds the state that a session scene displays and records what the scene asks for in return. A
 * test wraps a Facts in a UiData over a Session, the scene reads it through properties, and
 * setFacts moves the scene to another state. Requests come back as counters or logged strings,
 * with keypad tones passing from UiData through Session to Call. The objects do not own one
 * another, so whoever creates them has to keep them alive.
 */
#pragma once

// Small stand-ins with the QML-facing names of a session's UI object, its platform session and
// call and the tab model, so that the session scenes can be driven into every state without a
// signed-in service.

#include <QAction>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

namespace Fixture {

// The call, which records the tones the keypad sends through the UI object.
class Call : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Adds one entry per call, not per key: "12" sent at once is logged as a single "12".
    void sendDtmf(const QString& key) { tones << key; }
    QStringList tones;
};

class Session : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* call READ call NOTIFY callChanged)
    // A session whose chat the scenes never write to.
    Q_PROPERTY(QObject* chat READ chat CONSTANT)
public:
    using QObject::QObject;
    QObject* call() const { return m_Call; }
    QObject* chat() const { return nullptr; }
    Call* fixtureCall() const { return m_Call; }
    // Takes no ownership. The pointer is stored before the signal, so a binding that reads call
    // again gets the new one.
    void setCall(Call* call)
    {
        m_Call = call;
        emit callChanged();
    }

signals:
    void callChanged();

private:
    // Turns null when the call is destroyed, but callChanged is not emitted for that; only setCall
    // announces a change.
    QPointer<Call> m_Call;
};

// Where a session stands, as its UI object tells the scenes.
struct Facts
{
    // The numbers show in the default state text: Connected is 3 and gives "phase 3".
    // CallWithoutPhase sets hasCall and leaves the four phase flags false.
    enum Phase { NoCall, Calling, Ringing, Connected, OnHold, CallWithoutPhase };
    Facts(bool chat = false, Phase phase = NoCall)
        : hasChat(chat)
        , hasCall(phase != NoCall)
        , calling(phase == Calling)
        , ringing(phase == Ringing)
        , connected(phase == Connected)
        , onHold(phase == OnHold)
        , callStateText(hasCall ? QStringLiteral("phase %1").arg(int(phase)) : QString())
    {
    }
    // Declaration order matters: callStateText is initialised from hasCall, so hasCall has to stay
    // above it.
    bool hasChat, hasCall, calling, ringing, connected, onHold;
    bool microphoneMuted = false;
    QString callStateText;
    // Milliseconds since the epoch; 0 before the call was connected.
    double callStartTime = 0;
};

class UiData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* session READ session CONSTANT)
    Q_PROPERTY(QObject* participants READ participants CONSTANT)
    Q_PROPERTY(QObject* menuBarHandler READ menuBarHandler CONSTANT)
    Q_PROPERTY(QObject* messageModel READ messageModel CONSTANT)
    Q_PROPERTY(QObject* textSelectionHelper READ textSelectionHelper CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // The scenes here take no dropped contacts.
    Q_PROPERTY(bool contactsDroppable READ contactsDroppable CONSTANT)
    Q_PROPERTY(QString initials READ initials NOTIFY initialsChanged)
    // No photos in these scenes: the initials show.
    Q_PROPERTY(QString avatarId READ avatarId CONSTANT)
    Q_PROPERTY(QObject* profilePictureHelper READ profilePictureHelper CONSTANT)
    Q_PROPERTY(bool hasChat READ hasChat NOTIFY stateFactsChanged)
    Q_PROPERTY(bool hasCall READ hasCall NOTIFY stateFactsChanged)
    Q_PROPERTY(bool calling READ calling NOTIFY stateFactsChanged)
    Q_PROPERTY(bool ringing READ ringing NOTIFY stateFactsChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY stateFactsChanged)
    Q_PROPERTY(bool onHold READ onHold NOTIFY stateFactsChanged)
    Q_PROPERTY(bool microphoneMuted READ microphoneMuted NOTIFY stateFactsChanged)
    Q_PROPERTY(QString callStateText READ callStateText NOTIFY stateFactsChanged)
    Q_PROPERTY(double callStartTime READ callStartTime NOTIFY stateFactsChanged)
    Q_PROPERTY(bool dialpadVisible READ dialpadVisible WRITE setDialpadVisible NOTIFY dialpadVisibleChanged)
    Q_PROPERTY(int rightPaneWidth READ rightPaneWidth WRITE setRightPaneWidth NOTIFY rightPaneWidthChanged)
    Q_PROPERTY(bool isActiveTab READ isActiveTab NOTIFY isActiveTabChanged)
    Q_PROPERTY(int uiShowMode READ uiShowMode CONSTANT)
    // A session without a card, a share or the computer's volume.
    Q_PROPERTY(QObject* contactCardData READ nothing CONSTANT)
    Q_PROPERTY(QObject* mediaVolumeHelper READ nothing CONSTANT)
    Q_PROPERTY(QObject* receivedShare READ nothing CONSTANT)
    Q_PROPERTY(bool receivingShare READ no CONSTANT)
    Q_PROPERTY(bool shareAvailable READ no CONSTANT)
    Q_PROPERTY(QString yrmError READ noText CONSTANT)
    Q_PROPERTY(QString meetMeError READ noText CONSTANT)
    Q_PROPERTY(QString shareStatus READ noText CONSTANT)
public:
    bool contactsDroppable() const { return false; }
    QObject* nothing() const { return nullptr; }
    bool no() const { return false; }
    QString noText() const { return QString(); }
    // Copies the facts, so later changes to the caller's Facts do not reach the scene except
    // through setFacts. The session is not owned.
    UiData(
        Session* session, const Facts& facts, const QString& title, const QString& initials, QObject* parent = nullptr)
        : QObject(parent)
        , m_Session(session)
        , m_Facts(facts)
        , m_Title(title)
        , m_Initials(initials)
    {
    }
    QObject* session() const { return m_Session; }
    QObject* participants() const { return nullptr; }
    QObject* menuBarHandler() const { return nullptr; }
    QObject* messageModel() const { return nullptr; }
    QObject* textSelectionHelper() const { return nullptr; }
    QString title() const { return m_Title; }
    QString initials() const { return m_Initials; }
    QString avatarId() const { return QString(); }
    QObject* profilePictureHelper() const { return nullptr; }
    bool hasChat() const { return m_Facts.hasChat; }
    // Comes from the facts, not from the session's call. The two are set separately, so a test
    // that wants them to agree has to change both.
    bool hasCall() const { return m_Facts.hasCall; }
    bool calling() const { return m_Facts.calling; }
    bool ringing() const { return m_Facts.ringing; }
    bool connected() const { return m_Facts.connected; }
    bool onHold() const { return m_Facts.onHold; }
    bool microphoneMuted() const { return m_Facts.microphoneMuted; }
    QString callStateText() const { return m_Facts.callStateText; }
    double callStartTime() const { return m_Facts.callStartTime; }
    // Replaces the whole state instead of merging: after a muted call, setFacts(Facts(false,
    // Facts::OnHold)) also unmutes, since microphoneMuted starts false. One signal makes the
    // bindings on all nine state properties read again.
    void setFacts(const Facts& facts)
    {
        m_Facts = facts;
        emit stateFactsChanged();
    }
    const Facts& facts() const { return m_Facts; }
    bool dialpadVisible() const { return m_DialpadVisible; }
    // An unchanged value emits nothing, so a scene that writes the value back on the signal does
    // not start a loop.
    void setDialpadVisible(bool visible)
    {
        if (visible == m_DialpadVisible)
            return;
        m_DialpadVisible = visible;
        emit dialpadVisibleChanged(visible);
    }
    int rightPaneWidth() const { return m_RightPaneWidth; }
    // Unlike setDialpadVisible, emits on every write, the same width included.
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
        // A type without an action gives null, and the lookup adds no entry for it. Ownership is
        // set at each lookup, so actions inserted late are covered too.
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
    Q_INVOKABLE bool sendDtmf(const QString& keys)
    {
        // Null when the session is gone or has no call; the keys are then dropped and the result
        // is false.
        Call* call = m_Session ? m_Session->fixtureCall() : nullptr;
        if (call)
            call->sendDtmf(keys);
        return call != nullptr;
    }
    // Only counts: the facts stay as they were, so the scene goes on ringing until the test calls
    // setFacts. This lets answerAndDecline click both buttons in a row.
    Q_INVOKABLE void answerCall() { ++answered; }
    Q_INVOKABLE void declineCall() { ++declined; }
    int closeRequests = 0;
    int answered = 0;
    int declined = 0;

signals:
    void titleChanged(QString title);
    void initialsChanged();
    void stateFactsChanged();
    void dialpadVisibleChanged(bool visible);
    void rightPaneWidthChanged(int width);
    void isActiveTabChanged(bool active);
    // No method here emits this. tst_commswindow counts it with a spy: one for a bar tab dropped
    // outside, none for the other drops.
    void detachTab();

private:
    QPointer<Session> m_Session;
    Facts m_Facts;
    QString m_Title;
    QString m_Initials;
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
        // Null is logged apart because tabDragEnds expects it when a drag ends without a move.
        calls << (uiData ? QStringLiteral("setDraggedUiData") : QStringLiteral("setDraggedUiData(null)"));
    }
    Q_INVOKABLE void setDragTargetUiData(QObject*, bool moveBefore)
    {
        // The target itself is not logged, only the side: true gives
        // "setDragTargetUiData(before)".
        calls << QStringLiteral("setDragTargetUiData(%1)").arg(moveBefore ? "before" : "after");
    }
    // Logs at once and moves no tab, so a test can compare calls right after the drop.
    Q_INVOKABLE void finalizeDragAsync() { calls << QStringLiteral("finalizeDragAsync"); }
    Q_INVOKABLE void setCurrentIndex(int index) { calls << QStringLiteral("setCurrentIndex(%1)").arg(index); }
};

} // namespace Fixture
