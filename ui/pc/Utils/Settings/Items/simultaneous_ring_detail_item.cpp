/*
 * Works in two modes, set by whether a detail is given. With one, reads and writes go to the
 * detail and its change signals are passed on; without one, the number is kept in m_PhoneNumber
 * and answer confirmation reads as false. The QPointer turns null when the detail is deleted, and
 * from then on the item behaves like the entry row.
 */
#include "simultaneous_ring_detail_item.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Controllers/SimultaneousRingController.h>

namespace Utils {
namespace Settings {

using Orq::Controllers::SimultaneousRingDetail;

SimultaneousRingDetailItem::SimultaneousRingDetailItem(SimultaneousRingDetail* detail, bool showAnswerConfirmation,
    PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : SettingsItem(SettingsItemType::SimultaneousRingDetail, provider, textId, parent)
    , m_SimultaneousRingDetail(detail)
    , m_ShowAnswerConfirmation(showAnswerConfirmation)
{
    if (!detail)
        return;
    CHECKED_CONNECT(
        detail, &SimultaneousRingDetail::activeChanged, this, &SimultaneousRingDetailItem::answerConfirmationChanged);
    CHECKED_CONNECT(
        detail, &SimultaneousRingDetail::phoneNumberChanged, this, &SimultaneousRingDetailItem::phoneNumberChanged);
}

bool SimultaneousRingDetailItem::getShowAnswerConfirmation() const
{
    // The entry row has no detail whose flag could be set, so it answers false whatever the caller
    // asked for.
    return m_ShowAnswerConfirmation && m_SimultaneousRingDetail;
}

bool SimultaneousRingDetailItem::getAnswerConfirmation() const
{
    return m_SimultaneousRingDetail && m_SimultaneousRingDetail->getActive();
}

QString SimultaneousRingDetailItem::getPhoneNumber() const
{
    return m_SimultaneousRingDetail ? m_SimultaneousRingDetail->getPhoneNumber() : m_PhoneNumber;
}

void SimultaneousRingDetailItem::setAnswerConfirmation(bool answerConfirmation)
{
    if (m_SimultaneousRingDetail)
        m_SimultaneousRingDetail->setActive(answerConfirmation);
}

void SimultaneousRingDetailItem::setPhoneNumber(const QString& phoneNumber)
{
    // With a detail, the signal comes from the detail by way of the constructor's connection, so
    // none is sent here.
    if (m_SimultaneousRingDetail) {
        m_SimultaneousRingDetail->setPhoneNumber(phoneNumber);
        return;
    }
    m_PhoneNumber = phoneNumber;
    emit phoneNumberChanged(phoneNumber);
}

} // namespace Settings
} // namespace Utils
