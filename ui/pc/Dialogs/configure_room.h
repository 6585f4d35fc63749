#pragma once

#include "Widgets/window.h"

#include <Orq/Sessions/SubSession.h>
#include <Orq/Utils/SharedPointer.h>

#include <QRegExp>
#include <QXmppDataForm.h>

#include <memory>

class QRegExpValidator;

namespace Orq {
namespace Contacts {
class Contacts;
}
} // namespace Orq

namespace Models {
namespace Chat {
class RoomMembersModel;
}
} // namespace Models

namespace Ui {
class ConfigureRoomDialog;
}

namespace Dialogs {

// Names a new chat room or edits one: works on the room's configuration form as the server sent
// it and hands it back filled in as a submit form.
class ConfigureRoom : public Widgets::Window
{
    Q_OBJECT
public:
    ConfigureRoom(const QString& roomJid, const QXmppDataForm& configuration, bool createMode, int maxHistory,
        Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, QWidget* parent);
    ~ConfigureRoom() override;

    // The room's members, as the server listed them.
    void addMembers(const QStringList& members);
    QString helpContext() const override;
    Models::Chat::RoomMembersModel* membersModel() const { return m_Members; }

signals:
    void roomConfigAccepted(QString jid, QXmppDataForm configuration, bool createMode);
    void roomConfigCanceled(QString jid);
    void removeParticipants(QString roomJid, QStringList jids);

public slots:
    void accepted();
    void enableCreateIfValidName();
    void removeClicked();
    void privateStatusChanged(bool isPrivate);
    void onXmppSessionStateChanged(const Orq::Sessions::SubSession* session, Orq::Sessions::SubSession::State state);
    void enableCreate();
    void disableCreate();
    // Return in a field: Create or Save, when that button may be pressed.
    void submitIfAllowed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslate();
    void readForm();

    std::unique_ptr<Ui::ConfigureRoomDialog> m_Ui;
    QString m_RoomJid;
    QXmppDataForm m_Configuration;
    bool m_CreateMode;
    bool m_XmppReady = true;
    bool m_Accepted = false;
    int m_MaxHistory;
    QRegExp m_LineBreakFilter;
    QRegExpValidator* m_NameValidator;
    Models::Chat::RoomMembersModel* m_Members;
};

} // namespace Dialogs
