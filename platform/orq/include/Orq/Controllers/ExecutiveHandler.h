#pragma once

#include <Orq/Contacts/IContact.h>

#include <QHash>
#include <QObject>

namespace Orq {
namespace Controllers {

// The user's part in executive/assistant calling: on whose behalf the user's calls go out, and how
// the calls an assistant takes for an executive show the caller.
class ExecutiveHandler : public QObject
{
    Q_OBJECT
public:
    // How an executive wants the caller named to the assistant.
    enum NameMode : int { NameExecutive = 0, NameOriginator = 1 };
    // Whose number the assistant sees.
    enum NumberMode : int { NumberOriginator = 0, NumberExecutive = 1 };

    explicit ExecutiveHandler(QObject* parent = nullptr);

    // Null while the user calls as themselves (or the chosen executive's contact has gone).
    Contacts::IContact* getExecutiveCallContact() const { return m_CallContact.data(); }
    void setExecutiveCallContact(Contacts::IContact* contact);
    // The modes the executive with that contact id chose; NameExecutive and NumberOriginator unless set.
    int getNameMode(int contactId) const { return m_NameModes.value(contactId, NameExecutive); }
    int getNumberMode(int contactId) const { return m_NumberModes.value(contactId, NumberOriginator); }

    // Driver of the simulated service.
    void setModes(int contactId, int nameMode, int numberMode);

signals:
    void executiveCallContactChanged();

private:
    Contacts::ContactPtr m_CallContact;
    QHash<int, int> m_NameModes;
    QHash<int, int> m_NumberModes;
};

} // namespace Controllers
} // namespace Orq
