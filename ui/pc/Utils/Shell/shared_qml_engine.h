#pragma once

#include <QObject>

#include <memory>

class QQmlEngine;
class QQmlNetworkAccessManagerFactory;

namespace Utils {

// Owns the process's one QML engine, on which every window's scene and the session's image
// providers live.
class SharedQmlEngineHelper : public QObject
{
    Q_OBJECT
public:
    explicit SharedQmlEngineHelper(QObject* parent);
    ~SharedQmlEngineHelper() override;

    static QQmlEngine* engine();

public slots:
    void engineDestroyed();

private:
    static QQmlEngine* m_QmlEngine;
    std::unique_ptr<QQmlNetworkAccessManagerFactory> m_NetworkFactory;
};

} // namespace Utils
