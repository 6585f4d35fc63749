/*
 * Holds an editable copy of one location's values and announces changes to whoever listens. The
 * link to the location is a dynamic property rather than a member, so it has to be set on the item
 * before location() answers anything but null. useDataFromLocation fills the copy through the same
 * setters that an edit takes, so a refresh sends change signals too.
 */
#include "morvessant_anywhere_location_item.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Controllers/MorvessantAnywhereController.h>

#include <QVariant>

namespace Utils {
namespace Settings {

using Orq::Controllers::QYRLocation;

const char MorvessantAnywhereLocationItem::KLocationProperty[] = "morvessantAnywhereLocation";

MorvessantAnywhereLocationItem::MorvessantAnywhereLocationItem(
    PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : SettingsItem(SettingsItemType::MorvessantAnywhereLocation, provider, textId, parent)
{
}

QYRLocation* MorvessantAnywhereLocationItem::location() const
{
    // An unset property yields an invalid QVariant, which turns into a null pointer, as does an
    // object of another type.
    return qobject_cast<QYRLocation*>(property(KLocationProperty).value<QObject*>());
}

void MorvessantAnywhereLocationItem::useDataFromLocation(QYRLocation* location)
{
    APP_ASSERT(location);
    setActive(location->getActive());
    setPhoneNumber(location->getPhoneNumber());
    setDescription(location->getDescription());
    setDontDivertCalls(location->getUseDiversionInhibitor());
    setAnswerConfirmation(location->getAnswerConfirmationRequired());
    setCallControl(location->getMorvessantCallControl());
}

void MorvessantAnywhereLocationItem::setActive(bool active)
{
    if (m_Active == active)
        return;
    // The member changes before the signal, so a listener that reads the property back gets the
    // new value; the other setters keep the same order.
    m_Active = active;
    emit activeChanged(active);
}

void MorvessantAnywhereLocationItem::setPhoneNumber(const QString& phoneNumber)
{
    // Example: "555" written over "555" is dropped, while "" written over "" still goes out, also
    // when it comes from a refresh.
    if (m_PhoneNumber == phoneNumber && !phoneNumber.isEmpty())
        return;
    m_PhoneNumber = phoneNumber;
    emit phoneNumberChanged(phoneNumber);
}

void MorvessantAnywhereLocationItem::setDescription(const QString& description)
{
    if (m_Description == description)
        return;
    m_Description = description;
    emit descriptionChanged(description);
}

void MorvessantAnywhereLocationItem::setDontDivertCalls(bool dontDivertCalls)
{
    if (m_DontDivertCalls == dontDivertCalls)
        return;
    m_DontDivertCalls = dontDivertCalls;
    emit dontDivertCallsChanged(dontDivertCalls);
}

void MorvessantAnywhereLocationItem::setAnswerConfirmation(bool answerConfirmation)
{
    if (m_AnswerConfirmation == answerConfirmation)
        return;
    m_AnswerConfirmation = answerConfirmation;
    emit answerConfirmationChanged(answerConfirmation);
}

void MorvessantAnywhereLocationItem::setCallControl(bool callControl)
{
    if (m_CallControl == callControl)
        return;
    m_CallControl = callControl;
    emit callControlChanged(callControl);
}

void MorvessantAnywhereLocationItem::setAllowExpansion(bool allowExpansion)
{
    if (m_AllowExpansion == allowExpansion)
        return;
    m_AllowExpansion = allowExpansion;
    emit allowExpansionChanged(allowExpansion);
}

} // namespace Settings
} // namespace Utils
