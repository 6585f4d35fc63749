#pragma once

#include "libqml/window/qml_window.h"

#include <QPointer>

class QAbstractItemModel;
class QItemSelectionModel;

namespace Orq {
namespace Actions {
struct ActionData;
class Provider;
class Source;
} // namespace Actions
namespace Contacts {
class IContact;
}
namespace Models {
class BlfContactsSort;
class SelectionHandler;
} // namespace Models
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Providers {
class Factory;
}

namespace Dialogs {
class TeamTelephonyCloseDialog;
}

namespace Utils {
class BlfCallAlertHandler;
class BlfContactsDragDropHandler;
class BlfSelectionHandler;
class CommunicationsWindowManager;
class MenuHandler;
} // namespace Utils

namespace QML {

// "Team Telephony": the team lines the user monitors with their states. A ringing line rings and
// shows its caller, and the user can pick the call up; the window follows the user's team
// telephony settings for showing, staying on top and coming to the front.
class BlfWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* menuHandler READ menuHandlerObject CONSTANT)
    Q_PROPERTY(bool allowPickup READ allowPickup CONSTANT)
    Q_PROPERTY(bool bringToFrontWhenLineRings READ bringToFrontWhenLineRings CONSTANT)
    Q_PROPERTY(QString ringingAccessibleText READ ringingAccessibleText NOTIFY ringingStateChanged)
public:
    static const char* const KQmlUrl;
    static const int KMinimumWidth = 250;
    // What a ringing line's row adds for its caller.
    static const int KCallerLineHeight = 16;

    BlfWindow(QAbstractItemModel* blfContactsModel, Orq::Sessions::SessionManagerBase* session,
        Utils::MenuHandler* menuHandler, Providers::Factory* providersFactory,
        Utils::CommunicationsWindowManager* commsWindowManager, bool alwaysOnTop, bool transferEnabled,
        QWindow* parent);
    ~BlfWindow() override;

    // Beside the rectangle (the main window's frame): right of it, or left where the screen ends;
    // a shown window stays where it is.
    void positionNextTo(const QRect& rect);
    // Lets the ring alert re-read the settings and shows or hides the window as they say.
    void preferencesChanged();
    void setPrimarySortField(int field);

    QObject* menuHandlerObject() const;
    bool allowPickup() const { return m_AllowPickup; }
    bool bringToFrontWhenLineRings() const;
    QString ringingAccessibleText() const;
    Utils::BlfCallAlertHandler* alertHandler() const { return m_AlertHandler; }
    QAbstractItemModel* sortedModel() const;

    Q_INVOKABLE void resizeWindow();
    Q_INVOKABLE void moveSelection(bool up);
    Q_INVOKABLE void pickupBlfCall(QObject* contact, bool sipCall = true);
    Q_INVOKABLE QString getBlfAlertedContactTooltip(int blfContactId) const;

signals:
    void ringingStateChanged();

public slots:
    void onActionTriggered(Orq::Actions::ActionData& data, Orq::Actions::Source& source);
    void hideWindow();
    void onAlertWindow(bool alert);
    void repositionOnDesktopResized();
    void onRowsInserted();
    void showWindowSettingChanged(bool on);
    // The service wants the directory's name of a line's person; the answer comes to onSyncDone.
    void syncContact(Orq::Contacts::IContact* contact);
    void onSyncDone();

protected:
    bool event(QEvent* event) override;
    bool handleClose() override;
    QSize minimumWindowSize() const override;

private:
    QPoint keptInside(const QPoint& topLeft) const;
    Orq::Sessions::SessionManagerBase* session() const;

    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    QPointer<Utils::MenuHandler> m_MenuHandler;
    Orq::Actions::Provider* m_Provider = nullptr;
    Orq::Models::SelectionHandler* m_SelectionHandler = nullptr;
    Utils::BlfSelectionHandler* m_ListSelectionHandler = nullptr;
    Utils::BlfContactsDragDropHandler* m_DragDropHandler = nullptr;
    Utils::BlfCallAlertHandler* m_AlertHandler = nullptr;
    Orq::Models::BlfContactsSort* m_SortModel = nullptr;
    QItemSelectionModel* m_SelectionModel = nullptr;
    bool m_AllowPickup = false;
    QPointer<Dialogs::TeamTelephonyCloseDialog> m_CloseDialog;
};

} // namespace QML
