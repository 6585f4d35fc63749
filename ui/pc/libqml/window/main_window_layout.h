#pragma once

#include <QObject>
#include <QPointer>

namespace QML {

class MainWindow;

// The widths of the main window: its contacts' area alone, or with the sessions shown as tabs
// beside it. The rules are functions of the sizes they are given; the window's QML binds to them
// and calls showTabs() as tabs come and go, so that no width is decided in QML.
class MainWindowLayout : public QObject
{
    Q_OBJECT

public:
    static constexpr int KLeftAreaMinimumWidth = 260;
    static constexpr int KCommunicationAreaMinimumWidth = 400;
    static constexpr int KMinimumHeight = 380;
    // The widest the window may be while no communication is shown in a tab.
    static constexpr int KMaxWidthWithoutTabs = 368;

    explicit MainWindowLayout(MainWindow* window);

    // With tabs the window holds both areas at their narrowest, unless that is more than the part
    // of the screen it may use.
    static int minimumWidth(bool withTabs, int usableScreenWidth);
    // A screen lower than the usual minimum (a small one at a large scale factor) lowers it.
    static int minimumHeight(int screenHeight);
    // screenWidth is what the window may take of its screen; the limit when there is none.
    static int maximumWidth(bool withTabs, int screenWidth);
    // The window's width when the first tab comes: both areas as the user left them, within the
    // screen, and never below the minimum.
    static int widthWithTabs(int leftAreaWidth, int communicationAreaWidth, int screenWidth, int usableScreenWidth);
    // The contacts' area takes the whole window without tabs; with them it keeps the width the user
    // gave it as far as the communications area keeps its minimum.
    static int leftAreaWidthFor(bool withTabs, int storedLeftAreaWidth, int windowWidth);

    Q_INVOKABLE int leftAreaWidth(bool withTabs, int storedLeftAreaWidth, int windowWidth) const
    {
        return leftAreaWidthFor(withTabs, storedLeftAreaWidth, windowWidth);
    }
    // The window's smallest size before any tab is shown.
    Q_INVOKABLE void applyMinimumSize();
    // Widens the window by the communications area when tabs come, and gives the width back to the
    // contacts' area when the last one goes.
    Q_INVOKABLE void showTabs(bool shown);

private:
    QPointer<MainWindow> m_Window;
};

} // namespace QML
