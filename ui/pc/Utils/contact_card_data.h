#pragma once

#include <Orq/Utils/ContactCardModes.h>

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Contacts {
class IContact;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

// What a session's contact card shows and in which mode: the session's contact, and whether the
// card is closed, viewing or adding it. The card's view binds to it.
class ContactCardData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mode READ getMode WRITE setModeValue NOTIFY modeChanged)
    Q_PROPERTY(QObject* contact READ getContactObject CONSTANT)
public:
    // contact: the session's single contact; null for a session without one.
    ContactCardData(
        Orq::Sessions::SessionManagerBase* sessionManager, Orq::Contacts::IContact* contact, QObject* parent);

    Orq::Utils::ContactCardModes::Mode getMode() const { return m_Mode; }
    void setMode(Orq::Utils::ContactCardModes::Mode mode);
    Orq::Contacts::IContact* getContact() const;

signals:
    void modeChanged();
    // The user closes the card.
    void close();
    // The card added its contact to the user's list.
    void contactAdded();

private:
    void setModeValue(int mode);
    QObject* getContactObject() const;

    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<Orq::Contacts::IContact> m_Contact;
    Orq::Utils::ContactCardModes::Mode m_Mode = Orq::Utils::ContactCardModes::None;
};

} // namespace Utils
