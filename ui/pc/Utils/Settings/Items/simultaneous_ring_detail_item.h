#pragma once

#include "Utils/Settings/settings_item.h"

#include <QPointer>

namespace Orq {
namespace Controllers {
class SimultaneousRingDetail;
}
} // namespace Orq

namespace Utils {
namespace Settings {

// One number of simultaneous ring, or without a detail the entry row for a new number. The detail's
// active flag is shown as "answer confirmation required".
class SimultaneousRingDetailItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(bool showAnswerConfirmation READ getShowAnswerConfirmation CONSTANT)
    Q_PROPERTY(
        bool answerConfirmation READ getAnswerConfirmation WRITE setAnswerConfirmation NOTIFY answerConfirmationChanged)
    Q_PROPERTY(QString phoneNumber READ getPhoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged)

public:
    SimultaneousRingDetailItem(Orq::Controllers::SimultaneousRingDetail* detail, bool showAnswerConfirmation,
        PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent);

    bool getShowAnswerConfirmation() const;
    bool getAnswerConfirmation() const;
    QString getPhoneNumber() const;

public slots:
    void setAnswerConfirmation(bool answerConfirmation);
    // The entry row announces every written number, an unchanged one too.
    void setPhoneNumber(const QString& phoneNumber);

signals:
    void answerConfirmationChanged(bool answerConfirmation);
    void phoneNumberChanged(QString phoneNumber);

private:
    QPointer<Orq::Controllers::SimultaneousRingDetail> m_SimultaneousRingDetail;
    const bool m_ShowAnswerConfirmation;
    QString m_PhoneNumber;
};

} // namespace Settings
} // namespace Utils
