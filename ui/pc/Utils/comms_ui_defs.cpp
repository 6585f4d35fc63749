/*
 * Makes the enums of CommsUIDefs known to Qt's meta-type system and to QML, where no object of it
 * can be created; repeated calls do nothing.
 */
#include "comms_ui_defs.h"

#include <QQmlEngine>

namespace Utils {

void CommsUIDefs::registerQmlType()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qRegisterMetaType<CommsUIState>("Utils::CommsUIDefs::CommsUIState");
    qRegisterMetaType<UiShowMode>("Utils::CommsUIDefs::UiShowMode");
    qmlRegisterUncreatableMetaObject(
        staticMetaObject, "Kelvandor", 2, 0, "CommsUIDefs", QStringLiteral("CommsUIDefs only holds enums"));
}

} // namespace Utils
