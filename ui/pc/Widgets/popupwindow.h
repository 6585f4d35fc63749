#pragma once

#include "Widgets/window.h"

#include <memory>

namespace Ui {
class PopupWindow;
}

// A widget window with a fixed frame into which a subclass puts its content.
class PopupWindow : public Widgets::Window
{
    Q_OBJECT
public:
    PopupWindow(bool alwaysOnTop, QWidget* parent);
    ~PopupWindow() override;

    // Replaces the content; with spacerHeight 1 or more a fixed gap of that height follows it.
    virtual void setContent(QWidget* content, int spacerHeight);
    void setTitle(const QString& title);

private:
    std::unique_ptr<Ui::PopupWindow> m_Ui;
};
