// The demo room account as someone trying the room's branding meets it: set up with the account
// `room`, the room's window wears the colours and logo of the demo branding folder, which a user
// can change.
#include "../../common/qmlwarnings.h"
#include "confroomitems.h"
#include "roommodemain.h"
#include "roomsetup.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/utils/style.h"

#include <Orq/Utils/Path.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

using TestSupport::ConfRoom::saveShot;
using TestSupport::ConfRoom::shown;
using TestSupport::ConfRoom::textOf;
using TestSupport::Demo::app;

// The colour the table of the demo branding folder gives the name; invalid when it names none.
QColor tableColour(const QString& name)
{
    QFile table(QDir(Orq::Utils::Path::writableDataPath()).filePath(QStringLiteral("demo-branding/room-colours.csv")));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return QColor();
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().trimmed().split(',');
        if (fields.size() == 2 && QString::fromUtf8(fields.at(0)) == name)
            return QColor(QString::fromUtf8(fields.at(1)));
    }
    return QColor();
}

} // namespace

class TestConfRoomBrandingRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
        QVERIFY2(TestSupport::ConfRoom::setUpRoom(QStringLiteral("room")), "the demo room account did not sign in");
        QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
    }

    void demoRoomWearsItsBranding()
    {
        QML::ConferenceRoomAppWindow* room = app()->conferenceRoomWindow();
        QTRY_COMPARE(textOf(room, QStringLiteral("roomName")), QStringLiteral("Harbour Room"));
        const QColor background = tableColour(QStringLiteral("conferenceRoomBackground"));
        QVERIFY2(background.isValid(), "the demo branding folder has no background colour");
        QTRY_COMPARE(room->rootObject()->property("color").value<QColor>(), background);
        QTRY_VERIFY(shown(room, "brandingLogo"));
        QSignalSpy frame(room, &QQuickWindow::frameSwapped);
        room->update();
        QVERIFY(frame.wait());
        saveShot(room, QStringLiteral("branding-demo-room"));
    }
};

SOFTPHONE_ROOM_MODE_TEST_MAIN(TestConfRoomBrandingRoad)
#include "tst_confroombrandingroad.moc"
