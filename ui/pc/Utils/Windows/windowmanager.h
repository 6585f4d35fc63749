#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QMargins;
class QScreen;
class QWidget;
class QWindow;

namespace Utils {

// Hands sign-out and session end on to the registered widget windows, and places windows on the
// screens: the screen of the application, centring, cascading, keeping windows reachable.
class WindowManager : public QObject
{
    Q_OBJECT
public:
    // Farther out than any desktop reaches, yet far from overflowing when sizes are added.
    static const int KMaxStoredCoordinate = 1 << 20;

    WindowManager();
    ~WindowManager() override;

    // The application's manager: the first one made and still alive (the application object makes
    // it before any window).
    static WindowManager* instance();

    // Closes the window on sign-out, hides and deletes it on session end. Top-level windows only.
    void registerWindow(QWidget* window);
    // For a window that must outlive the session, such as the box that explains its end.
    void unregisterWindow(QWidget* window);

    // The available area of the screen that shows the main window, else of the primary screen; a
    // null rectangle without any screen. The chosen screen goes to screen when given.
    static QRect availableGeometry(QScreen** screen = nullptr);
    // Where a frame of frameSize (grown to saved's size when saved is not null) is centred in area,
    // placed as if it were at least a third of the area; size receives the size that was centred.
    static QPoint centeredPosition(QSize& size, QRect area, QSize frameSize, QRect saved);
    // The height of a title bar with its frame, below which a window's client area must start.
    static int titleBarHeight();
    static void centerWidget(QWidget* widget);
    static void centerWindow(QWindow* window);
    // Where a frame goes to lie wholly inside area, moved as little as it can be; a frame larger
    // than the area keeps its top-left corner, and so its title bar, inside.
    static QPoint wholeInside(QRect frame, QRect area);
    // The decoration the window system puts round the window: its own once known, else, for a
    // shown window, that of another decorated window of the program (a window just shown is
    // decorated a little later).
    static QMargins frameMarginsOf(const QWindow* window);
    // Shrinks the window to what area holds, frame included, and moves it as little as it can be so
    // that its frame lies wholly inside: the one place where the program keeps a window on a screen.
    static void keepWholeInside(QWindow* window, QRect area);
    // The available area of the screen at the point, else that of the main window's screen.
    static QRect availableGeometryAt(QPoint point);
    // Moves the window, or the top-level widget, so that its frame lies wholly on the screen of the
    // main window; a window larger than that screen shrinks to it.
    static void keepWholeOnMainScreen(QWindow* window);
    static void keepWholeOnMainScreen(QWidget* widget);
    // Centres a top-level widget over owner's frame (the main window's when owner is null, the
    // screen's without one), wholly on the main window's screen.
    static void centerOver(QWidget* widget, QWindow* owner);
    // Opens the window beside owner's frame (on its right, else on its left where there is more
    // room), top edges level, wholly on the main window's screen; centred without an owner.
    static void placeBeside(QWindow* window, QWindow* owner);
    // Moves a visible window back onto its screen when its client area is about to become width x height.
    static void keepWindowOnScreen(QWindow* window, int width, int height);
    // Places a further window of a kind 20 pixels right and down of the last one open.
    static void positionCascadingWindow(QWindow* window);
    // Applies a saved geometry, or centres the window when no screen shows the saved rectangle. A
    // saved rectangle beyond KMaxStoredCoordinate counts as nothing saved.
    static void restoreWindowGeometry(QWindow* window, QRect saved);
    // The rectangle of a stored position and size, built without overflow; none when an edge would
    // lie beyond KMaxStoredCoordinate (a damaged or hand-edited settings file).
    static std::optional<QRect> storedGeometry(qint64 x, qint64 y, qint64 width, qint64 height);
    static void activateWindow(QWindow* window);
    static void forceRaiseAllWindowsInFront(QWindow* window);

signals:
    void hideWindows();
    void closeWindows();
    void deleteWindows();

public slots:
    void cbSessionClosed();
    void cbSigningOut();

private:
    static WindowManager* s_Instance;
};

// Positions of the other top-level windows of window's class on screen (the main window aside);
// frameExtra receives their frame size minus client size while it is still empty.
QList<QPoint> windowPositions(QWindow* window, QScreen* screen, QSize& frameExtra);

} // namespace Utils
