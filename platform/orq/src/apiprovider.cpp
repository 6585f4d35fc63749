/*
 * Keeps two connector models, one for all connectors and one for pending ones, and hands them out
 * by type. The preference, language and log notifications are only logged. The shortcut dialler
 * offers an address to its listeners and logs when none takes it.
 */
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Services/ShortcutDialController.h>

#include "apiproviderconnectormodel.h"
#include "orqlog.h"

namespace Orq {

namespace ApiProvider {

Controller::Controller(QObject* parent)
    : QObject(parent)
    , m_AllConnectors(new ConnectorModel(false, this))
    , m_PendingConnectors(new ConnectorModel(true, this))
{
}

Controller::~Controller() = default;

bool Controller::InitializeController()
{
    m_Initialized = true;
    return true;
}

void Controller::UninitializeController()
{
    m_Initialized = false;
}

// The models stay owned by the controller. An unknown type gives null, so callers must check.
QAbstractItemModel* Controller::getModel(int type) const
{
    switch (type) {
    case AllConnectors:
        return m_AllConnectors;
    case PendingConnectors:
        return m_PendingConnectors;
    }
    return nullptr;
}

void Controller::preferencesChanged(bool changedByUser)
{
    ORQ_LOG(0) << "API provider: preferences changed, by user " << changedByUser;
}

void Controller::languageChanged()
{
    ORQ_LOG(0) << "API provider: language changed";
}

void Controller::clearLogs()
{
    ORQ_LOG(2) << "API provider: logs cleared";
}

} // namespace ApiProvider

namespace Services {

void ShortcutDialController::dial(const QString& address)
{
    // Read straight after the emit, so a receiver must set it during the emit; a queued connection
    // would answer too late.
    bool accepted = false;
    emit callToAddress(address, accepted, false);
    if (!accepted)
        ORQ_LOG(2) << "Shortcut dial of " << address << " was not taken";
}

} // namespace Services

} // namespace Orq
