#pragma once

#include <QIdentityProxyModel>
#include <QPointer>

namespace Utils {
class CommunicationSessionUiData;
class CommunicationsWindowManager;
} // namespace Utils

namespace Models {

// The running communications as the left pane lists them, each call named as its toaster, tab and
// hub name its other party (the session's UI object's peerName); other sessions keep the source's name.
class CallPartyNameModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    CallPartyNameModel(QAbstractItemModel* source, Utils::CommunicationsWindowManager* manager, QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;

private:
    void follow(Utils::CommunicationSessionUiData* uiData);
    void renamed(Utils::CommunicationSessionUiData* uiData);
    Utils::CommunicationSessionUiData* uiDataAt(const QModelIndex& index) const;

    QPointer<Utils::CommunicationsWindowManager> m_Manager;
};

} // namespace Models
