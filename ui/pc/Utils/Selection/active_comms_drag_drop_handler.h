#pragma once

// Decides and performs what contacts and communications dropped on an active communication do:
// add people to it, join it with another call into a conference or a chat room, or hand a call
// on to it, asking the user where there is a choice. Dragged items travel as contact ids joined
// by ","; a communication by the id of its contact.

#include <Orq/Utils/SharedPointer.h>

#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Contacts {
class Contacts;
}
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

class ActiveCommsDragDropHandler : public QObject
{
    Q_OBJECT
public:
    ActiveCommsDragDropHandler(Orq::Sessions::SessionManagerBase* session, bool transferEnabled,
        CommunicationSessionUiHelper* uiHelper, QObject* parent);

    // The ids of the selected communications' contacts followed by those of the selected contacts.
    Q_INVOKABLE QString mergeSelections(const QString& actives, const QString& contacts) const;
    // containsContacts: contacts take part in the drag (not only communications).
    Q_INVOKABLE bool checkDropAllowed(
        Orq::Controllers::CommunicationSession* session, const QString& ids, bool containsContacts) const;
    Q_INVOKABLE void handleDropOnActiveComm(
        Orq::Controllers::CommunicationSession* session, const QString& ids, bool containsContacts);

    // The question asked about a single drop; null when none is open.
    Dialogs::MessageWindow* question() const { return m_Question; }

public slots:
    // payload: the target's contact id, a comma and the dragged id.
    void transferButtonClicked(const QString& payload);
    void conferenceButtonClicked(const QString& payload);

private:
    Orq::Controllers::CommunicationSession* sessionForId(const QString& id) const;
    bool contactsCanJoin(Orq::Controllers::CommunicationSession* session, const QStringList& ids) const;
    bool canMerge(
        Orq::Controllers::CommunicationSession* target, Orq::Controllers::CommunicationSession* dragged) const;
    void handleSingleDrop(Orq::Controllers::CommunicationSession* target, const QString& id, bool refuseTransfer);
    void createTransferOrConferenceDialog(Orq::Controllers::CommunicationSession* target,
        Orq::Controllers::CommunicationSession* dragged, const QString& draggedTitle, const QString& targetTitle,
        const QString& payload, bool conference, bool transfer);

    QPointer<Orq::Controllers::CommsSessionController> m_CommsSessionController;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    CommunicationSessionUiHelper* m_UiHelper;
    bool m_TransferEnabled;
    QPointer<Dialogs::MessageWindow> m_Question;
};

} // namespace Utils
