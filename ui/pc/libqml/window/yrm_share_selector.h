#pragma once

#include "libqml/window/qml_window.h"

#include <QPointer>

namespace Orq {
namespace Controllers {
class CommunicationSession;
}
} // namespace Orq

namespace QML {

class ShareSelectorTooltip;

// The "Share" window: what to share in a session, a display or an application, with previews.
class YrmShareSelector : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* session READ session NOTIFY sessionDeleted)
public:
    static const char* const KQmlUrl;

    YrmShareSelector(Orq::Controllers::CommunicationSession* session, bool stayOnTop, QWindow* parent = nullptr);
    ~YrmShareSelector() override;

    QObject* session() const;
    QSize minimumWindowSize() const override;
    bool handleClose() override;
    ShareSelectorTooltip* tooltip() const;

    Q_INVOKABLE void showTooltip(QObject* previewTarget);
    Q_INVOKABLE void hideTooltip();
    // Aero returns once no share of the user's runs.
    Q_INVOKABLE void reEnableAero();

signals:
    void sessionDeleted();
    // Emitted by the QML.
    void accepted();
    void cancelled();

protected:
    bool event(QEvent* event) override;

private:
    QPointer<Orq::Controllers::CommunicationSession> m_Session;
    QPointer<ShareSelectorTooltip> m_Tooltip;
    bool m_StayOnTop;
};

} // namespace QML
