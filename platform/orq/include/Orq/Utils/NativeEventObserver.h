#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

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

private:
    int m_ObservedEvents = 0;
};

} // namespace Utils
} // namespace Orq
