#include "Utils/Shell/shared_qml_engine.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/application_icon.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickImageProvider>
#include <QSet>

namespace Utils {

namespace {

// Views show what peers send; a picture or a rich text must never make the program contact an address
// that a peer chose. Remote pictures come through the image providers, which fetch them themselves.
class LocalOnlyNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        if (isLocal(request.url()))
            return QNetworkAccessManager::createRequest(op, request, data);
        APP_LOG(4) << "Refused a remote resource for a view: " << request.url().scheme() << ": "
                   << request.url().host();
        QNetworkRequest refused(request);
        refused.setUrl(QUrl());
        return QNetworkAccessManager::createRequest(op, refused, data);
    }

private:
    static bool isLocal(const QUrl& url)
    {
        const QString scheme = url.scheme().toLower();
        return scheme == QLatin1String("file") || scheme == QLatin1String("qrc") || scheme == QLatin1String("data");
    }
};

class LocalOnlyNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager* create(QObject* parent) override { return new LocalOnlyNetworkAccessManager(parent); }
};

// The program's icon for views, "image://appicon/64": a picture from a file makes Qt Quick load every
// image plugin, which the login window, showing only this one, need not wait for.
class ApplicationIconProvider : public QQuickImageProvider
{
public:
    ApplicationIconProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        const QImage icon = applicationIconImage(id.toInt());
        if (size)
            *size = icon.size();
        if (icon.isNull() || (requestedSize.width() <= 0 && requestedSize.height() <= 0))
            return icon;
        // A size of zero follows the other.
        const int width
            = requestedSize.width() > 0 ? requestedSize.width() : icon.width() * requestedSize.height() / icon.height();
        const int height = requestedSize.height() > 0 ? requestedSize.height()
                                                      : icon.height() * requestedSize.width() / icon.width();
        return icon.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
};

// The views' scripts are short bindings and handlers. Compiling them to machine code costs more than
// it saves: each compiled function flips its memory's protection, which is slow on virtual machines,
// and windows are made while the user waits. The engine reads the choice from the environment once,
// when it is made; the variable is put back at once so that programs started from here run as their
// own.
QQmlEngine* newInterpretingEngine(QObject* parent)
{
    static const char* const KForceInterpreter = "QV4_FORCE_INTERPRETER";
    const bool wasSet = qEnvironmentVariableIsSet(KForceInterpreter);
    const QByteArray previous = qgetenv(KForceInterpreter);
    qputenv(KForceInterpreter, "1");
    QQmlEngine* engine = new QQmlEngine(parent);
    if (wasSet)
        qputenv(KForceInterpreter, previous);
    else
        qunsetenv(KForceInterpreter);
    return engine;
}

} // namespace

QQmlEngine* SharedQmlEngineHelper::m_QmlEngine = nullptr;

SharedQmlEngineHelper::SharedQmlEngineHelper(QObject* parent)
    : QObject(parent)
{
    APP_CHECK(!m_QmlEngine);
    m_QmlEngine = newInterpretingEngine(this);
    m_QmlEngine->addImportPath(QStringLiteral("qrc:/modules"));
    m_QmlEngine->addImageProvider(QStringLiteral("appicon"), new ApplicationIconProvider);
    m_NetworkFactory.reset(new LocalOnlyNetworkAccessManagerFactory);
    m_QmlEngine->setNetworkAccessManagerFactory(m_NetworkFactory.get());
    CHECKED_CONNECT(m_QmlEngine, &QObject::destroyed, this, &SharedQmlEngineHelper::engineDestroyed);
}

SharedQmlEngineHelper::~SharedQmlEngineHelper()
{
    // What was made on the engine and left with this helper (the windows compiled ahead, a view made
    // ahead) goes while the engine that holds its types is still there.
    const QObjectList made = children();
    for (QObject* child : made) {
        if (child == m_QmlEngine)
            continue;
        // A release of types under way ends here: what it would do next is for a running program.
        child->disconnect(this);
        delete child;
    }
    // The engine asks its factory for managers until it is gone, so it goes before the factory.
    delete m_QmlEngine;
}

QQmlEngine* SharedQmlEngineHelper::engine()
{
    return m_QmlEngine;
}

void SharedQmlEngineHelper::compileAhead(const QStringList& urls)
{
    if (!m_QmlEngine)
        return;
    // The components are kept: while one holds its types, the engine keeps them compiled. One for a
    // window is enough, however often it is asked for (each sign-in asks again).
    QSet<QUrl> held;
    for (const QQmlComponent* component : findChildren<QQmlComponent*>(QString(), Qt::FindDirectChildrenOnly))
        held.insert(component->url());
    for (const QString& url : urls) {
        if (!held.contains(QUrl(url)))
            new QQmlComponent(m_QmlEngine, QUrl(url), QQmlComponent::Asynchronous, this);
    }
}

void SharedQmlEngineHelper::releaseTypes(const std::function<void()>& done)
{
    if (!m_QmlEngine) {
        done();
        return;
    }
    qDeleteAll(findChildren<QQmlComponent*>(QString(), Qt::FindDirectChildrenOnly));
    m_QmlEngine->collectGarbage();
    // The collected objects are deleted later, in the order asked; this one goes after them.
    auto* collected = new QObject(this);
    connect(collected, &QObject::destroyed, this, [this, done] {
        if (m_QmlEngine)
            m_QmlEngine->trimComponentCache();
        done();
    });
    collected->deleteLater();
}

void SharedQmlEngineHelper::engineDestroyed()
{
    m_QmlEngine = nullptr;
}

} // namespace Utils
