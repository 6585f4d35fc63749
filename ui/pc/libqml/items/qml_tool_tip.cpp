/*
 * Shows a text in a separate view near the cursor after a delay and takes it away again.
 * showToolTip() stores the text and display time and starts the show timer; its timeout places the
 * view, shows it and starts the hide timer. hideToolTip() and the hide timeout share one path that
 * stops both timers.
 */
#include "libqml/items/qml_tool_tip.h"

#include "Utils/Base/app_logging.h"
#include "application.h"
#include "libqml/items/tool_tip_view.h"

#include <Orq/Settings.h>
#include <Orq/Utils/SettingsValue.h>

#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>

namespace QML {

namespace {

const int KDefaultShowDelay = 500;
const QPoint KHiddenPosition(-10000, -10000);

} // namespace

QmlToolTip::QmlToolTip(QQuickItem* parent)
    : QQuickItem(parent)
    , m_View(new ToolTipView)
    , m_ShowTimer(new QTimer(this))
    , m_HideTimer(new QTimer(this))
{
    m_ShowTimer->setSingleShot(true);
    m_HideTimer->setSingleShot(true);
    CHECKED_CONNECT(m_ShowTimer, &QTimer::timeout, this, &QmlToolTip::showTimerTimeout);
    CHECKED_CONNECT(m_HideTimer, &QTimer::timeout, this, &QmlToolTip::hideTimerTimeout);
    m_View->loadQML(QStringLiteral("qrc:/windows/ToolTip/ToolTipContent.qml"), true);

    Application* app = Application::instance();
    // Without a session there is no user setting to read, so m_Enabled stays null and tool tips
    // are shown.
    if (app && app->currentSession()) {
        m_Enabled = new Orq::Utils::SettingsValueBool(Orq::Settings::UserSettings,
            QStringLiteral("settings/accessibility/enableTooltips"), true, app->currentSession(), this);
    }
}

QmlToolTip::~QmlToolTip()
{
    // The view is created without a parent, so its deletion is scheduled here.
    m_View->deleteLater();
}

void QmlToolTip::showToolTip(QString text, int showAfterMsec, int msecDisplayTime)
{
    if (m_Enabled && !m_Enabled->getValue())
        return;
    m_View->setText(text);
    m_DisplayTime = msecDisplayTime;
    if (text.isEmpty()) {
        m_View->hide();
        return;
    }
    // A tip already on screen moves to its new text without the delay.
    m_ShowTimer->start(m_View->isVisible() ? 0 : showAfterMsec);
}

void QmlToolTip::showToolTip(QString text, int showAfterMsec)
{
    showToolTip(text, showAfterMsec, 0);
}

void QmlToolTip::showToolTip(QString text)
{
    showToolTip(text, KDefaultShowDelay, 0);
}

void QmlToolTip::hideToolTip()
{
    hideTimerTimeout();
}

void QmlToolTip::setLoginWindowToolTip(bool isLoginWindowToolTip)
{
    m_View->setLoginWindowToolTip(isLoginWindowToolTip);
}

QPoint QmlToolTip::position(const QPoint& cursor, const QRect& available, const QSize& size)
{
    const int x = cursor.x() > available.x() ? cursor.x() - available.x() : cursor.x();
    const int y = cursor.y() > available.y() ? cursor.y() - available.y() : cursor.y();
    // Prefers right of and below the cursor, and flips to the other side on overflow. With an area
    // 1920 wide from 0, a cursor at x 1900 and a tip 100 wide, 2002 exceeds 1920, so the tip
    // starts at 1798.
    const int dx = x + 2 + size.width() > available.width() ? -(size.width() + 2) : 2;
    const int dy = y + 21 + size.height() > available.height() ? -(size.height() + 21) : 21;
    return cursor + QPoint(dx, dy);
}

int QmlToolTip::displayTimeFor(const QString& text)
{
    // Up to 100 characters give 40 * 250 = 10000 ms; each further one adds 40 ms, so 150
    // characters give 12000 ms.
    return 40 * (250 + qMax(0, int(text.length()) - 100));
}

void QmlToolTip::showTimerTimeout()
{
    const QPoint cursor = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // Placed before it is shown, because hiding leaves the view at the off-screen position.
    m_View->setPosition(position(cursor, available, m_View->size()));
    m_View->show();
    m_View->raise();
    m_HideTimer->start(m_DisplayTime > 0 ? m_DisplayTime : displayTimeFor(m_View->text()));
}

void QmlToolTip::hideTimerTimeout()
{
    m_ShowTimer->stop();
    m_HideTimer->stop();
    m_View->hide();
    m_View->setPosition(KHiddenPosition);
}

} // namespace QML
