#pragma once

// Decides and performs what a call dropped on a monitored team line does: after the user agrees,
// the call goes on to that line. Dragged items travel as contact ids; a call by its contact's id.

#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Dialogs {
class MessageWindow;
}

namespace Utils {

class CommunicationSessionUiHelper;

class BlfContactsDragDropHandler : public QObject
{
    Q_OBJECT
public:
    BlfContactsDragDropHandler(Orq::Sessions::SessionManagerBase* session, bool transferEnabled,
        CommunicationSessionUiHelper* uiHelper, QObject* parent);

    // One running or held call dropped on a line that can take transfers.
    Q_INVOKABLE bool checkDropAllowed(QObject* targetContact, const QString& id) const;
    // Asks whether the call is to go to the line.
    Q_INVOKABLE void handleDrop(QObject* targetContact, const QString& id);

    // The open question; null when none is.
    Dialogs::MessageWindow* question() const;

public slots:
    // payload: the line's contact id, a comma and the dragged call's id.
    void transferButtonClicked(const QString& payload);

private:
    Orq::Controllers::CommunicationSession* transferableCall(const QString& id) const;
    // The question whether the call is to go to the line; none without both names to put in it.
    void askUserToTransfer(
        const Orq::Contacts::IContact* line, Orq::Controllers::CommunicationSession* session, const QString& id);

    QPointer<Orq::Controllers::CommsSessionController> m_CommsSessionController;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    CommunicationSessionUiHelper* m_UiHelper;
    bool m_TransferEnabled;
    QPointer<Dialogs::MessageWindow> m_Question;
};

} // namespace Utils
