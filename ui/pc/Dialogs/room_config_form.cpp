#include "Dialogs/room_config_form.h"

namespace Dialogs {
namespace RoomConfigForm {

namespace {

const QString KRoomFormMembersOnly = QStringLiteral("muc#roomconfig_membersonly");
const QString KRoomFormMaxHistory = QStringLiteral("muc#maxhistoryfetch");
const QString KRoomFormName = QStringLiteral("muc#roomconfig_roomname");
const QString KRoomFormPublic = QStringLiteral("muc#roomconfig_publicroom");
const QString KRoomFormPersistent = QStringLiteral("muc#roomconfig_persistentroom");
const QString KRoomFormPasswordProtected = QStringLiteral("muc#roomconfig_passwordprotectedroom");

} // namespace

Settings read(const QXmppDataForm& form)
{
    Settings settings;
    for (const QXmppDataForm::Field& field : form.fields()) {
        if (field.key() == KRoomFormMembersOnly)
            settings.membersOnly = field.value().toBool();
        else if (field.key() == KRoomFormMaxHistory)
            settings.historyEnabled = field.value().toInt() > 0;
        else if (field.key() == KRoomFormName)
            settings.name = field.value().toString();
    }
    return settings;
}

QXmppDataForm submit(QXmppDataForm form, const Choices& choices, bool* wasMembersOnly)
{
    bool was = false;
    for (QXmppDataForm::Field& field : form.fields()) {
        const QString key = field.key();
        // A field the dialog fills is sent with the type of its value: in a list field of the
        // server's choosing a number or a flag is written as no value at all.
        if (key == KRoomFormPublic || key == KRoomFormPersistent) {
            field.setType(QXmppDataForm::Field::BooleanField);
            field.setValue(true);
        } else if (key == KRoomFormPasswordProtected) {
            field.setType(QXmppDataForm::Field::BooleanField);
            field.setValue(false);
        } else if (key == KRoomFormMembersOnly) {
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
    if (wasMembersOnly)
        *wasMembersOnly = was;
    return form;
}

} // namespace RoomConfigForm
} // namespace Dialogs
