#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Orq {
namespace Data {
class FTAdapter;
}
namespace Models {

// The file transfers with one contact, in the order they started. Owns the transfers.
class FTModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles : int {
        SenderRole = 285,
        LocalTimeRole = 286,
        TimeRole = 287,
        DirectionRole = 290,
        ShowReadMoreLinkRole = 296,
        PlainTextRole = 307,
        IdRole = 340,
        FileNameRole = 341,
        FileSizeRole = 342,
        StateRole = 343,
        LocalFilePathRole = 344
    };

    explicit FTModel(QObject* parent = nullptr);
    ~FTModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int getUnreadFTCount() const;
    void setFTUnread(bool unread);
    // Which transfers are listed, as the chat model's history ages.
    void getTransfersFrom(int age);
    void deleteHistory();
    Data::FTAdapter* getFt(const QString& id) const;
    // The newest transfer, or null.
    Data::FTAdapter* getLastFt() const;

    // Driver of the simulated service: takes the transfer, lists it and announces it.
    void addTransfer(Data::FTAdapter* transfer);

signals:
    void newFTAdded(Orq::Data::FTAdapter* ft);
    void unreadFTCountChanged();

private:
    void transferChanged();

    QList<Data::FTAdapter*> m_Transfers;
};

} // namespace Models
} // namespace Orq
