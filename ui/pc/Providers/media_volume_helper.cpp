#include "media_volume_helper.h"

namespace Providers {

MediaVolumeHelper::MediaVolumeHelper(QObject* audioHandler, QObject* parent)
    : QObject(parent)
    , m_AudioHandler(audioHandler)
{
}

} // namespace Providers
