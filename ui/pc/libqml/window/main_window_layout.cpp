/*
 * Decides how wide and high the main window is from plain size arguments, and applies the result
 * to the window. The static functions hold the rules and touch no state; applyMinimumSize() and
 * showTabs() read the window's current sizes, pass them through those rules and set the outcome.
 * Once the window is gone, both do nothing.
 */
#include "libqml/window/main_window_layout.h"

#include "libqml/window/main_window.h"

#include <QtGlobal>

namespace QML {

MainWindowLayout::MainWindowLayout(MainWindow* window)
    : QObject(window)
    , m_Window(window)
{
}

int MainWindowLayout::minimumWidth(bool withTabs, int usableScreenWidth)
{
    if (!withTabs)
        return KLeftAreaMinimumWidth;
    return qMin(KLeftAreaMinimumWidth + KCommunicationAreaMinimumWidth, usableScreenWidth);
}

int MainWindowLayout::minimumHeight(int screenHeight)
{
    return qMin(KMinimumHeight, screenHeight);
}

int MainWindowLayout::maximumWidth(bool withTabs, int screenWidth)
{
    return withTabs ? screenWidth : KMaxWidthWithoutTabs;
}

int MainWindowLayout::widthWithTabs(
    int leftAreaWidth, int communicationAreaWidth, int screenWidth, int usableScreenWidth)
{
    const int wanted = qMin(leftAreaWidth + communicationAreaWidth, screenWidth);
    // Left 300 and communications 250 give 550, raised to 660; a usable width of 600 lowers that
    // floor to 600.
    return qMax(wanted, minimumWidth(true, usableScreenWidth));
}

int MainWindowLayout::leftAreaWidthFor(bool withTabs, int storedLeftAreaWidth, int windowWidth)
{
    if (!withTabs)
        return windowWidth;
    // The left minimum wins over the communications minimum: a window of 600 leaves min(300, 200)
    // = 200 for a stored 300, raised to 260.
    return qMax(KLeftAreaMinimumWidth, qMin(storedLeftAreaWidth, windowWidth - KCommunicationAreaMinimumWidth));
}

void MainWindowLayout::applyMinimumSize()
{
    if (!m_Window)
        return;
    m_Window->setMinimumWidth(minimumWidth(false, m_Window->getUsableScreenSize().width()));
    m_Window->setMinimumHeight(minimumHeight(m_Window->getScreenSize().height()));
}

void MainWindowLayout::showTabs(bool shown)
{
    MainWindow* window = m_Window;
    if (!window)
        return;
    const int usableWidth = window->getUsableScreenSize().width();
    if (!shown) {
        window->setMinimumWidth(minimumWidth(false, usableWidth));
        window->setWidth(window->leftAreaWidth());
        window->ensureWindowFitsScreen();
        return;
    }
    // Without tabs the left area fills the window, so its width is stored before the sum below
    // reads it.
    window->setLeftAreaWidth(window->width());
    // The minimum first: the width asked for next is never below it.
    window->setMinimumWidth(minimumWidth(true, usableWidth));
    window->setWidth(widthWithTabs(
        window->leftAreaWidth(), window->communicationAreaWidth(), window->getScreenSize().width(), usableWidth));
    window->ensureWindowFitsScreen();
}

} // namespace QML
