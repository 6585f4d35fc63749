#pragma once

#include <QString>
#include <QXmppDataForm.h>

#include <optional>

namespace Dialogs {
namespace RoomConfigForm {

// What the room dialog shows of a configuration form; a setting the form lacks stays unset. A
// field that appears twice counts as its last appearance.
struct Settings
{
    std::optional<QString> name;
    std::optional<bool> membersOnly;
    std::optional<bool> historyEnabled;
    // The room's password while the form says the room is protected by one.
    std::optional<QString> password;
};

// What the user chose in the dialog.
struct Choices
{
    QString name;
    bool membersOnly = false;
    // 0: no history for newcomers.
    int maxHistory = 0;
    // Empty: anyone may enter without a password.
    QString password;
};

Settings read(const QXmppDataForm& form);

// The form filled in with the user's choices, as the submit form for the server: the room is public
// to the directory and persistent, protected only by a password the user gave and the form has a place
// for; fields the dialog does not know pass unchanged.
// wasMembersOnly: whether the form said the room was private.
QXmppDataForm submit(QXmppDataForm form, const Choices& choices, bool* wasMembersOnly = nullptr);

} // namespace RoomConfigForm
} // namespace Dialogs
