#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

namespace Orq {
namespace Contacts {
class IContact;
}
namespace Controllers {

// The user's part in executive/assistant calling: whom the user calls for, and how the calls an
// assistant takes for an executive show the caller.
class ExecutiveHandler : public QObject
{
    Q_OBJECT
public:
    // How an executive wants the caller named to the assistant.
    enum NameMode : int { NameExecutive = 0, NameOriginator = 1 };
    // Whose number the assistant sees.
    enum NumberMode : int { NumberOriginator = 0, NumberExecutive = 1 };

    explicit ExecutiveHandler(QObject* parent = nullptr);

    // The executive on whose behalf the user's next outgoing calls go; null when none.
    Contacts::IContact* getExecutiveCallContact() const { return m_ExecutiveCallContact; }
    // The modes the executive with that contact id chose; NameExecutive and NumberOriginator unless set.
    int getNameMode(int contactId) const { return m_NameModes.value(contactId, NameExecutive); }
    int getNumberMode(int contactId) const { return m_NumberModes.value(contactId, NumberOriginator); }

    // Drivers of the simulated service.
    void setExecutiveCallContact(Contacts::IContact* contact) { m_ExecutiveCallContact = contact; }
    void setModes(int contactId, int nameMode, int numberMode);

private:
    QPointer<Contacts::IContact> m_ExecutiveCallContact;
    QHash<int, int> m_NameModes;
    QHash<int, int> m_NumberModes;
};

} // namespace Controllers
} // namespace Orq
