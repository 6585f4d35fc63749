#pragma once

#include "libqml/window/qml_window.h"

class QAbstractItemModel;

namespace QML {

// The developers' list of the session's server connections, each with a button that stops or
// starts it.
class SessionDebugWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* sessionModel READ sessionModel NOTIFY modelChanged)

public:
    static const char* const KQmlUrl;

    explicit SessionDebugWindow(QWindow* parent = nullptr);
    ~SessionDebugWindow() override;

    QAbstractItemModel* sessionModel() const { return m_Model; }
    QSize minimumWindowSize() const override;

signals:
    void modelChanged(QAbstractItemModel* model);

public slots:
    void setModel(QAbstractItemModel* model);
    void setModel();

protected:
    bool event(QEvent* event) override;

private:
    void retitle();

    // Not owned; dropped when it is destroyed (a guarded pointer would already read null then).
    QAbstractItemModel* m_Model = nullptr;
};

} // namespace QML
