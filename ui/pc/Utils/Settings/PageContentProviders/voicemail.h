#pragma once

#include "Utils/Settings/page_content_provider.h"

#include <QPointer>
#include <QString>

namespace Orq {
namespace Services {
class VoicemailSettingsHandler;
}
} // namespace Orq

namespace Utils {
namespace Settings {

class SettingsItem;

// The Voicemail page: the user's voicemail service as the server holds it (which calls go to
// voicemail, what happens to a message, e-mail notices and copies, the greeting). Nothing is stored
// here: every change goes to the server at once, and the page follows what the server reports.
class VoicemailPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    explicit VoicemailPageHandler(QObject* parent);
    ~VoicemailPageHandler() override;

    // Active: the values are fetched afresh.
    void activate(bool active) override;
    void populateSection(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool quiet) const override;
    QString getErrorText(const SettingsItem& item, bool quiet) const override;
    QString getText(const SettingsItem& item, bool quiet) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool quiet) const override;

private:
    using Handler = Orq::Services::VoicemailSettingsHandler;
    using BoolGetter = bool (Handler::*)() const;
    using BoolSignal = void (Handler::*)(bool);
    using TextSignal = void (Handler::*)(QString);
    using TextSetter = void (Handler::*)(const QString&);

    // An item that follows one of the server's flags and sends the user's choice.
    SettingsItem* addFlag(SettingsItem* parent, SettingsItemType::Value type, SettingsItemTextId::Value textId,
        BoolGetter get, BoolSignal changed, BoolSignal set);
    // The radio that stands for a flag being off.
    SettingsItem* addNegatedRadio(SettingsItem* parent, SettingsItemType::Value type, SettingsItemTextId::Value textId,
        BoolGetter get, BoolSignal changed, BoolSignal set);
    SettingsItem* addField(SettingsItem* parent, SettingsItemTextId::Value textId, TextSignal changed, TextSetter set);
    // A field of an e-mail address: what the user types goes to the server only when it is an address.
    SettingsItem* addEmailField(SettingsItem* parent, SettingsItemTextId::Value textId, TextSignal changed);
    // Keeps a typed text that is no address in its field and says so under it; true when it was one.
    bool checkEmailAddress(SettingsItemTextId::Value textId, const QString& text);
    SettingsItem* addChild(SettingsItem* parent, SettingsItemType::Value type, SettingsItemTextId::Value textId);

    QPointer<Handler> m_VoicemailSettingsHandler;
};

} // namespace Settings
} // namespace Utils
