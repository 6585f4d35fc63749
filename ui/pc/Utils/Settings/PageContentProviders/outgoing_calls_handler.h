#pragma once

#include "Utils/Settings/page_content_provider.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace Orq {
namespace Services {
class CallSettingsHandler;
class CallSettingsObject;
} // namespace Services
} // namespace Orq

namespace Utils {

class SessionStateWatcherEnabler;

namespace Settings {

class SettingsItem;

// The Outgoing Calls page: automatic callback and hiding the own number, both kept on the server,
// and highlight to call, the local hot key that calls a number selected on screen.
class OutgoingCallsHandler : public PageContentProvider
{
    Q_OBJECT
public:
    explicit OutgoingCallsHandler(QObject* parent);
    ~OutgoingCallsHandler() override;

    // Active: the server reports every service afresh.
    void activate(bool active) override;
    void populateSection(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool quiet) const override;
    QString getErrorText(const SettingsItem& item, bool quiet) const override;
    QString getText(const SettingsItem& item, bool quiet) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool quiet) const override;

    // The server service behind an item or its error text id; null for other ids.
    Orq::Services::CallSettingsObject* getCallSettingsObjectForTextId(SettingsItemTextId::Value textId) const;

private:
    void addServerService(SettingsSection* section, QObject* itemParent, Orq::Services::CallSettingsObject* object,
        SettingsItemTextId::Value textId, SettingsItemTextId::Value errorTextId);
    void addHighlightToCall(SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent);

    QPointer<SessionStateWatcherEnabler> m_NetworkEnabler;
    QPointer<Orq::Services::CallSettingsHandler> m_CallSettingsHandler;
    QString m_KeySequence;
    QStringList m_KeySequenceChoices;
    QPointer<SettingsItem> m_KeySequenceItem;
};

} // namespace Settings
} // namespace Utils
