#pragma once

#include "libqml/window/qml_window.h"

#include <QMetaObject>
#include <QPointer>

namespace Orq {
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
class CommunicationSessionUiHelper;
}

namespace QML {

// "Share Controls": the frameless panel that floats on top while the user shares a screen, to
// pause, resume, switch or stop the share, show its preview and mute the call's microphone.
class ShareControlPanel : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* session READ session NOTIFY sessionDeleted)
    Q_PROPERTY(QString sessionTitle READ sessionTitle NOTIFY callFactsChanged)
    // The session's call can have its microphone muted here: a softphone call.
    Q_PROPERTY(bool muteAvailable READ muteAvailable NOTIFY callFactsChanged)
    Q_PROPERTY(bool callConnected READ callConnected NOTIFY callFactsChanged)
    Q_PROPERTY(bool microphoneMuted READ microphoneMuted NOTIFY callFactsChanged)
public:
    static const char* const KQmlUrl;
    static const char* const KSizeKey;

    ShareControlPanel(Orq::Controllers::CommunicationSession* session, Utils::CommunicationSessionUiHelper* uiHelper,
        Orq::Sessions::SessionManagerBase* sessionManager, QWindow* parent = nullptr);
    ~ShareControlPanel() override;

    QObject* session() const;
    QString sessionTitle() const;
    bool muteAvailable() const;
    bool callConnected() const;
    bool microphoneMuted() const;

    // Puts the panel 20 px inside the area's top-right corner.
    void moveToTopRight(const QRect& area);
    // The remembered size, or an invalid one when none is stored.
    Q_INVOKABLE QSize getPreviousSize() const;
    // The size limited to the panel's range for the preview state, width and height apart.
    Q_INVOKABLE static QSize boundedSize(QSize requested, bool preview);
    Q_INVOKABLE void toggleMicrophone();

signals:
    void sessionDeleted();
    // Emitted by the QML.
    void showShareSelector();
    void callFactsChanged();

public slots:
    void moveBy(int dx, int dy);
    void resizeBy(int dx, int dy);
    void ensurePanelFitsScreen(QSize newSize);
    void osxWindowShadowTweak();

private:
    void followCall();

    QPointer<Orq::Controllers::CommunicationSession> m_Session;
    QPointer<Utils::CommunicationSessionUiHelper> m_UiHelper;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    QMetaObject::Connection m_CallStateConnection;
    QMetaObject::Connection m_CallMuteConnection;
};

} // namespace QML
