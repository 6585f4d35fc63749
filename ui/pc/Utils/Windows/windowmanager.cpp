/*
 * Passes session events on to registered widget windows through signals, and computes where
 * windows go on the screens. The placing functions are static and ask Qt for the current windows
 * and screens at each call, so they need no manager object. Centring, cascading and placing beside
 * an owner pick a first position on the main window's screen and leave the final correction to
 * keepWholeOnMainScreen. Frame and client positions differ by the decoration, so a change here
 * must keep track of which of the two a rectangle holds.
 */
#include "Utils/Windows/windowmanager.h"

#include "Utils/Base/app_logging.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Utils {

namespace {

// The application's main window, which exists only while a user is signed in.
QWindow* mainQuickWindow()
{
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (window->inherits("QML::MainWindow"))
            return window;
    }
    return nullptr;
}

// Both ends are included. The argument is 64 bits wide so that callers can pass a sum of position
// and size that an int might not hold.
bool withinStoredRange(qint64 coordinate)
{
    return coordinate >= -WindowManager::KMaxStoredCoordinate && coordinate <= WindowManager::KMaxStoredCoordinate;
}

// Windows the window system draws no frame round.
bool undecorated(const QWindow* window)
{
    const Qt::WindowType type = window->type();
    return window->flags().testFlag(Qt::FramelessWindowHint) || type == Qt::Popup || type == Qt::ToolTip
        || type == Qt::SplashScreen || type == Qt::Desktop;
}

// The frame the window system will draw round a decorated window: its own once known, else that
// of another decorated window of the program, else a title bar.
QMargins expectedFrameMargins(const QWindow* window)
{
    // Null margins, all four zero, are taken to mean that the window system has not reported a
    // frame yet, so the callers sort out undecorated windows first.
    const QMargins own = window->frameMargins();
    if (!own.isNull())
        return own;
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (const QWindow* other : windows) {
        if (other != window && other->isVisible() && !undecorated(other) && other->frameMargins().top() > 0)
            return other->frameMargins();
    }
    // Only the top is estimated here; the side and bottom borders count as zero until a real frame
    // is known.
    return QMargins(0, WindowManager::titleBarHeight(), 0, 0);
}

QString windowKind(const QWindow* window)
{
    return QString::fromLatin1(window->metaObject()->className()).remove(QStringLiteral("QML::"));
}

} // namespace

WindowManager* WindowManager::s_Instance = nullptr;

WindowManager::WindowManager()
    : QObject(nullptr)
{
    // The first manager keeps the place; one made while it lives does not take over, and its
    // destruction leaves the pointer alone.
    if (!s_Instance)
        s_Instance = this;
}

WindowManager::~WindowManager()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

WindowManager* WindowManager::instance()
{
    return s_Instance;
}

void WindowManager::registerWindow(QWidget* window)
{
    APP_ASSERT(window);
    if (!window->isWindow())
        return;
    // The manager's signals drive the window directly, so no list of windows is kept, and Qt drops
    // the connections when the window is destroyed. A second registration would connect everything
    // twice.
    CHECKED_CONNECT(this, &WindowManager::hideWindows, window, &QWidget::hide);
    CHECKED_CONNECT(this, &WindowManager::deleteWindows, window, &QObject::deleteLater);
    CHECKED_CONNECT(this, &WindowManager::closeWindows, window, &QWidget::close);
}

void WindowManager::unregisterWindow(QWidget* window)
{
    APP_ASSERT(window);
    // Cuts every connection from this manager to the window, so neither sign-out nor session end
    // reaches it afterwards.
    disconnect(this, nullptr, window, nullptr);
}

void WindowManager::cbSessionClosed()
{
    // Hiding comes first because deleteLater acts only once control is back in the event loop; the
    // windows vanish at once and are destroyed later.
    emit hideWindows();
    emit deleteWindows();
}

void WindowManager::cbSigningOut()
{
    // QWidget::close sends a close event, which a window may refuse. Such a window stays until
    // cbSessionClosed deletes it.
    emit closeWindows();
}

QRect WindowManager::availableGeometry(QScreen** screen)
{
    QScreen* chosen = nullptr;
    if (QWindow* main = mainQuickWindow())
        chosen = main->screen();
    if (!chosen)
        chosen = QGuiApplication::primaryScreen();
    if (screen)
        *screen = chosen;
    return chosen ? chosen->availableGeometry() : QRect();
}

// The incoming value of size is not read. For an area of 1920 x 1040 at the origin, a 400 x 300
// frame and no saved rectangle, size becomes 640 x 346, the centre is (959, 519) and the result is
// (639, 346).
QPoint WindowManager::centeredPosition(QSize& size, QRect area, QSize frameSize, QRect saved)
{
    int width = frameSize.width();
    int height = frameSize.height();
    if (!saved.isNull()) {
        width = std::max(width, saved.width());
        height = std::max(height, saved.height());
    }
    // Small windows open where a third of the area would, not crammed into the very centre.
    size = QSize(std::max(area.width() / 3, width), std::max(area.height() / 3, height));
    const QPoint centre = area.center();
    return QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
}

int WindowManager::titleBarHeight()
{
    // Only a shown, decorated window knows the window system's title bar; until one is shown the
    // style's title bar height stands in.
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (window->isVisible() && !window->flags().testFlag(Qt::FramelessWindowHint)
            && window->frameMargins().top() > 0)
            return window->frameMargins().top();
    }
    // Styles exist only with a QApplication; under a plain QGuiApplication the height is 0.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return 0;
}

void WindowManager::centerWidget(QWidget* widget)
{
    if (!widget)
        return;
    QSize size;
    // The position is meant for at least a third of the area, so a smaller widget sits left of and
    // above the true centre. The size that was centred is not applied.
    widget->move(centeredPosition(size, availableGeometry(), widget->frameSize(), QRect()));
    keepWholeOnMainScreen(widget);
}

void WindowManager::centerWindow(QWindow* window)
{
    if (!window)
        return;
    QSize size;
    window->setPosition(centeredPosition(size, availableGeometry(), window->frameGeometry().size(), QRect()));
    keepWholeOnMainScreen(window);
}

QPoint WindowManager::wholeInside(QRect frame, QRect area)
{
    if (area.isNull())
        return frame.topLeft();
    // QRect::right() is left + width - 1, hence the + 1. In an area of 1920 x 1040 at the origin,
    // a 400 x 300 frame at (1700, 900) goes to (1520, 740).
    int x = std::min(frame.left(), area.right() + 1 - frame.width());
    int y = std::min(frame.top(), area.bottom() + 1 - frame.height());
    // The left and top limits must come last: a frame 2200 wide gets -280 from the step above and
    // 0 here, so its top-left corner wins over its far edges.
    x = std::max(x, area.left());
    y = std::max(y, area.top());
    return QPoint(x, y);
}

QMargins WindowManager::frameMarginsOf(const QWindow* window)
{
    if (!window || undecorated(window))
        return QMargins();
    const QMargins own = window->frameMargins();
    // A hidden window has no frame to reckon with yet: it is placed again when it shows.
    if (!own.isNull() || !window->isVisible())
        return own;
    return expectedFrameMargins(window);
}

void WindowManager::keepWholeInside(QWindow* window, QRect area)
{
    if (!window || area.isNull())
        return;
    const QMargins margins = frameMarginsOf(window);
    const QSize room(area.width() - margins.left() - margins.right(), area.height() - margins.top() - margins.bottom());
    // The minimum size is applied last and wins over the room. A window whose minimum exceeds the
    // area therefore still overhangs, to the right or at the bottom.
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    // The client position is what the program sets: the frame's may not be known yet.
    const QPoint corner(margins.left(), margins.top());
    // The frame is built from the size just computed, not from what the window reports, since a
    // resize may take effect later. Adding the corner back turns the frame's place into a client
    // position.
    const QRect frame(window->position() - corner, size.grownBy(margins));
    const QPoint place = wholeInside(frame, area) + corner;
    if (place != window->position())
        window->setPosition(place);
}

QRect WindowManager::availableGeometryAt(QPoint point)
{
    // A point off every screen, such as a gap between two monitors, finds none.
    if (QScreen* screen = QGuiApplication::screenAt(point))
        return screen->availableGeometry();
    return availableGeometry();
}

void WindowManager::keepWholeOnMainScreen(QWindow* window)
{
    keepWholeInside(window, availableGeometry());
}

void WindowManager::placeBeside(QWindow* window, QWindow* owner)
{
    if (!window)
        return;
    // An owner with an empty geometry has no edge to open beside and counts as no owner.
    if (!owner || owner->geometry().isEmpty()) {
        centerWindow(window);
        return;
    }
    const QRect area = availableGeometry();
    // A window about to show is placed by the frame it is going to have.
    const QMargins margins = undecorated(window) ? QMargins() : expectedFrameMargins(window);
    const QRect beside = owner->frameGeometry();
    const int frameWidth = window->width() + margins.left() + margins.right();
    const int roomRight = area.right() - beside.right();
    const int roomLeft = beside.left() - area.left();
    // The right side wins when the frame fits there or when it has at least as much room as the
    // left. With an area 1920 wide and an owner from 1000 to 1599, 320 pixels are free on the
    // right and 1000 on the left: a frame 300 wide opens at 1600, one 400 wide at 600. If neither
    // side holds it, the last step pushes it back over the owner.
    const int left = roomRight >= frameWidth || roomRight >= roomLeft ? beside.right() + 1 : beside.left() - frameWidth;
    window->setPosition(QPoint(left + margins.left(), beside.top() + margins.top()));
    keepWholeOnMainScreen(window);
}

void WindowManager::keepWholeOnMainScreen(QWidget* widget)
{
    if (!widget || !widget->isWindow())
        return;
    // Unlike the QWindow version this one never resizes: a widget larger than the area keeps its
    // top-left corner inside and overhangs on the far sides.
    const QRect frame = widget->frameGeometry();
    const QPoint place = wholeInside(frame, availableGeometry());
    // QWidget::move places the frame of a top-level widget.
    if (place != frame.topLeft())
        widget->move(place);
}

void WindowManager::centerOver(QWidget* widget, QWindow* owner)
{
    if (!widget)
        return;
    if (!owner)
        owner = mainQuickWindow();
    // An owner without a size is passed over in favour of the whole available area.
    const QRect over = owner && !owner->geometry().isEmpty() ? owner->frameGeometry() : availableGeometry();
    QRect frame = widget->frameGeometry();
    frame.moveCenter(over.center());
    widget->move(frame.topLeft());
    keepWholeOnMainScreen(widget);
}

void WindowManager::keepWindowOnScreen(QWindow* window, int width, int height)
{
    if (!window || !window->isVisible())
        return;
    const QRect avail = window->screen() ? window->screen()->availableGeometry() : QRect();
    QRect frame = window->frameGeometry();
    const QSize client = window->geometry().size();
    // The decoration is the present frame minus the present client area. With a client of 800 x
    // 600 in a frame of 816 x 639, a coming client of 1000 x 700 is checked as 1016 x 739.
    frame.setSize(QSize(width + frame.width() - client.width(), height + frame.height() - client.height()));
    // A frame exactly as large as the area, as when maximised, is left alone. The second argument
    // of contains demands that no edge is touched.
    if (frame.size() == avail.size() || avail.contains(frame, true))
        return;

    // A side that sticks out is brought back to 5 pixels within the edge: with a right edge at
    // 1919, a frame from 1000 to 2015 moves to 899 and ends at 1914.
    int x = frame.left();
    int y = frame.top();
    if (frame.left() < avail.left())
        x = avail.left() + 5;
    else if (frame.right() > avail.right())
        x = avail.right() - (frame.right() - frame.left()) - 5;
    if (frame.top() < avail.top())
        y = avail.top() + 5;
    else if (frame.bottom() > avail.bottom())
        y = avail.bottom() - (frame.bottom() - frame.top()) - 5;
    // A frame that merely touches an edge fails the strict test above but crosses nothing, so it
    // ends here unmoved.
    if (QPoint(x, y) == frame.topLeft())
        return;
    // A frame taller than the area would lose its title bar above the screen: it stays where it is.
    if (y < avail.top())
        y = frame.top();
    // The place is the frame's: moving the client area there would shift the window by its decoration.
    window->setFramePosition(QPoint(x, y));
}

QList<QPoint> windowPositions(QWindow* window, QScreen* screen, QSize& frameExtra)
{
    QList<QPoint> positions;
    if (!window)
        return positions;
    const QString kind = windowKind(window);
    if (kind.isEmpty())
        return positions;
    QWindow* main = mainQuickWindow();
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* other : windows) {
        if (!other || other == window || other == main || other->screen() != screen)
            continue;
        const QString otherKind = windowKind(other);
        APP_LOG(0) << "Class: " << otherKind << ", Wnd: " << kind;
        if (otherKind != kind)
            continue;
        // These are client positions, which is what positionCascadingWindow sets and compares.
        // Visibility is not tested, so hidden windows count too.
        positions << other->position();
        if (frameExtra.isNull() || frameExtra.isEmpty())
            frameExtra = other->frameGeometry().size() - other->geometry().size();
    }
    return positions;
}

void WindowManager::positionCascadingWindow(QWindow* window)
{
    if (!window)
        return;
    QSize frameExtra(-1, -1);
    QScreen* screen = nullptr;
    const QRect avail = availableGeometry(&screen);
    QList<QPoint> positions = windowPositions(window, screen, frameExtra);
    QSize size;
    const QPoint start = centeredPosition(size, avail, window->frameGeometry().size(), QRect());
    QRect windowRect(start, size + frameExtra);
    // A slot counts as taken when a window lies within a few pixels of it, not only on the exact
    // spot. The window later goes to the centre of this square, (638, 345) for a start of (639,
    // 346), and the next ones to (658, 365) and (678, 385).
    QRect probe(start - QPoint(5, 5), QSize(10, 10));
    int stepY = 20;
    int stepX = 20;

    // Every hit removes a position, so the search ends.
    bool occupied = true;
    while (occupied) {
        occupied = false;
        for (const QPoint& position : qAsConst(positions)) {
            APP_LOG(0) << "Point of Window: " << position.x() << ", " << position.y();
            APP_LOG(0) << "Robust area: " << probe.left() << ", " << probe.top() << ", " << probe.right() << ", "
                       << probe.bottom();
            if (!probe.contains(position))
                continue;
            APP_LOG(0) << "Window position inside ranges.";
            occupied = true;
            positions.removeAll(QPoint(position));
            windowRect.translate(20, 20);
            if (avail.contains(windowRect, true)) {
                APP_LOG(0) << "Did not meet border, moving on...";
                probe.translate(20, 20);
            } else {
                APP_LOG(0) << "Desktop does not contain next expected.";
                int x = -1;
                int y = -1;
                // The comparison includes equality because the strict contains above already
                // rejects a rectangle that touches the edge. Past the right edge the cascade
                // restarts near the top left, 20 pixels lower at each restart.
                if (windowRect.right() >= avail.right()) {
                    APP_LOG(0) << "Outside to the right.";
                    y = avail.top() + stepY;
                    stepY += 20;
                    x = avail.left() + stepX;
                }
                // Past the bottom edge the restarts move 20 pixels to the right instead. When both
                // edges are met, this block decides, with stepY already advanced: the first such
                // restart is at 20 across and 40 down from the area's corner.
                if (windowRect.bottom() >= avail.bottom()) {
                    APP_LOG(0) << "Outside to the bottom.";
                    x = avail.left() + stepX;
                    stepX += 20;
                    y = avail.top() + stepY;
                }
                APP_LOG(0) << "Using x: " << x << ", y: " << y;
                probe.moveTopLeft(QPoint(x - 5, y - 5));
                windowRect.moveTopLeft(QPoint(x, y));
            }
            // The removal has changed the list this loop walks, so it must be left at once; the
            // outer loop then tests the moved square against the remaining positions.
            break;
        }
    }
    APP_LOG(0) << "Found possible position: " << probe.center().x() << ", " << probe.center().y();
    window->setPosition(probe.center());
    // The cascade reckons with a third of the area; a larger window must not hang off its edge.
    keepWholeOnMainScreen(window);
}

std::optional<QRect> WindowManager::storedGeometry(qint64 x, qint64 y, qint64 width, qint64 height)
{
    // Zero sizes pass, negative ones do not. An x of 1048000 with a width of 1000 would end at
    // 1049000, beyond the limit of 1048576, and gives nothing. What passes fits an int, so the
    // casts below lose nothing.
    if (width < 0 || height < 0 || !withinStoredRange(x) || !withinStoredRange(y) || !withinStoredRange(x + width)
        || !withinStoredRange(y + height))
        return std::nullopt;
    return QRect(int(x), int(y), int(width), int(height));
}

void WindowManager::restoreWindowGeometry(QWindow* window, QRect saved)
{
    if (!window)
        return;
    // Only edges are compared here: a width or height of such a rectangle could overflow.
    if (!withinStoredRange(saved.left()) || !withinStoredRange(saved.top()) || !withinStoredRange(saved.right())
        || !withinStoredRange(saved.bottom())) {
        APP_LOG(3) << "Saved geometry " << saved.left() << ", " << saved.top() << " to " << saved.right() << ", "
                   << saved.bottom() << " lies beyond any screen; placing the window as if nothing was saved";
        saved = QRect();
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        // A null rectangle is contained in no screen, so a window with nothing saved drops through
        // to the centring below, as does one whose saved rectangle touches an edge of the area.
        if (!screen->availableGeometry().contains(saved, true))
            continue;
        int correction = 0;
        if (saved.x() != 0 || saved.y() != 0) {
            QPoint position = saved.topLeft();
            const int titleBar = titleBarHeight();
            // Keeps the title bar on the screen, where it can be grabbed.
            if (position.y() >= 0 && position.y() < titleBar) {
                // The height gives up what the position gains, so the bottom edge stays put: with
                // a title bar of 30, a saved y of 10 and height of 600 become 30 and 580, both
                // ending at 610.
                correction = titleBar - position.y();
                position.setY(titleBar);
            }
            window->setPosition(position);
        }
        if (!saved.isNull()) {
            QSize size = saved.size();
            size.setHeight(size.height() - correction);
            window->resize(size);
        }
        return;
    }

    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect avail = primary ? primary->availableGeometry() : QRect();
    QSize size;
    // The saved size still counts here although its position is dropped: the window is centred as
    // if it had at least that size.
    QPoint position = centeredPosition(size, avail, window->frameGeometry().size(), saved);
    const int titleBar = titleBarHeight();
    if (position.y() >= 0 && position.y() < titleBar)
        position.setY(titleBar);
    window->setPosition(position);
    // The saved size is applied only if it fits at the new position; otherwise the window keeps
    // the size it has.
    if (!saved.isNull() && avail.contains(QRect(position, saved.size()), true))
        window->resize(saved.size());
}

void WindowManager::activateWindow(QWindow* window)
{
    if (window)
        window->requestActivate();
}

void WindowManager::forceRaiseAllWindowsInFront(QWindow* window)
{
    // The handle is null until the platform window has been created, so a window that was never
    // opened is not brought up by this call.
    if (!window || !window->handle())
        return;
    // A minimised window must be restored first, since raising and activating alone would not
    // bring it back.
    window->showNormal();
    window->raise();
    window->requestActivate();
}

} // namespace Utils
