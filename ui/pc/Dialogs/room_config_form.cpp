/*
 * Translates between a chat room's XMPP configuration form and the plain values the room dialog
 * works with. read picks the known fields out of a form, and submit writes the user's choices into
 * a copy of it and marks that as the answer. Both find fields by key and keep no state between
 * calls.
 */
#include "Dialogs/room_config_form.h"

namespace Dialogs {
namespace RoomConfigForm {

namespace {

// Keys are compared whole and with case, so they must match the form's spelling exactly.
const QString KRoomFormMembersOnly = QStringLiteral("muc#roomconfig_membersonly");
const QString KRoomFormMaxHistory = QStringLiteral("muc#maxhistoryfetch");
const QString KRoomFormName = QStringLiteral("muc#roomconfig_roomname");
const QString KRoomFormPublic = QStringLiteral("muc#roomconfig_publicroom");
const QString KRoomFormPersistent = QStringLiteral("muc#roomconfig_persistentroom");
const QString KRoomFormPasswordProtected = QStringLiteral("muc#roomconfig_passwordprotectedroom");
const QString KRoomFormSecret = QStringLiteral("muc#roomconfig_roomsecret");

bool hasField(const QXmppDataForm& form, const QString& key)
{
    for (const QXmppDataForm::Field& field : form.fields()) {
        if (field.key() == key)
            return true;
    }
    return false;
}

} // namespace

Settings read(const QXmppDataForm& form)
{
    Settings settings;
    // Flag and secret are gathered first and combined after the loop, since the form may list them
    // in either order.
    bool passwordProtected = false;
    QString secret;
    for (const QXmppDataForm::Field& field : form.fields()) {
        // The history limit becomes a yes or no: 50 gives true, 0 gives false, and text that is
        // not a number converts to 0 and so gives false as well.
        if (field.key() == KRoomFormMembersOnly)
            settings.membersOnly = field.value().toBool();
        else if (field.key() == KRoomFormMaxHistory)
            settings.historyEnabled = field.value().toInt() > 0;
        else if (field.key() == KRoomFormName)
            settings.name = field.value().toString();
        else if (field.key() == KRoomFormPasswordProtected)
            passwordProtected = field.value().toBool();
        else if (field.key() == KRoomFormSecret)
            secret = field.value().toString();
    }
    // A secret left in a form whose protection is off is not reported as a password.
    if (passwordProtected && !secret.isEmpty())
        settings.password = secret;
    return settings;
}

// The form is taken by value, so the caller's own stays as it was. Fields are only changed, not
// added: a choice without a matching field is dropped.
QXmppDataForm submit(QXmppDataForm form, const Choices& choices, bool* wasMembersOnly)
{
    bool was = false;
    // A protected room without a secret would let nobody in.
    const bool passwordProtected = !choices.password.isEmpty() && hasField(form, KRoomFormSecret);
    for (QXmppDataForm::Field& field : form.fields()) {
        const QString key = field.key();
        // A field the dialog fills is sent with the type of its value: in a list field of the
        // server's choosing a number or a flag is written as no value at all.
        if (key == KRoomFormPublic || key == KRoomFormPersistent) {
            field.setType(QXmppDataForm::Field::BooleanField);
            field.setValue(true);
        } else if (key == KRoomFormPasswordProtected) {
            field.setType(QXmppDataForm::Field::BooleanField);
            field.setValue(passwordProtected);
        } else if (key == KRoomFormSecret && passwordProtected) {
            // Without protection the server ignores the secret: it passes as it came.
            field.setType(QXmppDataForm::Field::TextPrivateField);
            field.setValue(choices.password);
        } else if (key == KRoomFormMembersOnly) {
            // Must be read before the user's choice overwrites it below.
            was = field.value().toBool();
            field.setType(QXmppDataForm::Field::BooleanField);
            field.setValue(choices.membersOnly);
        } else if (key == KRoomFormMaxHistory) {
            field.setType(QXmppDataForm::Field::TextSingleField);
            field.setValue(choices.maxHistory);
        } else if (key == KRoomFormName) {
            field.setType(QXmppDataForm::Field::TextSingleField);
            field.setValue(choices.name);
        }
    }
    form.setType(QXmppDataForm::Submit);
    // The result is optional, and false when the form has no such field.
    if (wasMembersOnly)
        *wasMembersOnly = was;
    return form;
}

} // namespace RoomConfigForm
} // namespace Dialogs
