#pragma once

#include "libqml/window/qml_window.h"

#include <QPointer>

class QAbstractItemModel;

namespace QML {

// The "New Add-ins" window: lists the add-ins that wait for the user's decision, and is on screen
// exactly while that list has entries.
class ConnectorNotification : public Window
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* addinsModel READ addinsModel CONSTANT)

public:
    static const char* const KQmlUrl;

    ConnectorNotification(QAbstractItemModel* model, QWindow* parent = nullptr);
    ~ConnectorNotification() override;

    QSize minimumWindowSize() const override;
    QSize maximumWindowSize() const override;

    QAbstractItemModel* addinsModel() const;

public slots:
    void onModelChanged();

protected:
    bool event(QEvent* event) override;

private:
    void retitle();

    QPointer<QAbstractItemModel> m_model;
};

} // namespace QML
