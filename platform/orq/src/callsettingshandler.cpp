#include <Orq/Services/CallSettingsHandler.h>

#include <QTimer>

#include "orqlog.h"

namespace Orq {
namespace Services {

void CallSettingsHandler::requestServices()
{
    QTimer::singleShot(0, this, [this] {
        ORQ_LOG(1) << "Call-settings services received";
        m_Ready = true;
        emit servicesReady();
    });
}

} // namespace Services
} // namespace Orq
