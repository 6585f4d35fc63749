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
    // Where a frame goes to stay inside: from x 0 to availableWidth, and above availableBottom (the
    // first row below the area).
    static QPoint keptInside(const QRect& frame, int availableWidth, int availableBottom);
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
    // The lines need this height to show without scrolling: the window grows to it, and gives back
    // what it grew once they need less.
    Q_INVOKABLE void fitLines(int linesHeight);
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
    // Moves the window's frame back inside: within the desktop's width (when horizontally too), and
    // with its bottom edge, border included, above the bottom of the screen's available area.
    void keepInside(bool horizontally);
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
    // What fitLines added to the window's height.
    int m_GrownBy = 0;
};

} // namespace QML
