#pragma once

// The Call Security submenu: one checkable entry per security classification the platform offers,
// checked for the one in force. A reset of the platform's list rebuilds the entries; a change of
// its data only moves the check marks. Picking an entry is the session's business.

#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Utils {

namespace Menu {
class MenuModel;
}

class CallSecurityHandler : public QObject
{
    Q_OBJECT
public:
    // model: the classifications, the name under Qt::DisplayRole and the level in force under
    // role 351. Neither the menu nor the model is owned.
    CallSecurityHandler(Menu::MenuModel* menu, QAbstractItemModel* model, QObject* parent);
    ~CallSecurityHandler() override;

public slots:
    void onDataChanged();
    void onModelChanged();

private:
    QPointer<Menu::MenuModel> m_Menu;
    QPointer<QAbstractItemModel> m_Model;
};

} // namespace Utils
