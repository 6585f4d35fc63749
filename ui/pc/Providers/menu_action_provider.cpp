#include "menu_action_provider.h"

#include <qtsingleapplication.h>

#include <QAction>

namespace Providers {

MenuActionProvider::MenuActionProvider(QtSingleApplication* parent)
    : QObject(parent)
{
    for (int id = 0; id < ActionCount; ++id) {
        delete m_Actions.value(id);
        m_Actions.insert(id, new QAction(this));
    }
}

QAction* MenuActionProvider::getAction(int id) const
{
    return m_Actions.value(id);
}

MenuActionProvider* createMenuActionProvider(QtSingleApplication* application)
{
    return new MenuActionProvider(application);
}

} // namespace Providers
