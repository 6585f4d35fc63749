#pragma once

#include <QObject>

class QTimer;

namespace Orq {
namespace Utils {

// The screen saver of a conference-room device: it comes on when nobody has touched the device
// for the idle time, and any input takes it away again.
class ScreensaverHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool screensaverActive READ screensaverActive NOTIFY screensaverActiveChanged)

public:
    static const int KDefaultIdleMs = 10 * 60 * 1000;

    explicit ScreensaverHandler(QObject* parent = nullptr);

    bool screensaverActive() const { return m_Active; }
    int idleTime() const;
    // Restarts the wait with the new idle time.
    void setIdleTime(int milliseconds);

public slots:
    // Someone used the device: the screen saver goes and the wait starts again.
    void onInputEvent();

signals:
    void screensaverActiveChanged();

private:
    void setActive(bool active);

    QTimer* m_IdleTimer;
    bool m_Active = false;
};

} // namespace Utils
} // namespace Orq
