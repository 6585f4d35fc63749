#pragma once

#include <QObject>

class QQmlEngine;

namespace Utils {

// Owns the process's one QML engine, on which every window's scene and the session's image
// providers live.
class SharedQmlEngineHelper : public QObject
{
    Q_OBJECT
public:
    explicit SharedQmlEngineHelper(QObject* parent);

    static QQmlEngine* engine();

public slots:
    void engineDestroyed();

private:
    static QQmlEngine* m_QmlEngine;
};

} // namespace Utils
