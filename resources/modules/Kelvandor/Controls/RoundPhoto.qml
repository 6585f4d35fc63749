import QtQuick 2.5

// A picture cut to a circle, for the photos of people. The clipped drawing is made only once the
// picture has loaded, so an item without a photo costs one empty Image.
Item {
    id: root

    property alias source: picture.source
    readonly property bool ready: picture.status === Image.Ready

    Image {
        id: picture
        anchors.fill: parent
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectCrop
        visible: false
    }

    Loader {
        anchors.fill: parent
        active: root.ready
        sourceComponent: Canvas {
            // The canvas loads the picture itself: an Image item is not drawable on every scene
            // graph backend.
            readonly property url photo: picture.source
            onPhotoChanged: {
                loadImage(photo)
                requestPaint()
            }
            Component.onCompleted: loadImage(photo)
            onImageLoaded: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                if (!isImageLoaded(photo))
                    return
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, Math.min(width, height) / 2, 0, Math.PI * 2, false)
                ctx.closePath()
                ctx.clip()
                ctx.drawImage(photo, 0, 0, width, height)
            }
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
        }
    }
}
