/*
 * Loads the media back end from a plugin library the first time it is asked for and hands out the
 * same object afterwards. Candidates are tried in turn until one loads, exports the factory and
 * returns an object.
 */
#include <Orq/MediaEngine/MediaBackend.h>

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include <memory>

#include "orqlog.h"

namespace Orq {
namespace MediaEngine {

namespace {

const char KFactory[] = "orqCreateMediaBackend";

// Beside the program first, then where the build put it, then the system's library path.
QStringList pluginCandidates()
{
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/" ORQ_MEDIA_PLUGIN_NAME);
    candidates << QStringLiteral(ORQ_MEDIA_PLUGIN_PATH) << QStringLiteral(ORQ_MEDIA_PLUGIN_NAME);
    return candidates;
}

MediaBackend* loadBackend()
{
    QStringList errors;
    for (const QString& candidate : pluginCandidates()) {
        // Going out of scope does not unload the library, so the back end's code stays in memory.
        QLibrary library(candidate);
        if (!library.load()) {
            errors << library.errorString();
            continue;
        }
        using Factory = MediaBackend* (*)();
        if (auto factory = reinterpret_cast<Factory>(library.resolve(KFactory))) {
            if (MediaBackend* backend = factory())
                return backend;
        }
        errors << library.errorString();
    }
    ORQ_LOG(4) << "No media back end, so no sounds and no devices: " << errors.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace

MediaBackend* MediaBackend::instance()
{
    // A failed load is kept too: later calls return null without trying again.
    static const std::unique_ptr<MediaBackend> backend(loadBackend());
    return backend.get();
}

} // namespace MediaEngine
} // namespace Orq
