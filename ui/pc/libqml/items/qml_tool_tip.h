#pragma once

#include <QPoint>
#include <QQuickItem>
#include <QSize>
#include <QString>

class QRect;
class QTimer;

namespace Orq {
namespace Utils {
class SettingsValueBool;
}
} // namespace Orq

namespace QML {

class ToolTipView;

// A delayed tooltip near the mouse pointer, in a window of its own, unless the user has switched
// tooltips off. Items made before any session (the login window) always show theirs.
class QmlToolTip : public QQuickItem
{
    Q_OBJECT

public:
    explicit QmlToolTip(QQuickItem* parent = nullptr);
    ~QmlToolTip() override;

    Q_INVOKABLE void showToolTip(QString text, int showAfterMsec, int msecDisplayTime);
    Q_INVOKABLE void showToolTip(QString text, int showAfterMsec);
    Q_INVOKABLE void showToolTip(QString text);
    Q_INVOKABLE void hideToolTip();
    Q_INVOKABLE void setLoginWindowToolTip(bool isLoginWindowToolTip);

    ToolTipView* view() const { return m_View; }
    // Where a view of the given size goes for the pointer at cursor on a screen whose available
    // geometry is available.
    static QPoint position(const QPoint& cursor, const QRect& available, const QSize& size);
    // How long a text stays shown when the caller gives no display time.
    static int displayTimeFor(const QString& text);

private slots:
    void showTimerTimeout();
    void hideTimerTimeout();

private:
    ToolTipView* m_View;
    int m_DisplayTime = 0;
    QTimer* m_ShowTimer;
    QTimer* m_HideTimer;
    Orq::Utils::SettingsValueBool* m_Enabled = nullptr;
};

} // namespace QML
