#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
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

    // Loads and compiles the windows at urls in the background, without making them, and keeps them
    // compiled: a window made later only has to create its objects.
    void compileAhead(const QStringList& urls);

    // Lets go of the windows compiled ahead and of every type that no object uses any more, once the
    // objects only the script engine held are gone; then calls done. What a session made, compiled or
    // linked otherwise stays in the heap above the session's freed memory and keeps its pages.
    void releaseTypes(const std::function<void()>& done);

public slots:
    void engineDestroyed();

private:
    static QQmlEngine* m_QmlEngine;
    std::unique_ptr<QQmlNetworkAccessManagerFactory> m_NetworkFactory;
};

} // namespace Utils
