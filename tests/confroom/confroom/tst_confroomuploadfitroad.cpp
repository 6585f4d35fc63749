// The Upload logs window of a room device, opened with its shortcut on a 5:4 room panel, where the
// room's wide buttons are widest for the box: every button lies inside the box and shows its whole
// label, before and after an upload.
#include "../../common/qmlwarnings.h"
#include "confroomitems.h"
#include "roommodemain.h"
#include "roomsetup.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/components/ConferenceRoom/logs_uploader_dialog.h"
#include "libqml/utils/style.h"

#include <Orq/Simulation/LogUploadServer.h>

#include <QQuickItem>
#include <QRectF>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestSupport::ConfRoom::itemOf;
using TestSupport::ConfRoom::saveShot;
using TestSupport::ConfRoom::textOf;
using TestSupport::Demo::app;

// What is wrong with the button's place in the box; empty when it fits.
QString misfit(QQuickView* dialog, const QString& name)
{
    QQuickItem* box = qobject_cast<QQuickItem*>(dialog->rootObject());
    QQuickItem* button = itemOf(dialog, name);
    if (!box || !button)
        return name + QStringLiteral(" missing");
    if (!button->isVisible())
        return name + QStringLiteral(" hidden");
    const QRectF inBox = button->mapRectToItem(box, QRectF(0, 0, button->width(), button->height()));
    if (!QRectF(0, 0, box->width(), box->height()).contains(inBox))
        return QStringLiteral("%1 at x %2 to %3 sticks out of the box 0 to %4")
            .arg(name)
            .arg(inBox.left())
            .arg(inBox.right())
            .arg(box->width());
    for (QQuickItem* child : button->childItems()) {
        if (child->property("truncated").toBool())
            return name + QStringLiteral(" cuts its label");
    }
    return QString();
}

} // namespace

class TestConfRoomUploadFitRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    QTemporaryDir m_Temp;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Temp.isValid());
        qputenv("TMPDIR", m_Temp.path().toLocal8Bit());
        qputenv("QUORVANDEL_ROOM_SCREEN_SIZE", "1280x1024");
        TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
        QVERIFY(TestSupport::ConfRoom::setUpRoom());
        QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
    }

    void buttonsStayInTheBox()
    {
        QML::ConferenceRoomAppWindow* room = app()->conferenceRoomWindow();
        room->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(room));
        QTest::keyClick(room, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QML::LogsUploaderDialog* dialog = room->logsUploader();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        saveShot(dialog, QStringLiteral("upload-fit-1-editing"));
        for (const QString& name : {QStringLiteral("uploadLogsUploadButton"), QStringLiteral("uploadLogsCloseButton")})
            QVERIFY2(misfit(dialog, name).isEmpty(), qPrintable(misfit(dialog, name)));

        Orq::Simulation::LogUploadServer::setStepDelay(0);
        QVERIFY(TestSupport::click(dialog, itemOf(dialog, QStringLiteral("uploadLogsUploadButton"))));
        QTRY_COMPARE(textOf(dialog, QStringLiteral("uploadLogsStatus")), QStringLiteral("Logs successfully uploaded."));
        // The row lays its buttons out again before the next frame.
        QTRY_VERIFY2(misfit(dialog, QStringLiteral("uploadLogsCloseButton")).isEmpty(),
            qPrintable(misfit(dialog, QStringLiteral("uploadLogsCloseButton"))));
        saveShot(dialog, QStringLiteral("upload-fit-2-done"));
    }
};

SOFTPHONE_ROOM_MODE_TEST_MAIN(TestConfRoomUploadFitRoad)
#include "tst_confroomuploadfitroad.moc"
