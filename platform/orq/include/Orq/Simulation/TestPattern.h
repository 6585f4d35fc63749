#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace Orq {
namespace Simulation {

// A picture that moves: colour bars with a band sweeping across and the frame number, so that a
// picture that stopped is told from one that runs.
QImage testPattern(const QSize& size, int frame, const QColor& band, const QString& label);

// Writes a video message of the test pattern as a Motion-JPEG AVI file, the way the service hands
// out a video voicemail's media; false when the file cannot be written or there is no GUI to draw it.
bool writeVideoMessage(const QString& path, const QSize& size, int frames, int framesPerSecond, const QString& label);

} // namespace Simulation
} // namespace Orq
