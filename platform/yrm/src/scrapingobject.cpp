/*
 * Describes one thing that can be shared and turns a request for its picture into the matching
 * asynchronous capture, chosen by type.
 */
#include <YRMClient/ScrapingObject.h>
#include <YRMClient/ScrapingObjectManager.h>

namespace YRMClient {

ScrapingObject::ScrapingObject(Type type, qint64 target, const QString& name, bool useStaticName, QObject* parent)
    : QObject(parent)
    , m_Type(type)
    , m_Target(target)
    , m_Name(name)
    , m_UseStaticName(useStaticName)
{
}

void ScrapingObject::setScrapingTarget(qint64 target)
{
    // Setting the same target again emits nothing, so listeners hear of real changes only.
    if (target == m_Target)
        return;
    m_Target = target;
    emit scrapingTargetChanged();
}

QSharedPointer<Future<QImage>> ScrapingObject::getScrape() const
{
    switch (m_Type) {
    case Application:
        return ScrapingObjectManager::asyncGetApplicationImage(m_Target);
    case Windows:
        return ScrapingObjectManager::asyncGetWindowImage(m_Target);
    // A type outside the enumerators is treated as a display index.
    case Display:
    default:
        return ScrapingObjectManager::asyncGetDisplayImage(m_Target);
    }
}

} // namespace YRMClient
