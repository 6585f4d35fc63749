#pragma once

#include "Utils/Settings/page_content_provider.h"

#include <Orq/Vek/VekCallback.h>
#include <Orq/Vek/VekErrorInfo.h>

#include <QPointer>
#include <QString>

namespace Orq {
namespace Controllers {
class MorvessantAnywhereController;
class QYRLocation;
class SimultaneousRingController;
} // namespace Controllers
namespace Services {
class CallSettingsHandler;
class CallSettingsObject;
} // namespace Services
} // namespace Orq

namespace Utils {

class SessionStateWatcherEnabler;

namespace Settings {

class MorvessantAnywhereLocationItem;

// The Incoming Calls page: the user's incoming-call services held on the server (do not disturb,
// anonymous call rejection, call forwarding, simultaneous ring, remote office, call waiting, the
// anywhere locations) and the local web-pop address. Server values are read from and written to the
// platform's service objects at once; while a request runs its item is busy, and a refusal shows
// under the item.
class IncomingCallsHandler : public PageContentProvider
{
    Q_OBJECT
public:
    explicit IncomingCallsHandler(QObject* parent);
    ~IncomingCallsHandler() override;

    void activate(bool active) override;
    void populateSection(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool quiet) const override;
    QString getErrorText(const SettingsItem& item, bool quiet) const override;
    QString getText(const SettingsItem& item, bool quiet) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool quiet) const override;

private slots:
    void callSettingsServicesReady();
    void webpopURLChanged(const QString& text);

    void callForwardingSwitchChanged(bool on);
    void callForwardingActiveChanged();
    void callForwardingErrorResetClicked();
    void callForwardingSwitchChildItemsChanged();

    void addSimultaneousRingDetails();
    void addNewSimultaneousRingDetail(const QString& phoneNumber);
    void simultaneousRingSwitchChanged(bool on);
    void simultaneousRingOperationSucceeded();
    void simultaneousRingOperationFailed(Orq::Vek::VekCallback::Error error, Orq::Vek::VekErrorInfo info);

    void morvessantAnywhereSwitchChanged(bool on);
    void addMorvessantAnywhereLocations();
    void newMorvessantAnywhereLocationAdded(Orq::Controllers::QYRLocation* location);
    void morvessantAnywhereLocationRemoved(Orq::Controllers::QYRLocation* location);
    void morvessantAnywhereLocationDetailsChanged(Orq::Controllers::QYRLocation* location);
    void addNewMorvessantAnywhereLocation();
    void morvessantAnywhereLocationActiveChanged();
    void morvessantAnywhereLocationItemChanged();
    void morvessantAnywhereOperationSucceeded(Orq::Controllers::QYRLocation* location);
    void morvessantAnywhereOperationFailed(
        Orq::Controllers::QYRLocation* location, Orq::Vek::VekCallback::Error error, Orq::Vek::VekErrorInfo info);

private:
    Orq::Services::CallSettingsObject* getCallSettingsObjectForTextId(SettingsItemTextId::Value textId) const;
    // A switch bound to a simple on/off service; the caller adds it to the section.
    SettingsItem* createServiceSwitch(Orq::Services::CallSettingsObject* object, SettingsItemTextId::Value textId,
        SettingsItemTextId::Value errorTextId, QObject* itemParent);
    void addCallForwardingItems(SettingsSection* section, QObject* itemParent);
    SettingsItem* createServiceColumn(SettingsItemTextId::Value presence, QObject* itemParent);

    void addSimultaneuosRingItems();
    void addMorvessantAnywhereItems();
    void connectLocationItem(MorvessantAnywhereLocationItem* item);
    void setErrorTextIdForLocation(Orq::Controllers::QYRLocation* location, SettingsItemTextId::Value errorTextId);
    QList<MorvessantAnywhereLocationItem*> locationItemsOf(const Orq::Controllers::QYRLocation* location) const;

    // The text of a failed server operation: the server's text and code for kind 5, else the
    // program's own text of the kind.
    static QString composeErrorText(int kind, int code, const QString& text);

    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    QPointer<SessionStateWatcherEnabler> m_NetworkEnabler;
    QPointer<Orq::Services::CallSettingsHandler> m_CallSettingsHandler;
    QPointer<SettingsItem> m_CallForwardingSwitch;

    QPointer<Orq::Controllers::SimultaneousRingController> m_SimultaneousRingController;
    QPointer<SettingsItem> m_SimultaneousRingColumn;
    QPointer<SettingsItem> m_SimultaneousRingSwitch;
    QPointer<SettingsItem> m_SimultaneousRingNumbersColumn;
    int m_SimultaneousRingErrorType = 0;
    int m_SimultaneousRingErrorCode = 0;
    QString m_SimultaneousRingErrorText;
    bool m_SimultaneousRingAddPending = false;

    QPointer<Orq::Controllers::MorvessantAnywhereController> m_MorvessantAnywhereController;
    QPointer<SettingsItem> m_MorvessantAnywhereSwitch;
    QPointer<SettingsItem> m_MorvessantAnywhereColumn;
    QPointer<SettingsItem> m_MorvessantAnywhereLocationsColumn;
    QPointer<SettingsItem> m_WebpopSwitch;
    QPointer<SettingsItem> m_WebpopUrlField;
    int m_MorvessantAnywhereErrorType = 0;
    int m_MorvessantAnywhereErrorCode = 0;
    QString m_MorvessantAnywhereErrorText;
    QPointer<MorvessantAnywhereLocationItem> m_NewMorvessantAnywhereLocation;
    QPointer<Orq::Controllers::QYRLocation> m_PendingMorvessantAnywhereLocation;
    // The location whose number the pending one replaces: it goes only once the new number is taken.
    QPointer<Orq::Controllers::QYRLocation> m_ReplacedMorvessantAnywhereLocation;
    bool m_ClosingMorvessantAnywhere = false;
};

} // namespace Settings
} // namespace Utils
