#pragma once

#include <QObject>

class QAbstractItemModel;

namespace Orq {
namespace ApiProvider {

// The local API through which add-ins reach the client.
class Controller : public QObject
{
    Q_OBJECT
public:
    explicit Controller(QObject* parent = nullptr);

    bool InitializeController();
    void UninitializeController();
    bool isInitialized() const { return m_Initialized; }
    // Model type 1: the add-ins that asked to connect. Null for other types.
    QAbstractItemModel* getModel(int type) const;

public slots:
    void preferencesChanged(bool changedByUser);
    void languageChanged();
    void clearLogs();

private:
    bool m_Initialized = false;
    QAbstractItemModel* m_ConnectorsModel;
};

} // namespace ApiProvider
} // namespace Orq
