#pragma once

#include "libqml/window/qml_window.h"

#include <QPointer>

class QAbstractItemModel;

namespace Orq {
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Providers {
class Factory;
}

namespace Models {
class TabbedCommunicationsModel;
}

namespace Utils {
class CommunicationSessionUiData;
class CommunicationSessionUiHelper;
} // namespace Utils

namespace QML {

// The window of one communication session that is not a tab of the main window: the session's
// single tab above its content. The communications window manager creates, lists and deletes it.
class CommunicationsWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* tabbedCommunicationsModel READ tabbedCommunicationsModel CONSTANT)

public:
    static const char* const KQmlUrl;
    // Application settings of the size, read again for the next detached tab.
    static const char* const KDetachedWidthKey;
    static const char* const KDetachedHeightKey;
    static const int KDefaultWidth = 603;
    static const int KDefaultHeight = 436;
    // Alert bits of alertUser: an incoming message, a call, a share that wants attention.
    enum AlertBits { AlertMessage = 1, AlertCall = 2, AlertShare = 4 };

    CommunicationsWindow(Orq::Sessions::SessionManagerBase* sessionManager, Utils::CommunicationSessionUiData* uiData,
        Providers::Factory* providersFactory, bool alwaysOnTop, Utils::CommunicationSessionUiHelper* sessionUiHelper,
        Models::TabbedCommunicationsModel* tabbedModel, QWindow* parent = nullptr);
    ~CommunicationsWindow() override;

    // Loads the scene and takes the next cascade place; false when the scene cannot be loaded.
    bool Activate();

    void alertUser(int type);
    void setPendingAlert(bool pending);
    bool hasPendingAlert() const { return m_PendingAlert; }
    int pendingAlertTypes() const { return m_PendingAlertTypes; }

    Utils::CommunicationSessionUiData* getUiData() const;
    QAbstractItemModel* tabbedCommunicationsModel() const;

    void setWindowTitle(const QString& title) override;
    QString windowTitle() const override;
    bool handleClose() override;
    QSize minimumWindowSize() const override;
    QString helpContext() const override;

signals:
    void windowVisible(bool visible, const QML::CommunicationsWindow* window);
    void aboutToBeDestroyed();
    void showCallDebugInfoWindow();

public slots:
    void setTitle(QString title);
    void onShareStateChanged(bool shareOngoing);
    void showAndActivate() override;

protected slots:
    void sessionStateChanged(
        Orq::Controllers::CommunicationSession* session, unsigned int oldState, unsigned int newState, bool incoming);
    void backgroundActivateWindow();
    void shareActiveInWindow();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Orq::Controllers::CommunicationSession* session() const;
    // The session's share, once there is one, tells the window when what it showed went away.
    void followShare();
    void sharedContentLost();

    QPointer<Utils::CommunicationSessionUiData> m_UiData;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<Providers::Factory> m_ProvidersFactory;
    bool m_PendingAlert = false;
    Utils::CommunicationSessionUiHelper* m_SessionUiHelper;
    QPointer<Models::TabbedCommunicationsModel> m_TabbedModel;
    QString m_PendingTitle;
    int m_PendingAlertTypes = 0;
};

} // namespace QML
