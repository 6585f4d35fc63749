import QtQuick 2.5
import Kelvandor 2.0

// The column of outage banners; it takes no room while the service is fine.
Column {
    id: root

    property alias model: rows.model

    Repeater {
        id: rows

        CRSessionError {
            objectName: "sessionError" + index
            width: root.width
            text: model.display
        }
    }
}
