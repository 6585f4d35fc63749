#pragma once

#include <QObject>

namespace Providers {
class Factory;
}

namespace Utils {

// Keeps the session-bound image providers of the shared QML engine in step with the signed-in
// session: added when a session opens, removed when it closes.
class ImageProviderHelper : public QObject
{
    Q_OBJECT
public:
    explicit ImageProviderHelper(QObject* parent);

    void addSessionImageProviders(Providers::Factory* factory);
    void removeSessionImageProviders();
};

} // namespace Utils
