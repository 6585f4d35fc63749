#pragma once

#include <QAbstractListModel>
#include <QList>

namespace YRMClient {
class ScrapingObject;
}

namespace Orq {
namespace Webcollab {

// Share targets of one kind (displays or applications) for the selector's grids; owns them.
class ScraperListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role : int { ScrapingObjectRole = Qt::UserRole + 1 };

    explicit ScraperListModel(QObject* parent);

    // Takes the objects over; the previous ones are deleted later.
    void reset(const QList<YRMClient::ScrapingObject*>& scrapers);
    QList<YRMClient::ScrapingObject*> scrapers() const { return m_Scrapers; }
    // The listed object with the same kind and target, or null.
    YRMClient::ScrapingObject* find(const YRMClient::ScrapingObject* like) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<YRMClient::ScrapingObject*> m_Scrapers;
};

} // namespace Webcollab
} // namespace Orq
