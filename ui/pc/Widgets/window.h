#pragma once

#include "Utils/Shell/help_interface.h"

namespace Widgets {

// The base of the program's widget windows: deleted on close, stay-on-top, the standard keyboard
// shortcuts, a close veto, centred on the application's screen and, when registered, closed on
// sign-out and deleted at session end.
class Window : public Utils::WidgetHelpInterface
{
    Q_OBJECT
public:
    Window(QWidget* parent, bool alwaysOnTop, bool registerWithWindowManager);

    void setAlwaysOnTop(bool onTop);

    // Whether a close request is accepted.
    virtual bool canClose();
    // Sets the title and the icon text alike.
    virtual void setWindowTitle(const QString& title);

public slots:
    void showAndActivate();
    void setCanMinimize(bool can);
    void setCanMaximize(bool can);
    void setResizable(bool resizable);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The theme's font family, so that the window reads like the program's QML windows.
    void applyThemeFont();

private:
    void changeWindowFlags(Qt::WindowFlags set, Qt::WindowFlags clear);
};

} // namespace Widgets
