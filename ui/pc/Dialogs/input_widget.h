#pragma once

#include "Widgets/window.h"

#include <memory>

namespace Ui {
class inputWidget;
}

namespace Widgets {

// A small dialog that asks for one line of text and hands it on trimmed; it deletes itself when
// closed.
class InputWidget : public Window
{
    Q_OBJECT
public:
    InputWidget(const QString& text, bool alwaysOnTop, QWidget* parent);
    ~InputWidget() override;

    // Whether any text may be accepted at all; Ok stays disabled while it may not.
    void setAcceptEnabled(bool enabled);
    void setMaxLength(int length);
    void setLabelText(const QString& text);

signals:
    void accepted(const QString& text);

public slots:
    void textEdited(const QString& text);
    // Hands the trimmed text on and closes; an empty text is not accepted.
    void accepted();

protected:
    // Whether the trimmed text may be handed on; any text that is not empty by default.
    virtual bool isAcceptable(const QString& trimmed) const;

    std::unique_ptr<Ui::inputWidget> m_Ui;

private:
    bool m_AcceptEnabled = true;
};

} // namespace Widgets
