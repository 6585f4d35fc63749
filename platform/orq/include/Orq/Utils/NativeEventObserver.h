#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWindow>

namespace Orq {
namespace Utils {

// Watches the native events of the application's windows (session lock, display changes) for the
// library; the user interface only hands it on.
class NativeEventObserver : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit NativeEventObserver(QObject* parent = nullptr);
    ~NativeEventObserver() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;
    int observedEvents() const { return m_ObservedEvents; }

    // The desktop hides when the session is locked and shows again when it is resumed; this
    // system has no such notice of its own, so the simulated service reports it.
    void setDesktopVisible(bool visible);
    bool isDesktopVisible() const { return m_DesktopVisible; }

signals:
    void windowNCAreaClicked(WId id);
    void desktopVisibleChanged(bool visible);

private:
    int m_ObservedEvents = 0;
    bool m_DesktopVisible = true;
};

} // namespace Utils
} // namespace Orq
