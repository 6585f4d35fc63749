/*
 * Presents a list of share targets to views as a flat model that owns its objects. A reset swaps
 * the whole list, and find locates the counterpart of an older object in the current one.
 */
#include <Orq/Webcollab/ScraperListModel.h>

#include <YRMClient/ScrapingObject.h>

namespace Orq {
namespace Webcollab {

ScraperListModel::ScraperListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void ScraperListModel::reset(const QList<YRMClient::ScrapingObject*>& scrapers)
{
    beginResetModel();
    // Later: QML may still read the old objects until it has seen the reset.
    for (YRMClient::ScrapingObject* old : qAsConst(m_Scrapers))
        old->deleteLater();
    m_Scrapers = scrapers;
    // As their parent, the model deletes the objects with itself, so callers must not delete them.
    for (YRMClient::ScrapingObject* scraper : scrapers)
        scraper->setParent(this);
    endResetModel();
}

// Compares type and target, not pointers, because a refreshed list holds new objects for the same
// targets. The argument must not be null.
YRMClient::ScrapingObject* ScraperListModel::find(const YRMClient::ScrapingObject* like) const
{
    for (YRMClient::ScrapingObject* scraper : m_Scrapers) {
        if (scraper->getType() == like->getType() && scraper->getScrapingTarget() == like->getScrapingTarget())
            return scraper;
    }
    return nullptr;
}

int ScraperListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent has to report none.
    return parent.isValid() ? 0 : m_Scrapers.size();
}

QVariant ScraperListModel::data(const QModelIndex& index, int role) const
{
    // Rejects rows outside the list before at() is called, which requires a valid index.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    YRMClient::ScrapingObject* scraper = m_Scrapers.at(index.row());
    switch (role) {
    case ScrapingObjectRole:
        return QVariant::fromValue<QObject*>(scraper);
    case Qt::DisplayRole:
        return scraper->getName();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ScraperListModel::roleNames() const
{
    return {{ScrapingObjectRole, "scrapingObject"}, {Qt::DisplayRole, "display"}};
}

} // namespace Webcollab
} // namespace Orq
