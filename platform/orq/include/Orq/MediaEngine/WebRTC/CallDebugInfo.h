/*
 * Serves a call's media figures to a view through Qt properties, one read-only getter per figure,
 * out of a single hash held in the object. Property name and hash key are spelled the same, so the
 * hash is the contract with CallStatistics, whose values() has the same type. Reading goes from
 * that hash through a typed getter to the view, which rereads on changed(). Writing goes the other
 * way and exists just for the audio modes, whose setters meet in setMode. Error text travels apart
 * from the figures, with its own field and signal.
 */
#pragma once

#include <Orq/MediaEngine/CallBase.h>

#include <QObject>
#include <QSize>
#include <QString>
#include <QVariantHash>

namespace Orq {
namespace MediaEngine {
// The class is used here just as a pointer type, so a declaration is enough. A source file that
// calls through the pointer needs CallStatistics.h itself.
class CallStatistics;
namespace WebRTC {

// What the media engine reports of one call for its debug window: codecs, frame and bit rates,
// delays and the audio processing modes. Every value follows the call's statistics (changed() on
// each new sample); the four modes are also written, which the call's audio processing takes
// over. Without a call, or once it ended, the values stay as they were and lastError says why.
class CallDebugInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sendVidCodecName READ getSendVidCodecName NOTIFY changed)
    Q_PROPERTY(QSize sendVidCodecSize READ getSendVidCodecSize NOTIFY changed)
    Q_PROPERTY(int sendVidCodecType READ getSendVidCodecType NOTIFY changed)
    Q_PROPERTY(int sendVidCodecMaxFramerate READ getSendVidCodecMaxFramerate NOTIFY changed)
    Q_PROPERTY(int sendVidCodecMinBitrate READ getSendVidCodecMinBitrate NOTIFY changed)
    Q_PROPERTY(int sendVidCodecStartBitrate READ getSendVidCodecStartBitrate NOTIFY changed)
    Q_PROPERTY(int sendVidCodecTargetBitrate READ getSendVidCodecTargetBitrate NOTIFY changed)
    Q_PROPERTY(int sendVidCodecMaxBitrate READ getSendVidCodecMaxBitrate NOTIFY changed)
    Q_PROPERTY(int vidCodecTargetBitrate READ getVidCodecTargetBitrate NOTIFY changed)
    Q_PROPERTY(int sentVidKeyFrames READ getSentVidKeyFrames NOTIFY changed)
    Q_PROPERTY(int sentVidDeltaFrames READ getSentVidDeltaFrames NOTIFY changed)
    Q_PROPERTY(int vidSendDelayAvg READ getVidSendDelayAvg NOTIFY changed)
    Q_PROPERTY(int vidSendDelayMax READ getVidSendDelayMax NOTIFY changed)
    Q_PROPERTY(QString recvVidCodecName READ getRecvVidCodecName NOTIFY changed)
    Q_PROPERTY(QSize recvVidCodecSize READ getRecvVidCodecSize NOTIFY changed)
    Q_PROPERTY(int recvVidCodecType READ getRecvVidCodecType NOTIFY changed)
    Q_PROPERTY(int recvVidCodecMaxFramerate READ getRecvVidCodecMaxFramerate NOTIFY changed)
    Q_PROPERTY(int recvVidCodecMinBitrate READ getRecvVidCodecMinBitrate NOTIFY changed)
    Q_PROPERTY(int recvVidCodecStartBitrate READ getRecvVidCodecStartBitrate NOTIFY changed)
    Q_PROPERTY(int recvVidCodecTargetBitrate READ getRecvVidCodecTargetBitrate NOTIFY changed)
    Q_PROPERTY(int recvVidCodecMaxBitrate READ getRecvVidCodecMaxBitrate NOTIFY changed)
    Q_PROPERTY(int recvVidKeyFrames READ getRecvVidKeyFrames NOTIFY changed)
    Q_PROPERTY(int recvVidDeltaFrames READ getRecvVidDeltaFrames NOTIFY changed)
    Q_PROPERTY(int receiveSideDelayMs READ getReceiveSideDelayMs NOTIFY changed)
    Q_PROPERTY(int recvVidDelayDiscarded READ getRecvVidDelayDiscarded NOTIFY changed)
    Q_PROPERTY(int recvVidDiscarded READ getRecvVidDiscarded NOTIFY changed)
    Q_PROPERTY(bool NsStatus READ getNsStatus NOTIFY changed)
    Q_PROPERTY(bool AgcStatus READ getAgcStatus NOTIFY changed)
    Q_PROPERTY(int AgcConfigTargetLevel READ getAgcConfigTargetLevel NOTIFY changed)
    Q_PROPERTY(int AgcConfigDigitalComprGainDB READ getAgcConfigDigitalComprGainDB NOTIFY changed)
    Q_PROPERTY(bool AgcConfigLimiterEnable READ getAgcConfigLimiterEnable NOTIFY changed)
    Q_PROPERTY(bool EcStatus READ getEcStatus NOTIFY changed)
    Q_PROPERTY(bool EcMetric READ getEcMetric NOTIFY changed)
    Q_PROPERTY(int ERL READ getERL NOTIFY changed)
    Q_PROPERTY(int ERLE READ getERLE NOTIFY changed)
    Q_PROPERTY(int RERL READ getRERL NOTIFY changed)
    Q_PROPERTY(int ANLP READ getANLP NOTIFY changed)
    Q_PROPERTY(int DelayMedian READ getDelayMedian NOTIFY changed)
    Q_PROPERTY(int DelayStd READ getDelayStd NOTIFY changed)
    Q_PROPERTY(int MicVolume READ getMicVolume NOTIFY changed)
    Q_PROPERTY(int decodeMs READ getDecodeMs NOTIFY changed)
    Q_PROPERTY(int decodeMaxMs READ getDecodeMaxMs NOTIFY changed)
    Q_PROPERTY(int decodeCurDelay READ getDecodeCurDelay NOTIFY changed)
    Q_PROPERTY(int decodeTarDelay READ getDecodeTarDelay NOTIFY changed)
    Q_PROPERTY(int decodeJitBufMs READ getDecodeJitBufMs NOTIFY changed)
    Q_PROPERTY(int decodeMinPlayDelay READ getDecodeMinPlayDelay NOTIFY changed)
    Q_PROPERTY(int decodeRenderDelay READ getDecodeRenderDelay NOTIFY changed)
    Q_PROPERTY(int SendApltype READ getSendApltype NOTIFY changed)
    Q_PROPERTY(QString SendAplname READ getSendAplname NOTIFY changed)
    Q_PROPERTY(int SendAplfreq READ getSendAplfreq NOTIFY changed)
    Q_PROPERTY(int SendApacsize READ getSendApacsize NOTIFY changed)
    Q_PROPERTY(int SendAchannels READ getSendAchannels NOTIFY changed)
    Q_PROPERTY(int SendArate READ getSendArate NOTIFY changed)
    Q_PROPERTY(int RecvApltype READ getRecvApltype NOTIFY changed)
    Q_PROPERTY(QString RecvAplname READ getRecvAplname NOTIFY changed)
    Q_PROPERTY(int RecvAplfreq READ getRecvAplfreq NOTIFY changed)
    Q_PROPERTY(int RecvApacsize READ getRecvApacsize NOTIFY changed)
    Q_PROPERTY(int RecvAchannels READ getRecvAchannels NOTIFY changed)
    Q_PROPERTY(int RecvArate READ getRecvArate NOTIFY changed)
    Q_PROPERTY(int recvFrameRate READ getRecvFrameRate NOTIFY changed)
    Q_PROPERTY(int recvBitRate READ getRecvBitRate NOTIFY changed)
    Q_PROPERTY(int outFrameRate READ getOutFrameRate NOTIFY changed)
    Q_PROPERTY(int outBitRate READ getOutBitRate NOTIFY changed)
    Q_PROPERTY(int NsModes READ getNsModes WRITE setNsModes NOTIFY changed)
    Q_PROPERTY(int AgcStatusMode READ getAgcStatusMode WRITE setAgcStatusMode NOTIFY changed)
    Q_PROPERTY(int EcModes READ getEcModes WRITE setEcModes NOTIFY changed)
    Q_PROPERTY(int TransientSuppression READ getTransientSuppression WRITE setTransientSuppression NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
public:
    // The parent may be left out; with one, the usual QObject ownership holds and the parent
    // deletes this object. The constructor is not explicit, so a CallBasePtr also converts where a
    // const CallDebugInfo reference is expected.
    CallDebugInfo(const CallBasePtr& call, QObject* parent = nullptr);

    // The pattern of the getters below: look the key up in m_Values and convert the QVariant
    // found. A missing key gives an invalid QVariant, which converts to a null string here, so a
    // misspelled key fails silently. Renaming a figure means changing the property, this key and
    // the key on the statistics side together.
    QString getSendVidCodecName() const { return m_Values.value(QStringLiteral("sendVidCodecName")).toString(); }
    // A missing size comes back as a default QSize, -1 by -1 and not 0 by 0, so isValid() tells
    // whether a size was reported.
    QSize getSendVidCodecSize() const { return m_Values.value(QStringLiteral("sendVidCodecSize")).toSize(); }
    int getSendVidCodecType() const { return m_Values.value(QStringLiteral("sendVidCodecType")).toInt(); }
    // For the whole numbers a missing entry reads as 0, the same as a reported zero; the getter
    // alone cannot tell them apart. QVariant rounds a stored fraction, so 29.6 would read as 30.
    int getSendVidCodecMaxFramerate() const
    {
        return m_Values.value(QStringLiteral("sendVidCodecMaxFramerate")).toInt();
    }
    int getSendVidCodecMinBitrate() const { return m_Values.value(QStringLiteral("sendVidCodecMinBitrate")).toInt(); }
    int getSendVidCodecStartBitrate() const
    {
        return m_Values.value(QStringLiteral("sendVidCodecStartBitrate")).toInt();
    }
    int getSendVidCodecTargetBitrate() const
    {
        return m_Values.value(QStringLiteral("sendVidCodecTargetBitrate")).toInt();
    }
    int getSendVidCodecMaxBitrate() const { return m_Values.value(QStringLiteral("sendVidCodecMaxBitrate")).toInt(); }
    // A separate entry from sendVidCodecTargetBitrate above, although the names differ by one
    // prefix; neither getter falls back on the other.
    int getVidCodecTargetBitrate() const { return m_Values.value(QStringLiteral("vidCodecTargetBitrate")).toInt(); }
    int getSentVidKeyFrames() const { return m_Values.value(QStringLiteral("sentVidKeyFrames")).toInt(); }
    int getSentVidDeltaFrames() const { return m_Values.value(QStringLiteral("sentVidDeltaFrames")).toInt(); }
    int getVidSendDelayAvg() const { return m_Values.value(QStringLiteral("vidSendDelayAvg")).toInt(); }
    int getVidSendDelayMax() const { return m_Values.value(QStringLiteral("vidSendDelayMax")).toInt(); }
    // The receiving half repeats the eight codec values of the sending half under recvVid keys.
    // The two are independent entries, so a call may show one size sent and another received.
    QString getRecvVidCodecName() const { return m_Values.value(QStringLiteral("recvVidCodecName")).toString(); }
    QSize getRecvVidCodecSize() const { return m_Values.value(QStringLiteral("recvVidCodecSize")).toSize(); }
    int getRecvVidCodecType() const { return m_Values.value(QStringLiteral("recvVidCodecType")).toInt(); }
    int getRecvVidCodecMaxFramerate() const
    {
        return m_Values.value(QStringLiteral("recvVidCodecMaxFramerate")).toInt();
    }
    int getRecvVidCodecMinBitrate() const { return m_Values.value(QStringLiteral("recvVidCodecMinBitrate")).toInt(); }
    int getRecvVidCodecStartBitrate() const
    {
        return m_Values.value(QStringLiteral("recvVidCodecStartBitrate")).toInt();
    }
    int getRecvVidCodecTargetBitrate() const
    {
        return m_Values.value(QStringLiteral("recvVidCodecTargetBitrate")).toInt();
    }
    int getRecvVidCodecMaxBitrate() const { return m_Values.value(QStringLiteral("recvVidCodecMaxBitrate")).toInt(); }
    int getRecvVidKeyFrames() const { return m_Values.value(QStringLiteral("recvVidKeyFrames")).toInt(); }
    int getRecvVidDeltaFrames() const { return m_Values.value(QStringLiteral("recvVidDeltaFrames")).toInt(); }
    // The key spells out "receive", unlike the recv keys around it. Shortening it to match them
    // would make the lookup miss and the value read 0.
    int getReceiveSideDelayMs() const { return m_Values.value(QStringLiteral("receiveSideDelayMs")).toInt(); }
    // This and recvVidDiscarded are two counts looked up on their own; nothing here adds them or
    // takes one from the other.
    int getRecvVidDelayDiscarded() const { return m_Values.value(QStringLiteral("recvVidDelayDiscarded")).toInt(); }
    int getRecvVidDiscarded() const { return m_Values.value(QStringLiteral("recvVidDiscarded")).toInt(); }
    // toBool turns any nonzero number into true, and a missing entry reads as false. False can
    // therefore mean either off or not reported.
    bool getNsStatus() const { return m_Values.value(QStringLiteral("NsStatus")).toBool(); }
    // Whether gain control is on, as a bool; the mode is the separate number under AgcStatusMode.
    // NsStatus with NsModes and EcStatus with EcModes are split the same way.
    bool getAgcStatus() const { return m_Values.value(QStringLiteral("AgcStatus")).toBool(); }
    int getAgcConfigTargetLevel() const { return m_Values.value(QStringLiteral("AgcConfigTargetLevel")).toInt(); }
    int getAgcConfigDigitalComprGainDB() const
    {
        return m_Values.value(QStringLiteral("AgcConfigDigitalComprGainDB")).toInt();
    }
    bool getAgcConfigLimiterEnable() const { return m_Values.value(QStringLiteral("AgcConfigLimiterEnable")).toBool(); }
    bool getEcStatus() const { return m_Values.value(QStringLiteral("EcStatus")).toBool(); }
    bool getEcMetric() const { return m_Values.value(QStringLiteral("EcMetric")).toBool(); }
    // The echo figures are plain signed numbers passed on as stored, with no range applied, so a
    // negative value reaches the view unchanged.
    int getERL() const { return m_Values.value(QStringLiteral("ERL")).toInt(); }
    int getERLE() const { return m_Values.value(QStringLiteral("ERLE")).toInt(); }
    int getRERL() const { return m_Values.value(QStringLiteral("RERL")).toInt(); }
    int getANLP() const { return m_Values.value(QStringLiteral("ANLP")).toInt(); }
    int getDelayMedian() const { return m_Values.value(QStringLiteral("DelayMedian")).toInt(); }
    int getDelayStd() const { return m_Values.value(QStringLiteral("DelayStd")).toInt(); }
    int getMicVolume() const { return m_Values.value(QStringLiteral("MicVolume")).toInt(); }
    // The decode keys go back to a lower-case first letter after the capitals of the audio
    // processing ones. QString keys compare by case, so "DecodeMs" would find nothing.
    int getDecodeMs() const { return m_Values.value(QStringLiteral("decodeMs")).toInt(); }
    int getDecodeMaxMs() const { return m_Values.value(QStringLiteral("decodeMaxMs")).toInt(); }
    int getDecodeCurDelay() const { return m_Values.value(QStringLiteral("decodeCurDelay")).toInt(); }
    int getDecodeTarDelay() const { return m_Values.value(QStringLiteral("decodeTarDelay")).toInt(); }
    int getDecodeJitBufMs() const { return m_Values.value(QStringLiteral("decodeJitBufMs")).toInt(); }
    int getDecodeMinPlayDelay() const { return m_Values.value(QStringLiteral("decodeMinPlayDelay")).toInt(); }
    // The figure to look at after switchRendering, since the software renderer has the longer
    // render delay.
    int getDecodeRenderDelay() const { return m_Values.value(QStringLiteral("decodeRenderDelay")).toInt(); }
    // Audio codec keys begin with a capital Send or Recv, video ones with a small letter. Asking
    // for "sendApltype" would miss the entry and give 0.
    int getSendApltype() const { return m_Values.value(QStringLiteral("SendApltype")).toInt(); }
    QString getSendAplname() const { return m_Values.value(QStringLiteral("SendAplname")).toString(); }
    int getSendAplfreq() const { return m_Values.value(QStringLiteral("SendAplfreq")).toInt(); }
    int getSendApacsize() const { return m_Values.value(QStringLiteral("SendApacsize")).toInt(); }
    int getSendAchannels() const { return m_Values.value(QStringLiteral("SendAchannels")).toInt(); }
    int getSendArate() const { return m_Values.value(QStringLiteral("SendArate")).toInt(); }
    int getRecvApltype() const { return m_Values.value(QStringLiteral("RecvApltype")).toInt(); }
    QString getRecvAplname() const { return m_Values.value(QStringLiteral("RecvAplname")).toString(); }
    int getRecvAplfreq() const { return m_Values.value(QStringLiteral("RecvAplfreq")).toInt(); }
    int getRecvApacsize() const { return m_Values.value(QStringLiteral("RecvApacsize")).toInt(); }
    int getRecvAchannels() const { return m_Values.value(QStringLiteral("RecvAchannels")).toInt(); }
    int getRecvArate() const { return m_Values.value(QStringLiteral("RecvArate")).toInt(); }
    int getRecvFrameRate() const { return m_Values.value(QStringLiteral("recvFrameRate")).toInt(); }
    int getRecvBitRate() const { return m_Values.value(QStringLiteral("recvBitRate")).toInt(); }
    // The outgoing rates are keyed with "out", not "send", while the incoming ones keep "recv".
    int getOutFrameRate() const { return m_Values.value(QStringLiteral("outFrameRate")).toInt(); }
    int getOutBitRate() const { return m_Values.value(QStringLiteral("outBitRate")).toInt(); }
    // The four modes are read from m_Values like the other figures, not from the statistics object
    // directly, so a getter shows what the hash last held.
    int getNsModes() const { return m_Values.value(QStringLiteral("NsModes")).toInt(); }
    int getAgcStatusMode() const { return m_Values.value(QStringLiteral("AgcStatusMode")).toInt(); }
    int getEcModes() const { return m_Values.value(QStringLiteral("EcModes")).toInt(); }
    int getTransientSuppression() const { return m_Values.value(QStringLiteral("TransientSuppression")).toInt(); }

    // The name handed on is the same key the getter reads and one of the four that
    // CallStatistics::setAudioMode lists. The number is passed on unchecked by these setters.
    void setNsModes(int mode) { setMode(QStringLiteral("NsModes"), mode); }
    void setAgcStatusMode(int mode) { setMode(QStringLiteral("AgcStatusMode"), mode); }
    void setEcModes(int mode) { setMode(QStringLiteral("EcModes"), mode); }
    void setTransientSuppression(int mode) { setMode(QStringLiteral("TransientSuppression"), mode); }

    // Kept outside m_Values, so a new set of figures does not by itself replace the message.
    QString lastError() const { return m_LastError; }

    // Starts over: the call's counters begin again from zero.
    Q_INVOKABLE void init();
    // Swaps the call's video renderer between the scene graph and the software one.
    void switchRendering();

signals:
    // One signal serves all the figures and carries no data: after a single emission, bindings on
    // any of them are evaluated again.
    void changed();
    // Separate from changed(), so a view bound to the message is not stirred by each sample.
    void lastErrorChanged();

private:
    // The getters see nothing but m_Values, so new figures must be in the hash before changed()
    // goes out; otherwise the bindings would reread the old ones.
    void refresh();
    // The common path of the four mode setters. A further writable mode needs a key that
    // CallStatistics knows as well as a property here.
    void setMode(const QString& name, int mode);
    // Bindings on lastError reread only on lastErrorChanged, so writing m_LastError without that
    // signal would leave the old text on screen.
    void setLastError(const QString& error);
    // The result is borrowed: the statistics are a child of their call and are deleted with it, so
    // do not delete the pointer or keep it in a field. It is not const, because setting a mode,
    // restarting and swapping the renderer change the object.
    CallStatistics* statistics() const;

    // No method takes another call, so watching a different one needs another CallDebugInfo.
    CallBasePtr m_Call;
    // Held here because the statistics object goes with its call, while the getters must still
    // answer afterwards. QVariantHash is implicitly shared, so taking over the hash from values()
    // copies no entries until one side changes.
    QVariantHash m_Values;
    QString m_LastError;
};

} // namespace WebRTC
} // namespace MediaEngine
} // namespace Orq
