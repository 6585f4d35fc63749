#pragma once

#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QTimer>

namespace QML {

// The floating preview of a share target that the pointer rests on in the share selector.
class ShareSelectorTooltip : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* previewTarget READ previewTarget NOTIFY previewTargetChanged)
    Q_PROPERTY(bool isAeroEnabled READ isAeroEnabled NOTIFY aeroEnabledChanged)
    Q_PROPERTY(bool isAeroSupported READ isAeroSupported CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY imageUrlChanged)
public:
    static const int KHideAfterMs = 5000;

    explicit ShareSelectorTooltip(bool stayOnTop, QWindow* parent = nullptr);

    QObject* previewTarget() const { return m_PreviewTarget.data(); }
    // Restarts the hide timer in every case.
    void setPreviewTarget(QObject* target);
    bool isAeroEnabled() const { return m_IsAeroEnabled; }
    void setAeroEnabled(bool enabled);
    bool isAeroSupported() const { return m_IsAeroSupported; }
    void setAeroSupported(bool supported) { m_IsAeroSupported = supported; }
    QString imageUrl() const { return imageUrlFor(m_PreviewTarget.data()); }
    // The "previews" image of a display, application or window; the pattern unfilled for anything else.
    static QString imageUrlFor(const QObject* target);
    bool hideTimerActive() const { return m_HideTimer.isActive(); }

    // The tooltip's offset from the pointer: right of it and level with it where there is room,
    // else left of it, and above it where it would leave the area at the bottom.
    static QPoint placementOffset(QPoint pointer, const QRect& available, const QSize& tooltip);

signals:
    void previewTargetChanged(QObject* windowInfo);
    void aeroEnabledChanged();
    void imageUrlChanged();

private:
    QPointer<QObject> m_PreviewTarget;
    bool m_IsAeroEnabled = false;
    bool m_IsAeroSupported = false;
    QTimer m_HideTimer;
};

} // namespace QML
