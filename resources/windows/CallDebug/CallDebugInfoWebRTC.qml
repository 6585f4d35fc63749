import QtQuick 2.12
import Kelvandor 2.0

// The media statistics and audio processing modes of one call ("debugInfo"). Every line is bound
// to the figures, so the window follows them as they change; F5 starts the figures over.
Rectangle {
    id: root
    objectName: "callDebugRoot"

    readonly property int boxWidth: 400
    readonly property int margin: 10

    readonly property string nsModesText: "NsModes:\n0 kNsLowSuppression\n1 kNsModerateSuppression\n"
                                          + "2 kNsHighSuppression\n3 kNsVeryHighSuppression"
    readonly property string agcModesText: "AgcModes:\n0 kAgcUnchanged\n1 kAgcDefault\n2 kAgcAdaptiveAnalog\n"
                                           + "3 kAgcAdaptiveDigital\n4 kAgcFixedDigital"
    readonly property string ecModesText: "EcModes:\n0 kEcUnchanged\n1 kEcDefault\n2 kEcConference\n"
                                          + "3 kEcAec\n4 kEcAecm"

    function sizeText(size) {
        return size ? size.width + "x" + size.height : ""
    }

    width: 400
    height: 600
    focus: true
    color: newZorvStyle.getColor("ChatBackground")

    Keys.onPressed: {
        if (event.key === Qt.Key_F5) {
            debugInfo.init()
            event.accepted = true
        }
    }

    ToolTip {
        id: modeToolTip
        objectName: "callDebugToolTip"
    }

    Text {
        id: errorLine
        objectName: "lastError"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: root.margin
        y: root.margin
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: debugInfo.lastError
        visible: text !== ""
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.body
        color: newZorvStyle.getColor("ErrorText")
    }

    Flickable {
        id: flick
        objectName: "callDebugFlickable"
        anchors.top: errorLine.visible ? errorLine.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.margin
        contentWidth: width
        contentHeight: grid.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: grid
            objectName: "callDebugGrid"
            width: flick.width
            columns: Math.floor(width / root.boxWidth) + 1
            spacing: root.margin
            readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

            DebugBox {
                width: grid.cellWidth
                title: qsTr("Video (Sent) statistics") + rootWindow.languageChangeProperty
                lines: [
                    {label: "Codec", value: debugInfo.sendVidCodecName},
                    {label: "Size", value: root.sizeText(debugInfo.sendVidCodecSize)},
                    {label: "PlType", value: debugInfo.sendVidCodecType},
                    {label: "FPS(max)", value: debugInfo.sendVidCodecMaxFramerate},
                    {label: "Bitrate(min)", value: debugInfo.sendVidCodecMinBitrate},
                    {label: "Bitrate(start)", value: debugInfo.sendVidCodecStartBitrate},
                    {label: "Bitrate(target)", value: debugInfo.sendVidCodecTargetBitrate},
                    {label: "Bitrate(max)", value: debugInfo.sendVidCodecMaxBitrate},
                    {label: "Rate Ctrl Target", value: debugInfo.vidCodecTargetBitrate},
                    {label: "Sent Keyframes", value: debugInfo.sentVidKeyFrames},
                    {label: "Sent Deltaframes", value: debugInfo.sentVidDeltaFrames},
                    {label: "Send delay (avg)", value: debugInfo.vidSendDelayAvg},
                    {label: "Send delay (max)", value: debugInfo.vidSendDelayMax}
                ]
            }

            DebugBox {
                width: grid.cellWidth
                title: qsTr("Video (Recv) statistics") + rootWindow.languageChangeProperty
                lines: [
                    {label: "Codec", value: debugInfo.recvVidCodecName},
                    {label: "Size", value: root.sizeText(debugInfo.recvVidCodecSize)},
                    {label: "PlType", value: debugInfo.recvVidCodecType},
                    {label: "FPS(max)", value: debugInfo.recvVidCodecMaxFramerate},
                    {label: "Bitrate(min)", value: debugInfo.recvVidCodecMinBitrate},
                    {label: "Bitrate(start)", value: debugInfo.recvVidCodecStartBitrate},
                    {label: "Bitrate(target)", value: debugInfo.recvVidCodecTargetBitrate},
                    {label: "Bitrate(max)", value: debugInfo.recvVidCodecMaxBitrate},
                    {label: "Recv Keyframes", value: debugInfo.recvVidKeyFrames},
                    {label: "Recv Deltaframes", value: debugInfo.recvVidDeltaFrames},
                    {label: "Recv delay", value: debugInfo.receiveSideDelayMs},
                    {label: "Discarded frames (delay)", value: debugInfo.recvVidDelayDiscarded},
                    {label: "Discarded frames (other)", value: debugInfo.recvVidDiscarded}
                ]
            }

            DebugBox {
                objectName: "audioStatistics"
                width: grid.cellWidth
                toolTip: modeToolTip
                title: qsTr("Audio statistics") + rootWindow.languageChangeProperty
                lines: [
                    {label: "NsStatus", value: debugInfo.NsStatus},
                    {label: "NsModes", value: debugInfo.NsModes, description: root.nsModesText},
                    {label: "AgcStatus", value: debugInfo.AgcStatus},
                    {label: "AgcStatusMode", value: debugInfo.AgcStatusMode, description: root.agcModesText},
                    {label: "AgcConfigTargetLevel", value: debugInfo.AgcConfigTargetLevel},
                    {label: "AgcConfigDigitalComprGainDB", value: debugInfo.AgcConfigDigitalComprGainDB},
                    {label: "AgcConfigLimiterEnable", value: debugInfo.AgcConfigLimiterEnable},
                    {label: "EcStatus", value: debugInfo.EcStatus},
                    {label: "EcMode", value: debugInfo.EcModes, description: root.ecModesText},
                    {label: "EcMetric", value: debugInfo.EcMetric},
                    {label: "ERL", value: debugInfo.ERL},
                    {label: "ERLE", value: debugInfo.ERLE},
                    {label: "RERL", value: debugInfo.RERL},
                    {label: "ANLP", value: debugInfo.ANLP},
                    {label: "Delay_median (ms)", value: debugInfo.DelayMedian},
                    {label: "Delay_std (ms)", value: debugInfo.DelayStd},
                    {label: "TransientSuppression", value: debugInfo.TransientSuppression}
                ]
            }

            DebugBox {
                width: grid.cellWidth
                title: qsTr("Audio modes") + rootWindow.languageChangeProperty

                ModeInput {
                    name: "NsMode"
                    onApply: debugInfo.NsModes = value
                }
                ModeInput {
                    name: "AgcMode"
                    onApply: debugInfo.AgcStatusMode = value
                }
                ModeInput {
                    name: "EcMode"
                    onApply: debugInfo.EcModes = value
                }
                ModeInput {
                    name: "TransientSuppression"
                    onApply: debugInfo.TransientSuppression = value
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: qsTr("Mouse-over modes in Audio statistics to see descriptions") + "\n\t"
                          + qsTr("0 to disable.") + rootWindow.languageChangeProperty
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.body
                    color: newZorvStyle.getColor("SecondaryContentText")
                }
            }

            DebugBox {
                width: grid.cellWidth
                title: qsTr("Volume") + rootWindow.languageChangeProperty
                lines: [{label: "Mic Level", value: debugInfo.MicVolume}]
            }

            DebugBox {
                width: grid.cellWidth
                title: qsTr("Decode Timing") + rootWindow.languageChangeProperty
                lines: [
                    {label: "Decode (ms)", value: debugInfo.decodeMs},
                    {label: "Decode Max (ms)", value: debugInfo.decodeMaxMs},
                    {label: "Decode Current delay (ms)", value: debugInfo.decodeCurDelay},
                    {label: "Decode Target delay (ms)", value: debugInfo.decodeTarDelay},
                    {label: "Jitter Buffer (ms)", value: debugInfo.decodeJitBufMs},
                    {label: "Min Play Delay (ms)", value: debugInfo.decodeMinPlayDelay},
                    {label: "Render Delay (ms)", value: debugInfo.decodeRenderDelay}
                ]
            }

            DebugBox {
                width: grid.cellWidth
                title: qsTr("Audio Codecs") + rootWindow.languageChangeProperty
                lines: [
                    {label: "Sent pltype", value: debugInfo.SendApltype},
                    {label: "Sent codec", value: debugInfo.SendAplname},
                    {label: "Sent pl.freq (Hz)", value: debugInfo.SendAplfreq},
                    {label: "Sent pack size (samples)", value: debugInfo.SendApacsize},
                    {label: "Sent channels", value: debugInfo.SendAchannels},
                    {label: "Sent rate (bps)", value: debugInfo.SendArate},
                    {label: "Recv pltype", value: debugInfo.RecvApltype},
                    {label: "Recv codec", value: debugInfo.RecvAplname},
                    {label: "Recv pl.freq (Hz)", value: debugInfo.RecvAplfreq},
                    {label: "Recv pack size (samples)", value: debugInfo.RecvApacsize},
                    {label: "Recv channels", value: debugInfo.RecvAchannels},
                    {label: "Recv rate (bps)", value: debugInfo.RecvArate}
                ]
            }

            DebugBox {
                width: grid.cellWidth
                title: qsTr("Received video stream statistics") + rootWindow.languageChangeProperty
                lines: [
                    {label: "Framerate", value: debugInfo.recvFrameRate},
                    {label: "Bitrate (kbps)", value: debugInfo.recvBitRate}
                ]
            }

            DebugBox {
                width: grid.cellWidth
                title: qsTr("Sent video stream statistics") + rootWindow.languageChangeProperty
                lines: [
                    {label: "Framerate", value: debugInfo.outFrameRate},
                    {label: "Bitrate (kbps)", value: debugInfo.outBitRate}
                ]
            }
        }
    }
}
