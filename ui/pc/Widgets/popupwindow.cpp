/*
 * Puts a subclass's content widget into the popup frame and swaps it for another on request, with
 * the general window behaviour left to the base class.
 */
#include "popupwindow.h"

#include "popupwindow_form.h"

PopupWindow::PopupWindow(bool alwaysOnTop, QWidget* parent)
    : Widgets::Window(parent, alwaysOnTop, true)
    , m_Ui(new Ui::PopupWindow)
{
    // Set before setupUi, which supplies its own name only to a nameless window.
    setObjectName(QStringLiteral("popupWindow"));
    m_Ui->setupUi(this);
    setResizable(true);
}

PopupWindow::~PopupWindow() = default;

void PopupWindow::setContent(QWidget* content, int spacerHeight)
{
    // Removed widgets stay children of the window; their owners decide what becomes of them.
    while (QLayoutItem* item = m_Ui->popupContentsLayout->takeAt(0))
        delete item;
    // Adding the widget to the layout also makes it a child of this window.
    m_Ui->popupContentsLayout->addWidget(content);
    if (spacerHeight >= 1)
        m_Ui->popupContentsLayout->addItem(new QSpacerItem(1, spacerHeight, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

void PopupWindow::setTitle(const QString& title)
{
    Widgets::Window::setWindowTitle(title);
}
