#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>

namespace Orq {
namespace Models {

// The local contact search: keeps the contacts whose name, first or last name, IM address or
// phone number contains the text; a number also finds the contacts whose number holds its digits,
// however either is written. An empty text keeps nothing, and then the filter does not follow its
// source at all: the directory's changes cost it nothing until the user searches.
class SearchFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
public:
    // dynamic: the result follows later changes of the source's contacts.
    SearchFilter(QAbstractItemModel* source, bool dynamic, QObject* parent);

    QString filterText() const { return m_Text; }
    void setFilterText(const QString& text);

signals:
    void filterTextChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QPointer<QAbstractItemModel> m_Source;
    QString m_Text;
    // The digits of a text that is a phone number; empty otherwise.
    QString m_NumberDigits;
};

} // namespace Models
} // namespace Orq
