#pragma once

#include "libqml/window/qml_window.h"

#include <QString>

namespace QML {

// The small frameless window a tooltip item shows its text in; it never takes the focus.
class ToolTipView : public Window
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool loginWindowToolTip READ loginWindowToolTip NOTIFY loginWindowToolTipChanged)

public:
    ToolTipView();

    QString text() const { return m_Text; }
    void setText(const QString& text);
    bool loginWindowToolTip() const { return m_LoginWindowToolTip; }
    void setLoginWindowToolTip(bool loginWindowToolTip);

    bool handleClose() override;

signals:
    void textChanged();
    void loginWindowToolTipChanged();

private:
    QString m_Text;
    bool m_LoginWindowToolTip = false;
};

} // namespace QML
