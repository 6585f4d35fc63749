/*
 * Captures pictures of displays, of this program and of its windows, and lists what can be
 * captured. The asynchronous methods go through later(), which runs the matching synchronous
 * getter on the GUI thread and settles the future with its result. Windows come from Qt's
 * top-level list, so only this process's own are found, and capturable() is the test shared by
 * listing and capturing. Targets are looked up anew at each capture, so one that was listed
 * earlier may give an empty result.
 */
#include <YRMClient/ScrapingObject.h>
#include <YRMClient/ScrapingObjectManager.h>
#include <YRMClient/WindowInformationObject.h>

#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>

#define YRM_LOG(level) ZQ::Core::Logging::ApacheLogger(__FILE__, __LINE__, Q_FUNC_INFO, (level), "YrmLogger")

namespace YRMClient {

namespace {

bool capturable(const QWindow* window)
{
    // A minimised window still counts as visible in Qt, hence the separate test of its state.
    return window->isVisible() && window->windowState() != Qt::WindowMinimized && window->screen()
        && window->width() > 0 && window->height() > 0 && window->type() != Qt::ToolTip;
}

QWindow* windowOf(qint64 windowId)
{
    if (windowId == 0)
        return nullptr;
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        // winId() creates the native window if there is none yet, so this search belongs on the
        // GUI thread. A match that cannot be captured gives null, just as an unknown id does.
        if (qint64(window->winId()) == windowId)
            return capturable(window) ? window : nullptr;
    }
    return nullptr;
}

Option<QImage> fromPixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return {};
    return Option<QImage>(pixmap.toImage());
}

// The window's own contents, without what lies on top of it.
QPixmap imageOfWindow(QWindow* window)
{
    return window->screen()->grabWindow(window->winId(), 0, 0, window->width(), window->height());
}

// This program's windows on the screen, drawn where they lie within the area (global coordinates).
QImage compose(QScreen* screen, const QRect& area)
{
    // The format has no alpha: whatever no window covers stays black.
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (!capturable(window) || window->screen() != screen || !window->geometry().intersects(area))
            continue;
        const QPixmap contents = imageOfWindow(window);
        // Moves global coordinates to the image's own: with the area starting at (100, 100), a
        // window at (150, 120) is drawn at (50, 20). The target rectangle has the window's logical
        // size, so a capture with more pixels on a high-density screen is scaled down to fit, and
        // parts outside the area are clipped.
        if (!contents.isNull())
            painter.drawPixmap(QRect(window->geometry().topLeft() - area.topLeft(), window->size()), contents);
    }
    return image;
}

QSharedPointer<Future<QImage>> later(std::function<Option<QImage>()> capture)
{
    // deleteLater leaves the deletion to the event loop, so the last reference may be dropped even
    // inside a slot of the future's own signal.
    QSharedPointer<Future<QImage>> future(new Future<QImage>, &QObject::deleteLater);
    const QWeakPointer<Future<QImage>> weak = future;
    // Captures read the windows' contents, which only the GUI thread may do.
    QObject* context = QCoreApplication::instance();
    if (!context) {
        future->setFailed();
        return future;
    }
    // Even on the GUI thread the capture waits for the event loop, which gives the caller time to
    // connect to the future. Only a weak reference is kept: a caller that drops the future cancels
    // the capture.
    QTimer::singleShot(0, context, [weak, capture] {
        // The strong reference keeps the future alive until its result has been delivered.
        const QSharedPointer<Future<QImage>> pending = weak.toStrongRef();
        if (!pending)
            return;
        const Option<QImage> image = capture();
        if (image.isSet())
            pending->setResult(image.value());
        else
            pending->setFailed();
    });
    return future;
}

} // namespace

QSharedPointer<Future<QImage>> ScrapingObjectManager::asyncGetWindowImage(qint64 windowId)
{
    return later([windowId] { return getWindowImage(windowId); });
}

QSharedPointer<Future<QImage>> ScrapingObjectManager::asyncGetApplicationImage(qint64 pid)
{
    return later([pid] { return getApplicationImage(pid); });
}

QSharedPointer<Future<QImage>> ScrapingObjectManager::asyncGetDisplayImage(qint64 displayId)
{
    return later([displayId] { return getDisplayImage(displayId); });
}

Option<QImage> ScrapingObjectManager::getWindowImage(qint64 windowId)
{
    QWindow* window = windowOf(windowId);
    if (!window)
        return {};
    return fromPixmap(imageOfWindow(window));
}

Option<QImage> ScrapingObjectManager::getApplicationImage(qint64 pid)
{
    if (pid != QCoreApplication::applicationPid())
        return {};
    // The application as the user sees it: its windows on the screen of its first one, where
    // they lie, and nothing of other programs between them.
    QScreen* screen = nullptr;
    QRect covered;
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows) {
        if (!capturable(window))
            continue;
        // The first capturable window decides the screen; windows on other screens are left out.
        if (!screen)
            screen = window->screen();
        // Grows to the bounding box: windows of 800x600 at (0, 0) and 300x200 at (900, 100) give
        // 1200x600.
        if (window->screen() == screen)
            covered |= window->geometry();
    }
    if (!screen || covered.isEmpty())
        return {};
    return Option<QImage>(compose(screen, covered));
}

Option<QImage> ScrapingObjectManager::getDisplayImage(qint64 displayId)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Compared as 64-bit values, so the narrowing to int below cannot turn a huge id into a valid
    // index.
    if (displayId < 0 || displayId >= screens.size()) {
        YRM_LOG(3) << "No display " << displayId;
        return {};
    }
    QScreen* screen = screens.at(int(displayId));
    // Window id 0 stands for the whole screen.
    const QPixmap whole = screen->grabWindow(0);
    if (!whole.isNull())
        return fromPixmap(whole);
    // A platform without a desktop picture (such as an off-screen one): what this program's
    // windows show on that display.
    return Option<QImage>(compose(screen, screen->geometry()));
}

QList<ScrapingObject*> ScrapingObjectManager::displays(QObject* parent)
{
    QList<ScrapingObject*> result;
    const QList<QScreen*> screens = QGuiApplication::screens();
    // The target counts from 0 and the name from 1: the first screen has target 0 and is named
    // "1".
    for (int i = 0; i < screens.size(); ++i)
        result << new ScrapingObject(ScrapingObject::Display, i, QString::number(i + 1), true, parent);
    return result;
}

QList<ScrapingObject*> ScrapingObjectManager::applications(QObject* parent)
{
    QList<ScrapingObject*> result;
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows) {
        // One capturable window is enough to list the program, and it is listed once; without one
        // the list stays empty, as getApplicationImage() would have nothing to draw.
        if (capturable(window)) {
            result << new ScrapingObject(ScrapingObject::Application, QCoreApplication::applicationPid(),
                QGuiApplication::applicationDisplayName(), false, parent);
            break;
        }
    }
    return result;
}

QList<WindowInformationObject*> ScrapingObjectManager::windows(QObject* parent)
{
    QList<WindowInformationObject*> result;
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        // Untitled windows are not offered, though getWindowImage() still accepts their ids.
        if (capturable(window) && !window->title().isEmpty())
            result << new WindowInformationObject(
                qint64(window->winId()), window->title(), QGuiApplication::applicationDisplayName(), parent);
    }
    return result;
}

} // namespace YRMClient
