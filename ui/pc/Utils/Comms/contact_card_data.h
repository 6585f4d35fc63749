#pragma once

// Complete for the properties QML reads.
#include <Orq/Contacts/IContact.h>
#include <Orq/Utils/ContactCardModes.h>
#include <Orq/Utils/SharedPointer.h>

#include <QAbstractItemModel>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Dialogs {
class MessageWindow;
}
namespace Models {
class ContactCardFieldsModel;
}
namespace Providers {
class Factory;
}
namespace Orq {
namespace Actions {
struct ActionData;
class ContactSource;
class Provider;
class Source;
} // namespace Actions
namespace Configuration {
class Config;
}
namespace Contacts {
class Contacts;
}
namespace Controllers {
namespace Search {
class SearchController;
}
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

class FieldProxyModel;

// What a session's contact card shows and does: the contact, the card's mode, its fields, its
// communication buttons, and adding, editing and removing the contact, with the comparison
// against the company directory that offers to fill the contact in from there.
class ContactCardData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mode READ getModeValue WRITE setModeValue NOTIFY modeChanged)
    Q_PROPERTY(bool addOrEditMode READ isAddOrEditMode NOTIFY modeChanged)
    Q_PROPERTY(bool xmppEnabled READ isXmppEnabled CONSTANT)
    Q_PROPERTY(bool syncingPossible READ isSyncingPossible NOTIFY syncingPossibleChanged)
    Q_PROPERTY(
        bool importFromDirectoryPossible READ isImportFromDirectoryPossible NOTIFY importFromDirectoryPossibleChanged)
    Q_PROPERTY(QAbstractItemModel* actionsProvider READ getActionsProvider CONSTANT)
    Q_PROPERTY(QAbstractItemModel* fieldsModel READ getFieldsModel CONSTANT)
    Q_PROPERTY(Orq::Contacts::IContact* contact READ getContact NOTIFY contactChanged)
    Q_PROPERTY(bool ownContactCard READ isOwnContactCard NOTIFY contactChanged)
    // The contact is no contact of the list yet (a caller, a typed number, a new person).
    Q_PROPERTY(bool temporaryContact READ isTemporaryContact NOTIFY contactChanged)
public:
    // sessionContact: the session's single contact; null for a session without one (a group).
    ContactCardData(Orq::Sessions::SessionManagerBase* sessionManager,
        Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contactsManager, Orq::Contacts::IContact* sessionContact,
        const Orq::Configuration::Config* config, Providers::Factory* factory,
        Orq::Controllers::Search::SearchController* searchController, QObject* parent);
    ~ContactCardData() override;

    bool event(QEvent* event) override;

    Orq::Utils::ContactCardModes::Mode getMode() const { return m_Mode; }
    // A read-only card turns every mode but None into ReadOnlyMode.
    void setMode(Orq::Utils::ContactCardModes::Mode mode);
    void setContact(Orq::Contacts::IContact* contact);
    void setContactAndMode(Orq::Contacts::IContact* contact, Orq::Utils::ContactCardModes::Mode mode);

    Orq::Contacts::IContact* getContact() const;
    bool isAddOrEditMode() const;
    bool isXmppEnabled() const;
    bool isSyncingPossible() const { return m_SyncingPossible; }
    bool isImportFromDirectoryPossible() const { return m_ImportFromDirectoryPossible; }
    QAbstractItemModel* getActionsProvider() const;
    QAbstractItemModel* getFieldsModel() const;
    bool isOwnContactCard() const;
    bool isTemporaryContact() const;
    // The list is read-only, or the card shows the user's own contact.
    bool isReadOnly() const;

    // The user must change the IM address of a contact to add: another contact of the list has it.
    // Tells the user so and returns to AddMode.
    Q_INVOKABLE bool checkIfContactExists();
    // A warning box with the title and the message.
    Q_INVOKABLE void showMessageBox(const QString& message, const QString& title);
    // The contact's property that a field type shows and edits.
    Q_INVOKABLE QString fieldProperty(int fieldType) const;
    // The card's action of that id (an Orq::Actions::Action), for its state; null when not offered.
    Q_INVOKABLE QObject* action(int id) const;
    // The display name as the removal question shows it: at most 30 characters, then "...".
    static QString shortenedName(const QString& name);

signals:
    void modeChanged();
    void syncingPossibleChanged();
    void importFromDirectoryPossibleChanged();
    // The card stored its contact in the user's list.
    void contactAdded();
    void contactChanged();
    // The card is done: the contact was added or removed, or went away.
    void close();
    // The card's QML writes every field into the contact (save) or reads them again (cancel);
    // both return to ViewMode.
    void saveDetails();
    void cancelEdit();

public slots:
    // Stores the contact after the QML has written the fields into it, asking the directory first
    // where it can.
    void addContact();
    void importFromDirectory();
    // Removes the contact from the list, after the user confirmed where the settings ask for it.
    void deleteContact();
    void onContactRemoved(int contactId);
    void contactActionTriggered(Orq::Actions::ActionData& data, Orq::Actions::Source& source);
    // The field of that type lost the focus in AddMode after the QML wrote it into the contact.
    void trySyncing(int fieldType);
    void onSyncDone();
    void matchFoundDialogAnswered(bool accept);
    void clearContactJid();

private:
    int getModeValue() const { return m_Mode; }
    void setModeValue(int mode);
    void setSyncingPossible(bool possible);
    void setImportFromDirectoryPossible(bool possible);
    void chooseContact(Orq::Contacts::IContact* sessionContact);
    void setActionSource(Orq::Contacts::IContact* contact);
    // Asks the directory about the shown contact (keys: the property keys to compare by, empty:
    // all); false when no request was made.
    bool requestSync(const QList<int>& keys, bool addingRequest);
    void storeContact();
    void applySyncProperties();
    void showMatchFoundDialog();
    QString directoryMode() const;
    // An information box of the card, one per kind: a repeated one raises the open box.
    Dialogs::MessageWindow* information(
        QPointer<Dialogs::MessageWindow>& box, const QString& title, const QString& text);
    bool alwaysOnTop() const;

    QPointer<Orq::Contacts::IContact> m_Contact;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_ContactsManager;
    const Orq::Configuration::Config* m_Config;
    Orq::Utils::ContactCardModes::Mode m_Mode = Orq::Utils::ContactCardModes::None;
    Orq::Actions::Provider* m_ActionsProvider = nullptr;
    Orq::Actions::ContactSource* m_ActionSource = nullptr;
    QPointer<Providers::Factory> m_ProvidersFactory;
    Models::ContactCardFieldsModel* m_FieldsModel;
    FieldProxyModel* m_FieldProxy;
    bool m_SyncingPossible = false;
    bool m_ImportFromDirectoryPossible = false;
    QPointer<Orq::Controllers::Search::SearchController> m_SearchController;
    // What the directory holds of the person, from its last single match.
    QMap<int, QVariant> m_SyncProperties;
    // An add waits for the directory; never cleared, since an add ends the card.
    bool m_Adding = false;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<Dialogs::MessageWindow> m_DuplicateBox;
    QPointer<Dialogs::MessageWindow> m_MultipleMatchesBox;
    QPointer<Dialogs::MessageWindow> m_MatchBox;
};

} // namespace Utils
