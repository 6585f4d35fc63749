/*
 * Produces a call's audio and video figures by arithmetic on a sample counter rather than by
 * measuring anything. While the call is connected a timer advances the counter once a second; each
 * tick, mode change, renderer switch or restart rebuilds the whole table in compute() and then
 * emits changed(). The counter, the processing modes, the renderer flag and whether the call has
 * video are the only inputs, so the same state gives the same figures.
 */
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallStatistics.h>

#include "orqlog.h"

#include <QSize>
#include <QTimer>

#include <cmath>

namespace Orq {
namespace MediaEngine {

namespace {

const int KSampleIntervalMs = 1000;
const int KFramesPerSecond = 30;
// A key frame every ten seconds, the rest delta frames.
const int KKeyFrameEverySamples = 10;
const int KOpusPayloadType = 111;
const int KVp8PayloadType = 100;

} // namespace

// Created on first request and found again afterwards as a direct child of the call, so a call has
// one such object, which dies with it. Children deeper down are not searched.
CallStatistics* CallBase::getStatistics()
{
    if (auto* statistics = findChild<CallStatistics*>(QString(), Qt::FindDirectChildrenOnly))
        return statistics;
    return new CallStatistics(this);
}

CallStatistics::CallStatistics(CallBase* call)
    : QObject(call)
    , m_Call(call)
    , m_Timer(new QTimer(this))
{
    m_Modes = {{QStringLiteral("NsModes"), 2}, {QStringLiteral("AgcStatusMode"), 1}, {QStringLiteral("EcModes"), 3},
        {QStringLiteral("TransientSuppression"), 1}};
    m_Timer->setInterval(KSampleIntervalMs);
    connect(m_Timer, &QTimer::timeout, this, &CallStatistics::sample);
    // The signal reports later changes only, so the present state is passed in by hand; otherwise
    // a call that is already connected would not start the timer.
    if (call) {
        connect(call, &CallBase::callStateChanged, this, [this](CallBase*, int state) { onCallStateChanged(state); });
        onCallStateChanged(call->getCallState());
    }
    compute();
}

// Stopping keeps the sample count, so a call that connects again carries on from its last figures.
void CallStatistics::onCallStateChanged(int state)
{
    if (state == CallBase::Connected)
        m_Timer->start();
    else
        m_Timer->stop();
}

// Accepts the names seeded in the constructor and ignores others; setting the value already held
// emits nothing.
void CallStatistics::setAudioMode(const QString& name, int mode)
{
    if (!m_Modes.contains(name) || m_Modes.value(name) == mode)
        return;
    ORQ_LOG(2) << "audio processing " << name << " -> " << mode;
    m_Modes.insert(name, mode);
    compute();
    emit changed();
}

// Only the count goes back to zero: the modes, the renderer choice and a running timer stay as
// they are.
void CallStatistics::restart()
{
    m_Samples = 0;
    compute();
    emit changed();
}

void CallStatistics::switchRenderer()
{
    m_SoftwareRenderer = !m_SoftwareRenderer;
    ORQ_LOG(2) << "video rendering " << (m_SoftwareRenderer ? "in software" : "in the scene graph");
    compute();
    emit changed();
}

void CallStatistics::sample()
{
    ++m_Samples;
    compute();
    emit changed();
}

// Plausible figures of a call over a good network: fixed codecs, rates and delays that wander a
// little from sample to sample, frame counters that grow with the call.
void CallStatistics::compute()
{
    const int n = m_Samples;
    const bool video = m_Call && m_Call->isVideo();
    QVariantHash v;
    for (auto mode = m_Modes.cbegin(); mode != m_Modes.cend(); ++mode)
        v.insert(mode.key(), mode.value());

    for (const QString& side : {QStringLiteral("Send"), QStringLiteral("Recv")}) {
        const bool send = side == QLatin1String("Send");
        v.insert(side + QLatin1String("Apltype"), KOpusPayloadType);
        v.insert(side + QLatin1String("Aplname"), QStringLiteral("opus"));
        v.insert(side + QLatin1String("Aplfreq"), 48000);
        v.insert(side + QLatin1String("Apacsize"), 960);
        v.insert(side + QLatin1String("Achannels"), 2);
        // The remainders keep each rate in a band: 32000 to 33600 for sending, 30000 to 31800 for
        // receiving. At n = 3 they are 33200 and 30600.
        v.insert(side + QLatin1String("Arate"), send ? 32000 + (n % 5) * 400 : 30000 + (n * 3 % 7) * 300);
    }

    v.insert(QStringLiteral("NsStatus"), m_Modes.value(QStringLiteral("NsModes")) != 0);
    v.insert(QStringLiteral("AgcStatus"), m_Modes.value(QStringLiteral("AgcStatusMode")) != 0);
    v.insert(QStringLiteral("AgcConfigTargetLevel"), 3);
    v.insert(QStringLiteral("AgcConfigDigitalComprGainDB"), 9);
    v.insert(QStringLiteral("AgcConfigLimiterEnable"), true);
    const bool echoControl = m_Modes.value(QStringLiteral("EcModes")) != 0;
    v.insert(QStringLiteral("EcStatus"), echoControl);
    v.insert(QStringLiteral("EcMetric"), echoControl);
    const int erl = 18 + n % 4;
    // With echo control off ERLE is zero and RERL equals ERL. With it on, n = 6 gives 20, 27 and
    // 47 for ERL, ERLE and RERL.
    const int erle = echoControl ? 24 + n * 5 % 9 : 0;
    v.insert(QStringLiteral("ERL"), erl);
    v.insert(QStringLiteral("ERLE"), erle);
    v.insert(QStringLiteral("RERL"), erl + erle);
    v.insert(QStringLiteral("ANLP"), 30 + n % 6);
    v.insert(QStringLiteral("DelayMedian"), 40 + n * 7 % 11);
    v.insert(QStringLiteral("DelayStd"), 3 + n % 3);
    // Swings around 160, between 120 and 200; n = 1 gives 186.
    v.insert(QStringLiteral("MicVolume"), 160 + int(std::lround(40 * std::sin(n * 0.7))));

    v.insert(QStringLiteral("decodeMs"), 2 + n % 3);
    v.insert(QStringLiteral("decodeMaxMs"), 6 + n % 5);
    v.insert(QStringLiteral("decodeCurDelay"), 60 + n * 3 % 20);
    v.insert(QStringLiteral("decodeTarDelay"), 70);
    v.insert(QStringLiteral("decodeJitBufMs"), 40 + n * 5 % 17);
    v.insert(QStringLiteral("decodeMinPlayDelay"), 0);
    v.insert(QStringLiteral("decodeRenderDelay"), m_SoftwareRenderer ? 10 : 4);

    // The first key frame is counted from sample zero, when there are no frames yet. At n = 20
    // there are 3 key frames among 600, so 597 delta frames are sent and 596 received.
    const int keyFrames = video ? 1 + n / KKeyFrameEverySamples : 0;
    const int frames = video ? n * KFramesPerSecond : 0;
    for (const QString& side : {QStringLiteral("send"), QStringLiteral("recv")}) {
        const bool send = side == QLatin1String("send");
        v.insert(side + QLatin1String("VidCodecName"), video ? QStringLiteral("VP8") : QString());
        v.insert(side + QLatin1String("VidCodecSize"), video ? (send ? QSize(1280, 720) : QSize(960, 540)) : QSize());
        v.insert(side + QLatin1String("VidCodecType"), video ? KVp8PayloadType : 0);
        v.insert(side + QLatin1String("VidCodecMaxFramerate"), video ? KFramesPerSecond : 0);
        v.insert(side + QLatin1String("VidCodecMinBitrate"), video ? 50 : 0);
        v.insert(side + QLatin1String("VidCodecStartBitrate"), video ? 300 : 0);
        v.insert(side + QLatin1String("VidCodecTargetBitrate"), video ? 1200 + (n % 4) * 50 : 0);
        v.insert(side + QLatin1String("VidCodecMaxBitrate"), video ? 2000 : 0);
    }
    v.insert(QStringLiteral("vidCodecTargetBitrate"), video ? 1150 + (n % 6) * 25 : 0);
    v.insert(QStringLiteral("sentVidKeyFrames"), keyFrames);
    // At n = 0 the difference is 0 - 1, which qMax lifts to zero.
    v.insert(QStringLiteral("sentVidDeltaFrames"), qMax(0, frames - keyFrames));
    v.insert(QStringLiteral("vidSendDelayAvg"), video ? 12 + n % 4 : 0);
    v.insert(QStringLiteral("vidSendDelayMax"), video ? 30 + n * 3 % 10 : 0);
    v.insert(QStringLiteral("recvVidKeyFrames"), keyFrames);
    v.insert(QStringLiteral("recvVidDeltaFrames"), qMax(0, frames - keyFrames - n / 20));
    v.insert(QStringLiteral("receiveSideDelayMs"), video ? 80 + n * 7 % 25 : 0);
    v.insert(QStringLiteral("recvVidDelayDiscarded"), video ? n / 30 : 0);
    v.insert(QStringLiteral("recvVidDiscarded"), video ? n / 20 : 0);
    v.insert(QStringLiteral("recvFrameRate"), video ? KFramesPerSecond - n % 2 : 0);
    v.insert(QStringLiteral("recvBitRate"), video ? 1100 + n * 13 % 150 : 0);
    v.insert(QStringLiteral("outFrameRate"), video ? KFramesPerSecond : 0);
    v.insert(QStringLiteral("outBitRate"), video ? 1180 + n * 11 % 120 : 0);
    // Replaced in one step, after all the keys are filled in.
    m_Values = v;
}

} // namespace MediaEngine
} // namespace Orq
