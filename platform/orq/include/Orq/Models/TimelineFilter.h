#pragma once

#include <QSortFilterProxyModel>

namespace Orq {
namespace Models {

// Narrows the history to one kind of entry.
class TimelineFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
public:
    // Call and VoiceMail are the names the history tabs use.
    enum Type { All = 0, Calls = 1, Call = Calls, Voicemail = 2, VoiceMail = Voicemail, Chats = 3 };
    Q_ENUM(Type)

    explicit TimelineFilter(QObject* parent);

    int type() const { return m_Type; }
    void setType(int type);

signals:
    void typeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_Type = All;
};

} // namespace Models
} // namespace Orq
