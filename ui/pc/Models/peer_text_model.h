#pragma once

#include <QIdentityProxyModel>

namespace Models {

// A platform list (contacts, history, active communications, availability requests) as the views
// read it: every text of a row (names, addresses, subjects, status texts) is what
// Utils::displayablePeerText makes of it, so no view shows a peer's direction override or invisible
// character raw; a name that is a phone number reads as numbers do everywhere else. Objects the rows
// hold (their contact, session or entry) pass as they are.
class PeerTextModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    PeerTextModel(QAbstractItemModel* source, QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;

private:
    void findNameRole();

    int m_NameRole = -1;
};

} // namespace Models
