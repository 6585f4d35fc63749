#pragma once

#include "Utils/Settings/settings_item.h"

namespace Orq {
namespace Controllers {
class QYRLocation;
}
} // namespace Orq

namespace Utils {
namespace Settings {

// One anywhere location as the user edits it, or the entry row for a new one. The item keeps its
// own copy of the values; its page handler sends each edit to the server and refreshes the copy
// from the location. Its description is the location's own, in place of a text of the handler.
class MorvessantAnywhereLocationItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ getActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString phoneNumber READ getPhoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged)
    Q_PROPERTY(QString description READ getLocationDescription WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(bool dontDivertCalls READ getDontDivertCalls WRITE setDontDivertCalls NOTIFY dontDivertCallsChanged)
    Q_PROPERTY(
        bool answerConfirmation READ getAnswerConfirmation WRITE setAnswerConfirmation NOTIFY answerConfirmationChanged)
    Q_PROPERTY(bool callControl READ getCallControl WRITE setCallControl NOTIFY callControlChanged)
    Q_PROPERTY(bool allowExpansion READ getAllowExpansion NOTIFY allowExpansionChanged)

public:
    // The dynamic property that holds the item's location.
    static const char KLocationProperty[];

    MorvessantAnywhereLocationItem(PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent);

    bool getActive() const { return m_Active; }
    QString getPhoneNumber() const { return m_PhoneNumber; }
    QString getLocationDescription() const { return m_Description; }
    bool getDontDivertCalls() const { return m_DontDivertCalls; }
    bool getAnswerConfirmation() const { return m_AnswerConfirmation; }
    bool getCallControl() const { return m_CallControl; }
    bool getAllowExpansion() const { return m_AllowExpansion; }

    // The location the item shows (from its dynamic property); null for the entry row.
    Orq::Controllers::QYRLocation* location() const;
    void useDataFromLocation(Orq::Controllers::QYRLocation* location);

public slots:
    void setActive(bool active);
    // Announced also when an empty number is written, changed or not: clearing is an action.
    void setPhoneNumber(const QString& phoneNumber);
    void setDescription(const QString& description);
    void setDontDivertCalls(bool dontDivertCalls);
    void setAnswerConfirmation(bool answerConfirmation);
    void setCallControl(bool callControl);
    void setAllowExpansion(bool allowExpansion);

signals:
    void activeChanged(bool active);
    void phoneNumberChanged(QString phoneNumber);
    // Hides the base item's signal, which reports the handler's texts on a language change.
    void descriptionChanged(QString description);
    void dontDivertCallsChanged(bool dontDivertCalls);
    void answerConfirmationChanged(bool answerConfirmation);
    void callControlChanged(bool callControl);
    void allowExpansionChanged(bool allowExpansion);

private:
    bool m_Active = false;
    QString m_PhoneNumber;
    QString m_Description;
    bool m_DontDivertCalls = false;
    bool m_AnswerConfirmation = false;
    bool m_CallControl = false;
    bool m_AllowExpansion = true;
};

} // namespace Settings
} // namespace Utils
