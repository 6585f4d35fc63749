/*
 * Holds the text and the login-window flag as properties for the tooltip's QML; each setter
 * signals only a real change.
 */
#include "libqml/items/tool_tip_view.h"

namespace QML {

ToolTipView::ToolTipView()
    : Window(false, true, nullptr)
{
    // The QML content decides the size, so a longer text makes the window grow.
    setResizeMode(QQuickView::SizeViewToRootObject);
    setFlags(flags() | Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
}

void ToolTipView::setText(const QString& text)
{
    if (m_Text == text)
        return;
    m_Text = text;
    emit textChanged();
}

void ToolTipView::setLoginWindowToolTip(bool loginWindowToolTip)
{
    if (m_LoginWindowToolTip == loginWindowToolTip)
        return;
    m_LoginWindowToolTip = loginWindowToolTip;
    emit loginWindowToolTipChanged();
}

bool ToolTipView::handleClose()
{
    return false;
}

} // namespace QML
