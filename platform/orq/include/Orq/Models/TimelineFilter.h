#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>

namespace Orq {
namespace Models {

class Timeline;

// Narrows the history to one kind of entry.
class TimelineFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE resetFilter NOTIFY typeChanged)
public:
    // Call and VoiceMail are the names the history tabs use.
    enum Type { All = 0, Calls = 1, Call = Calls, Voicemail = 2, VoiceMail = Voicemail, Chats = 3 };
    Q_ENUM(Type)

    explicit TimelineFilter(QObject* parent);

    void setSourceModel(QAbstractItemModel* sourceModel) override;

    int type() const { return m_Type; }
    void resetFilter(int type);

signals:
    void typeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_Type = All;
    // The history itself, when it is the source: its entries' kinds are read without an index or a
    // variant, which counts when the filter first looks at a long history.
    QPointer<Timeline> m_Timeline;
};

} // namespace Models
} // namespace Orq
