#pragma once

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Controllers {
class CommunicationSession;
}
} // namespace Orq

namespace Utils {

// The user interface's object of one communication session, the one the session's scenes bind to.
class CommunicationSessionUiData : public QObject
{
    Q_OBJECT
public:
    explicit CommunicationSessionUiData(Orq::Controllers::CommunicationSession* session, QObject* parent = nullptr);
    ~CommunicationSessionUiData() override;

    // Null once the platform library has deleted the session.
    Orq::Controllers::CommunicationSession* getSession() const;

signals:
    // Sent by the toaster scenes when the user answers or dismisses the toaster.
    void callNotificationAccepted();
    void callNotificationIgnored();
    void chatNotificationAccepted();
    void chatNotificationIgnored();

private:
    QPointer<Orq::Controllers::CommunicationSession> m_Session;
};

} // namespace Utils
