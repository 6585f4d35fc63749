#pragma once

#include <QMap>
#include <QObject>
#include <QString>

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
    // The client's reported settings as add-ins see them: key name to value text.
    QMap<QString, QString> settingCache() const { return m_SettingCache; }

public slots:
    void preferencesChanged(bool changedByUser);
    void languageChanged();
    void clearLogs();
    // One reported setting changed.
    void settingChanged(QString key, QString value);
    // All reported settings, after the preferences were rebuilt for a session.
    void setSettingCache(QMap<QString, QString> items);

signals:
    // An add-in asks to see the client's window.
    void showClientWindowCommand();

private:
    bool m_Initialized = false;
    QAbstractItemModel* m_ConnectorsModel;
    QMap<QString, QString> m_SettingCache;
};

} // namespace ApiProvider
} // namespace Orq
