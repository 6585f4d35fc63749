/*
 * Copies the description given by the caller; the parent, when there is one, owns the object.
 */
#include <YRMClient/WindowInformationObject.h>

namespace YRMClient {

WindowInformationObject::WindowInformationObject(
    qint64 windowId, const QString& name, const QString& applicationName, QObject* parent)
    : QObject(parent)
    , m_WindowId(windowId)
    , m_Name(name)
    , m_ApplicationName(applicationName)
{
}

} // namespace YRMClient
