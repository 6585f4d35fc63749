/*
 * Mirrors the rows of a list model as checkable menu entries, matched by position: row n of the
 * model is entry n of the menu. onModelChanged clears and rebuilds the entries, while
 * onDataChanged walks both lists side by side and sets the check marks. An entry put into this
 * menu from elsewhere would shift that match.
 */
#include "call_security_handler.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <QAbstractItemModel>

namespace Utils {

namespace {

// The platform's role for the classification in force.
const int KIsCurrentRole = 351;

// Pads to at least eight hex digits: 0x1a2b becomes "0x00001a2b". Longer addresses are not cut.
QString menuAddress(const QObject* menu)
{
    return menu ? QStringLiteral("0x%1").arg(quintptr(menu), 8, 16, QLatin1Char('0')) : QStringLiteral("NULL");
}

} // namespace

CallSecurityHandler::CallSecurityHandler(Menu::MenuModel* menu, QAbstractItemModel* model, QObject* parent)
    : QObject(parent)
    , m_Menu(menu)
    , m_Model(model)
{
    APP_LOG(2) << this << " menu: " << menu;
    if (model) {
        CHECKED_CONNECT(model, &QAbstractItemModel::dataChanged, this, &CallSecurityHandler::onDataChanged);
        CHECKED_CONNECT(model, &QAbstractItemModel::modelReset, this, &CallSecurityHandler::onModelChanged);
    } else {
        APP_LOG(4) << "QObject::connect( m_Model, dataChanged, this, onDataChanged ) failed";
    }
    // First fill: the model's signals tell only of later changes.
    onModelChanged();
}

CallSecurityHandler::~CallSecurityHandler()
{
    APP_LOG(2) << this;
}

void CallSecurityHandler::onModelChanged()
{
    APP_ASSERT(m_Model);
    APP_ASSERT(m_Menu);
    APP_LOG(2) << menuAddress(m_Menu);
    m_Menu->clear();
    for (int row = 0; row < m_Model->rowCount(); ++row) {
        const QModelIndex index = m_Model->index(row, 0);
        const QString name = m_Model->data(index, Qt::DisplayRole).toString();
        const bool checked = m_Model->data(index, KIsCurrentRole).toBool();
        APP_LOG(2) << name << " / is checked: " << checked;
        Menu::MenuItem* entry = m_Menu->createMenuItem(QString());
        entry->setText(name);
        entry->setIsCheckable(true);
        entry->setIsChecked(checked);
        m_Menu->addMenuItem(entry, -1);
    }
}

// The signal's row range is dropped and each row is read again, since a new classification changes
// two rows, the one losing the mark and the one gaining it.
void CallSecurityHandler::onDataChanged()
{
    APP_ASSERT(m_Model);
    if (!m_Menu)
        return;
    if (m_Model->rowCount() != m_Menu->rowCount())
        APP_LOG(4) << "m_Model->rowCount() == m_Menu->rowCount() failed";
    const QList<Menu::MenuItem*> entries = m_Menu->getItems();
    for (int row = 0; row < m_Model->rowCount(); ++row) {
        // value() gives null past the end, so with 4 rows and 3 entries the last row is logged and
        // skipped instead of read out of range.
        Menu::MenuItem* entry = entries.value(row);
        if (!entry) {
            APP_LOG(4) << "menuItem failed. Continuing/breaking with failed assertion";
            continue;
        }
        entry->setIsChecked(m_Model->data(m_Model->index(row, 0), KIsCurrentRole).toBool());
    }
}

} // namespace Utils
