#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantHash>

class QTimer;

namespace Orq {
namespace MediaEngine {

class CallBase;

// The media engine's running figures of one call (codecs, frame and bit rates, delays, echo and
// gain control), sampled once a second while the call is connected; changed() after each sample.
// A child of its call (CallBase::getStatistics), keyed by the names the debug window shows.
class CallStatistics : public QObject
{
    Q_OBJECT
public:
    explicit CallStatistics(CallBase* call);

    QVariantHash values() const { return m_Values; }
    // How many samples were taken since the call connected or the counters restarted.
    int samples() const { return m_Samples; }
    // The audio processing modes: "NsModes", "AgcStatusMode", "EcModes", "TransientSuppression".
    void setAudioMode(const QString& name, int mode);
    // The counters begin again from zero.
    void restart();
    // Swaps the video renderer between the scene graph and the software one (a longer render delay).
    void switchRenderer();
    bool softwareRenderer() const { return m_SoftwareRenderer; }

    // Driver: takes one sample now, as the timer does while the call is connected.
    void sample();

signals:
    void changed();

private:
    void onCallStateChanged(int state);
    void compute();

    QPointer<CallBase> m_Call;
    QTimer* m_Timer;
    int m_Samples = 0;
    bool m_SoftwareRenderer = false;
    QHash<QString, int> m_Modes;
    QVariantHash m_Values;
};

} // namespace MediaEngine
} // namespace Orq
