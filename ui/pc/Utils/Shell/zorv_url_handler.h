#pragma once

#include <Orq/Sessions/SubSession.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QXmppVCardIq.h>

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Dialogs {
class MessageWindow;
}

namespace Utils {

// A link of the program's URL scheme, held until the signed-in session can serve it. It joins the
// room only after the user agreed to.
class ZorvUrlHandler : public QObject
{
    Q_OBJECT
public:
    explicit ZorvUrlHandler(const QString& payload);
    ~ZorvUrlHandler() override;

    const QString& payload() const { return m_Payload; }
    const QString& call() const { return m_Call; }
    const QString& webcollab() const { return m_Webcollab; }
    const QString& contactJid() const { return m_ContactJid; }
    const QString& chat() const { return m_Chat; }
    bool isWaiting() const { return m_Timer.isActive(); }
    // Whether the payload was refused as malformed.
    bool isRefused() const { return m_Refused; }

    // Decodes the payload for the session; does nothing without one.
    void initialize(Orq::Sessions::SessionManagerBase* session);

    // The attribute text behind a payload: lenient Base64, read as UTF-8.
    static QString decodePayload(const QString& payload);
    // The value of name="value" in text; empty when absent or unterminated.
    static QString getAttribute(const QString& text, const QString& name);
    // Whether the decoded values are of the kinds the link carries (bounded addresses without
    // blanks, quotes or markup); an empty value is valid.
    static bool isValidCall(const QString& call);
    static bool isValidAddress(const QString& address);

signals:
    void createMyRoomSession(QString call, QString chat, QString webcollab);

public slots:
    void vCardReceived(QString jid, QXmppVCardIq vcard);
    // Asks the chat server for the room owner's vCard; false while there is no server to ask.
    bool requestVCard();
    void onStateChanged(const Orq::Sessions::SubSession* subsession, Orq::Sessions::SubSession::State state);
    void onMyRoomReady();
    void onTimeout();

private:
    void addSubsession(Orq::Sessions::SubSession* subsession, QVariant& flag);
    void checkReady();
    void stopWaiting();
    void askToJoin();
    QString ownerName() const;

    QString m_Payload;
    QString m_Call;
    QString m_Webcollab;
    QString m_ContactJid;
    QString m_Chat;
    QPointer<Orq::Contacts::Contacts> m_ContactsManager;
    QPointer<Orq::Sessions::XmppSession> m_XmppSession;
    QList<QPointer<QObject>> m_Watched;
    QTimer m_Timer;
    QVariant m_CallReady;
    QVariant m_ImReady;
    QVariant m_MyRoomReady;
    QPointer<Dialogs::MessageWindow> m_Question;
    bool m_Refused = false;
};

} // namespace Utils
