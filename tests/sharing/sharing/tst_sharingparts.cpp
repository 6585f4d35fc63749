// The pieces of desktop sharing on their own: the "previews" images, the capture item that paints
// a capture when it arrives, the view of a received share, and the geometry rules of the selector's
// tooltip and the control panel.
#include "../../common/eventturns.h"
#include "../../common/testmain.h"

#include "Providers/scrape_preview_provider.h"
#include "libqml/items/future_image.h"
#include "libqml/items/view_share_yrm.h"
#include "libqml/window/share_control_panel.h"
#include "libqml/window/share_selector_tooltip.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/YrmHandler.h>
#include <Orq/Webcollab/WebcollabControllerNew.h>
#include <Orq/Webcollab/WebcollabNew.h>
#include <Orq/Webcollab/WindowModel.h>

#include <YRMClient/Future.h>
#include <YRMClient/ScrapingObject.h>
#include <YRMClient/ScrapingObjectManager.h>
#include <YRMClient/WindowInformationObject.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRasterWindow>
#include <QRect>
#include <QRectF>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QSize>
#include <QSizeF>
#include <QTest>

using YRMClient::Future;
using YRMClient::ScrapingObject;

namespace {

// A window with something drawn in it, so that captures of it have content.
class PaintedWindow : public QRasterWindow
{
protected:
    // One flat colour over the whole area means that a pixel sampled anywhere in a capture, scaled
    // or not, must be blue. Tests below compare the middle pixel with it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::blue);
    }
};

// The future has no result yet. The test settles it itself with setResult or setFailed, which puts
// the moment a capture arrives under its control.
QSharedPointer<Future<QImage>> pendingFuture()
{
    return QSharedPointer<Future<QImage>>(new Future<QImage>);
}

} // namespace

// The tests share m_Window, which initTestCase shows once and nothing hides afterwards. Everything
// else is built afresh in each test, so no share, view or capture item carries state into the next
// one.
class TestSharingParts : public QObject
{
    Q_OBJECT

    PaintedWindow m_Window;

    QString ownPid() const { return QString::number(QCoreApplication::applicationPid()); }

private slots:
    // Runs before any of the _data functions, which matters because previewIds_data reads the
    // window's id. The 320 x 200 size is what the scaling test computes from, so change the two
    // together.
    void initTestCase()
    {
        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        // A Qt program has no window icon until one is set, and the row that asks for this
        // process's own icon expects a picture.
        QGuiApplication::setWindowIcon(QIcon(icon));
        m_Window.setTitle(QStringLiteral("Painted"));
        m_Window.resize(320, 200);
        m_Window.show();
        // A window that is not exposed yet may have painted nothing, and the captures below are
        // checked for their colour.
        QVERIFY(QTest::qWaitForWindowExposed(&m_Window));
    }

    // An id is a kind, a slash and a number, with a further part for some kinds. The "picture"
    // column says whether the provider must return an image or a null one.
    void previewIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("picture");

        const QString pid = ownPid();
        const QString window = QString::number(m_Window.winId());
        QTest::newRow("display 0") << "displays/0" << true;
        // Displays are numbered from 0, so this row holds on a machine with at most seven screens.
        QTest::newRow("no such display") << "displays/7" << false;
        // Zero is a valid index for a display, but as a window or process id it must find nothing.
        QTest::newRow("window 0") << "windows/0" << false;
        QTest::newRow("shown window") << "windows/" + window << true;
        QTest::newRow("application 0") << "applications/0" << false;
        QTest::newRow("this application") << "applications/" + pid << true;
        // The next process id may belong to another program or to none. Either way it is not this
        // process, and no picture is expected.
        QTest::newRow("another process") << "applications/" + QString::number(pid.toLongLong() + 1) << false;
        // The process id is the second part, so a third part still reading "%1" must not spoil the
        // lookup.
        QTest::newRow("icon with an unfilled placeholder") << "appicons/" + pid + "/%1" << true;
        QTest::newRow("icon of another process") << "appicons/1" << false;
        QTest::newRow("one part only") << "displays" << false;
        // Parsing that detects the base would read this as 1. The id has to be refused for its
        // form, whether or not a display 1 exists.
        QTest::newRow("number not decimal") << "displays/0x1" << false;
        QTest::newRow("negative number") << "windows/-1" << false;
        // A share preview takes three parts: the kind, the share and a number. This row lacks the
        // number; the next one is complete but names a share the controller does not know.
        QTest::newRow("share preview of two parts, no number") << "sharepreview/abc" << false;
        QTest::newRow("share preview of an unknown share") << "sharepreview/abc/3" << false;
        QTest::newRow("unknown kind") << "pictures/1" << false;
    }

    void previewIds()
    {
        QFETCH(QString, id);
        QFETCH(bool, picture);
        Orq::Webcollab::WebcollabControllerNew controller(nullptr, nullptr);
        Providers::ScrapePreviewProvider provider(&controller);
        // Starts as an invalid size, so a provider that returns a picture without filling in the
        // size fails the comparison below.
        QSize size(-1, -1);
        const QImage image = provider.requestImage(id, &size, QSize());
        QCOMPARE(!image.isNull(), picture);
        if (picture)
            QCOMPARE(size, image.size());
    }

    // The smaller of the two ratios decides: 80/320 is 0.25 and 80/200 is 0.4, so both sides
    // shrink by 0.25 to 80 x 50. A window preview needs no share lookup, hence the null
    // controller.
    void previewIsScaledToTheRequestedSize()
    {
        Providers::ScrapePreviewProvider provider(nullptr);
        QSize size;
        const QImage image
            = provider.requestImage(QStringLiteral("windows/%1").arg(m_Window.winId()), &size, QSize(80, 80));
        // 320 x 200 kept in shape inside 80 x 80.
        QCOMPARE(image.size(), QSize(80, 50));
        // The size reported back is that of the scaled picture, not the window's 320 x 200.
        QCOMPARE(size, QSize(80, 50));
        QCOMPARE(QColor(image.pixel(40, 25)), QColor(Qt::blue));
    }

    void tooltipImageUrl_data()
    {
        QTest::addColumn<QObject*>("target");
        QTest::addColumn<QString>("url");
        // As parent, the test object keeps the targets alive until the rows have run, since a row
        // stores just the pointer. It also serves below as an object that is neither a scraper nor
        // a window.
        QObject* owner = this;
        // Id 1 and name "2" differ on purpose: the URL must carry the id. The cast is needed
        // because a row value must have exactly the column's type, QObject*.
        QTest::newRow("display") << static_cast<QObject*>(
            new ScrapingObject(ScrapingObject::Display, 1, QStringLiteral("2"), true, owner))
                                 << "image://previews/displays/1";
        QTest::newRow("application") << static_cast<QObject*>(
            new ScrapingObject(ScrapingObject::Application, 4242, QStringLiteral("App"), false, owner))
                                     << "image://previews/applications/4242";
        QTest::newRow("window") << static_cast<QObject*>(
            new YRMClient::WindowInformationObject(77, QStringLiteral("W"), QStringLiteral("App"), owner))
                                << "image://previews/windows/77";
        // With no usable target both placeholders stay unfilled, and the same is expected for
        // null.
        QTest::newRow("something else") << owner << "image://previews/%1/%2";
        QTest::newRow("nothing") << static_cast<QObject*>(nullptr) << "image://previews/%1/%2";
    }

    void tooltipImageUrl()
    {
        QFETCH(QObject*, target);
        QFETCH(QString, url);
        QCOMPARE(QML::ShareSelectorTooltip::imageUrlFor(target), url);
    }

    // The offset leads from the pointer to the tooltip's top left corner, for a tooltip of 400 x
    // 350 and a gap of 5. With the pointer at x 100 it ends at 100 + 5 + 400 = 505, inside 1920,
    // so it stays on the right.
    void tooltipPlacement_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("offset");
        const QRect screen(0, 0, 1920, 1040);
        QTest::newRow("room on the right") << QPoint(100, 100) << screen << QPoint(5, 0);
        // On the right it would end at 1917 + 405 = 2322, past 1920. It flips to the left by its
        // width plus the gap, -405, and starts at 1512.
        QTest::newRow("3 px from the right edge") << QPoint(1917, 100) << screen << QPoint(-405, 0);
        // The right side would end at 705, past 500, and the left would start at -105. It is
        // placed from x 5 to 405 instead, which spans the pointer at 300, so it also drops 5 below
        // the pointer to keep clear of it.
        QTest::newRow("no room on either side") << QPoint(300, 100) << QRect(0, 0, 500, 1040) << QPoint(-295, 5);
        // Downwards it would reach 900 + 350 = 1250, past 1040, so it moves up by its full height
        // and ends level with the pointer.
        QTest::newRow("near the bottom") << QPoint(100, 900) << screen << QPoint(5, -350);
        // Both rules together: the tooltip spans the pointer sideways, so above it the gap is
        // added to the height, giving -355.
        QTest::newRow("no room sideways, near the bottom")
            << QPoint(300, 900) << QRect(0, 0, 500, 1040) << QPoint(-295, -355);
        // The available area starts at x 1920 here. The right edge is 3840, the pointer is at
        // 3837, and the flipped tooltip starts at 3432, still on the second screen.
        QTest::newRow("second screen to the right")
            << QPoint(1920 + 1917, 100) << QRect(1920, 0, 1920, 1040) << QPoint(-405, 0);
    }

    void tooltipPlacement()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QRect, available);
        QFETCH(QPoint, offset);
        QCOMPARE(QML::ShareSelectorTooltip::placementOffset(pointer, available, QSize(400, 350)), offset);
    }

    // Width and height are clamped independently. The upper bound is 540 x 450 in either mode,
    // while the lower one is 250 x 240 with the preview and 235 x 160 without it.
    void panelSize_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("too large") << QSize(1000, 1000) << true << QSize(540, 450);
        QTest::newRow("too small, preview") << QSize(10, 10) << true << QSize(250, 240);
        QTest::newRow("too small, no preview") << QSize(10, 10) << false << QSize(235, 160);
        QTest::newRow("in range") << QSize(300, 300) << true << QSize(300, 300);
        QTest::newRow("width and height apart") << QSize(10, 1000) << false << QSize(235, 450);
        // A default QSize is -1 x -1, below both minimums, so a panel with no stored size opens at
        // the smallest one.
        QTest::newRow("none stored") << QSize() << true << QSize(250, 240);
    }

    void panelSize()
    {
        QFETCH(QSize, requested);
        QFETCH(bool, preview);
        QFETCH(QSize, shown);
        QCOMPARE(QML::ShareControlPanel::boundedSize(requested, preview), shown);
    }

    // The frame is scaled by the smaller of the two side ratios, capped at 4, and centred. In the
    // first row the ratios are 10 and 20, so the cap applies: 400 x 200, placed at (1000 - 400) /
    // 2 = 300 and (1000 - 200) / 2 = 400.
    void receivedFrameGeometry_data()
    {
        QTest::addColumn<QSizeF>("frame");
        QTest::addColumn<QSizeF>("item");
        QTest::addColumn<QRectF>("drawn");
        QTest::newRow("small frame enlarged four times at most")
            << QSizeF(100, 50) << QSizeF(1000, 1000) << QRectF(300, 400, 400, 200);
        // The ratios are 0.5 and about 0.89, so the width decides: 960 x 540, with (960 - 540) / 2
        // = 210 left above and below.
        QTest::newRow("large frame fitted") << QSizeF(1920, 1080) << QSizeF(960, 960) << QRectF(0, 210, 960, 540);
        QTest::newRow("frame of the item's size") << QSizeF(200, 100) << QSizeF(200, 100) << QRectF(0, 0, 200, 100);
        // Here the height decides, with 200/400 = 0.5 against 3. The frame becomes 50 wide and
        // (300 - 50) / 2 = 125 remains on each side.
        QTest::newRow("tall frame") << QSizeF(100, 400) << QSizeF(300, 200) << QRectF(125, 0, 50, 200);
    }

    void receivedFrameGeometry()
    {
        QFETCH(QSizeF, frame);
        QFETCH(QSizeF, item);
        QFETCH(QRectF, drawn);
        QCOMPARE(QML::ViewShareYrm::targetRect(frame, item), drawn);
    }

    void receivedShareSignals()
    {
        QML::ViewShareYrm view;
        QSignalSpy ratio(&view, &QML::ViewShareYrm::aspectRatioChanged);
        QSignalSpy started(&view, &QML::ViewShareYrm::shareStarted);
        view.resizeViewShare(800, 400);
        // Repeating the same size must not signal again, so the count below is 1.
        view.resizeViewShare(800, 400);
        QCOMPARE(ratio.count(), 1);
        QCOMPARE(view.aspectRatio(), 2.0);
        // A height of zero gives no ratio to compute. The last valid one, 800 / 400 = 2, has to
        // stay.
        view.resizeViewShare(100, 0);
        QCOMPARE(view.aspectRatio(), 2.0);

        Orq::Webcollab::WebcollabNew share;
        view.setWebCollab(&share);
        // Neither binding the same share again nor presenting a second frame may announce the
        // share anew: shareStarted comes once per shown share, not once per frame.
        view.setWebCollab(&share);
        QImage frame(16, 9, QImage::Format_RGB32);
        frame.fill(Qt::red);
        share.presentFrame(frame);
        share.presentFrame(frame);
        QCOMPARE(started.count(), 1);
        QVERIFY(view.shareShown());
        QCOMPARE(view.webcollab(), &share);
    }

    void viewMadeDuringAShareShowsItsFrame()
    {
        Orq::Webcollab::WebcollabNew share;
        QImage frame(16, 9, QImage::Format_RGB32);
        frame.fill(Qt::red);
        share.presentFrame(frame);
        QML::ViewShareYrm view;
        // The spy has to exist before the binding. The share already holds a frame, so
        // shareStarted is emitted inside setWebCollab and would otherwise be missed.
        QSignalSpy started(&view, &QML::ViewShareYrm::shareStarted);
        view.setWebCollab(&share);
        QCOMPARE(started.count(), 1);
    }

    // The view bound to a share, to nothing and to the share again, as the call's view does across
    // two shares of a participant: each share announces itself, and only the share bound now draws.
    void receivedShareRebound()
    {
        QML::ViewShareYrm view;
        QSignalSpy started(&view, &QML::ViewShareYrm::shareStarted);
        QImage frame(16, 9, QImage::Format_RGB32);
        frame.fill(Qt::red);
        Orq::Webcollab::WebcollabNew first;
        Orq::Webcollab::WebcollabNew second;
        view.setWebCollab(&first);
        first.presentFrame(frame, QStringLiteral("ada@example.org"));
        QCOMPARE(started.count(), 1);

        // Ending the peer's share drops its last frame. Without that, binding the share again
        // below would find the old frame and show it, as a view made during a running share does.
        first.endPeerShare();
        view.setWebCollab(nullptr);
        QVERIFY2(!view.shareShown(), "a view without a share shows none");
        view.setWebCollab(&first);
        QVERIFY2(!view.shareShown(), "an ended share leaves no frame behind");
        // The view shows nothing at this point, so this frame counts as a new start and raises the
        // count to 2.
        first.presentFrame(frame, QStringLiteral("ada@example.org"));
        QCOMPARE(started.count(), 2);

        // The second share never presents a frame, so the view can become shown here only if it
        // still listens to the first.
        view.setWebCollab(&second);
        first.presentFrame(frame, QStringLiteral("ada@example.org"));
        QVERIFY2(!view.shareShown(), "a share no longer bound draws nothing");
        QCOMPARE(started.count(), 2);
    }

    // What the share tells the chat: who shares, and that the room closed.
    void shareAnnouncesSharersAndClosedRoom()
    {
        Orq::Webcollab::WebcollabNew share;
        QSignalSpy sharers(&share, &Orq::Webcollab::WebcollabNew::currentSharerChanged);
        QSignalSpy closed(&share, &Orq::Webcollab::WebcollabNew::roomClosed);
        // The pixels are left unset, as this test looks at who shares and not at the picture.
        QImage frame(16, 9, QImage::Format_RGB32);
        share.presentFrame(frame, QStringLiteral("ada@example.org"));
        share.presentFrame(frame, QStringLiteral("ada@example.org"));
        share.endPeerShare();
        QCOMPARE(sharers.count(), 2);
        // The arguments are the previous sharer, then the new one. The second frame from the same
        // person adds no signal, so two frames and one end give two changes.
        QCOMPARE(sharers.at(0), (QVariantList{QString(), QStringLiteral("ada@example.org")}));
        QCOMPARE(sharers.at(1), (QVariantList{QStringLiteral("ada@example.org"), QString()}));
        QCOMPARE(closed.count(), 0);
        QVERIFY(share.getLastFrame().isNull());

        // Sharing starts again so that closeRoom has a running share to end and a sharer to clear.
        // Closing a second time must stay silent.
        share.presentFrame(frame, QStringLiteral("ada@example.org"));
        share.closeRoom();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(share.getState(), int(Orq::Webcollab::WebcollabNew::Ended));
        QVERIFY(share.currentSharer().isEmpty());
        share.closeRoom();
        QCOMPARE(closed.count(), 1);
    }

    void receivedShareForgetsADeletedShare()
    {
        QML::ViewShareYrm view;
        // Created on the heap so that it can be deleted while still bound. The view does not own
        // the share and must then report null instead of a dangling pointer.
        auto* share = new Orq::Webcollab::WebcollabNew;
        view.setWebCollab(share);
        delete share;
        QCOMPARE(view.webcollab(), static_cast<QObject*>(nullptr));
    }

    // Takes one item through pending, loaded, pending again and failed. The counts are read
    // without waiting, so the item must react within setResult and setFailed. The four signals are
    // one for each setImage, one for the success and one for the failure.
    void captureStates()
    {
        FutureImage item;
        QSignalSpy success(&item, &FutureImage::loadingSuccess);
        QSignalSpy failure(&item, &FutureImage::loadingFailed);
        QSignalSpy loaded(&item, &FutureImage::imageLoadedChanged);

        QSharedPointer<Future<QImage>> pending = pendingFuture();
        item.setImage(pending);
        QVERIFY(!item.imageLoaded());
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        pending->setResult(picture);
        QCOMPARE(success.count(), 1);
        QVERIFY(item.imageLoaded());

        QSharedPointer<Future<QImage>> failing = pendingFuture();
        item.setImage(failing);
        failing->setFailed();
        QCOMPARE(failure.count(), 1);
        // The green picture of the first capture no longer counts as loaded once its replacement
        // has failed.
        QVERIFY(!item.imageLoaded());
        // Each setImage, success and failure says that imageLoaded may have changed.
        QCOMPARE(loaded.count(), 4);
    }

    void replacedCaptureNoLongerSignals()
    {
        FutureImage item;
        QSignalSpy success(&item, &FutureImage::loadingSuccess);
        QSharedPointer<Future<QImage>> old = pendingFuture();
        item.setImage(old);
        item.setImage(pendingFuture());
        // The test's own pointer keeps the replaced future alive so that it can still finish. The
        // item must ignore it, and the future now set never completes, so nothing is loaded.
        old->setResult(QImage(2, 2, QImage::Format_RGB32));
        QCOMPARE(success.count(), 0);
        QVERIFY(!item.imageLoaded());
    }

    void reloadInterval_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("repeats");
        QTest::newRow("once") << 0 << false;
        QTest::newRow("live") << 100 << true;
    }

    void reloadInterval()
    {
        QFETCH(int, interval);
        QFETCH(bool, repeats);
        FutureImage item;
        QSignalSpy intervalChanged(&item, &FutureImage::reloadIntervalChanged);
        item.setReloadInterval(interval);
        item.setReloadInterval(interval);
        // Zero is the interval an item starts with, so setting it is no change. Setting 100 twice
        // is one change.
        QCOMPARE(intervalChanged.count(), interval == 0 ? 0 : 1);
        QSignalSpy success(&item, &FutureImage::loadingSuccess);
        item.loadWindowImage(qlonglong(m_Window.winId()));
        QTRY_COMPARE(success.count(), 1);
        if (repeats) {
            // The test asks for a single load, so a second success can only come from the item
            // reloading by itself.
            QTRY_VERIFY(success.count() > 1);
        } else {
            // A reload would start from the item's timer at once, and its capture would be queued behind it.
            QVERIFY(TestSupport::queuedCallsRan());
            // One round is not enough: a capture queued during the first would run only in this
            // one.
            QVERIFY(TestSupport::queuedCallsRan());
            QCOMPARE(success.count(), 1);
        }
    }

    // An object that is not a scraper is ignored as a whole. Both the source and the picture of
    // the earlier display stay, rather than being cleared.
    void notAScraperKeepsThePicture()
    {
        FutureImage item;
        ScrapingObject display(ScrapingObject::Display, 0, QStringLiteral("1"), true);
        QSignalSpy success(&item, &FutureImage::loadingSuccess);
        item.loadFromScraper(&display);
        QTRY_COMPARE(success.count(), 1);
        QObject notAScraper;
        item.loadFromScraper(&notAScraper);
        QCOMPARE(item.imageSource().type, FutureImage::ImageSource::Scraper);
        QVERIFY(item.imageLoaded());
    }

    void deletedScraperIsNotCapturedAgain()
    {
        FutureImage item;
        auto* display = new ScrapingObject(ScrapingObject::Display, 0, QStringLiteral("1"), true);
        QSignalSpy success(&item, &FutureImage::loadingSuccess);
        item.loadFromScraper(display);
        QTRY_COMPARE(success.count(), 1);
        delete display;
        // Without the guard this would capture through a deleted object.
        item.reload();
        // A capture is taken from a queued call.
        QVERIFY(TestSupport::queuedCallsRan());
        // The count means something only after the queued calls have run. Read straight after
        // reload, it would still be 1 even if a capture had been queued.
        QCOMPARE(success.count(), 1);
    }

    void unknownCaptureTargetFails()
    {
        QSharedPointer<Future<QImage>> future = YRMClient::ScrapingObjectManager::asyncGetWindowImage(12345);
        // An unknown window does not fail inside the call. The failure comes later from the event
        // loop, which gives the caller time to connect to the signal, as the spy does on the next
        // line.
        QCOMPARE(future->getState(), int(YRMClient::FutureBase::Pending));
        QSignalSpy failure(future.data(), &YRMClient::FutureBase::failure);
        QTRY_COMPARE(failure.count(), 1);
        QCOMPARE(future->getState(), int(YRMClient::FutureBase::Failed));
        QVERIFY(future->getResult().isNull());
    }

    // The share holds the window scraper as its target while the user's choice of windows
    // changes what it captures: handing the choice over must not take the target away.
    void windowChoiceKeepsTheShareTarget()
    {
        Orq::Webcollab::WebcollabNew share;
        // Fills the window model, which has to list at least one window before one can be
        // selected.
        share.updateScrapers();
        Orq::Webcollab::WindowModel* windows = share.windowModel();
        QVERIFY(windows->rowCount() >= 1);
        QObject* scraper = windows->windowScraper();
        const qint64 painted = qint64(m_Window.winId());
        windows->selectWindow(painted, true);
        share.setCurrentScraper(scraper);
        windows->setWindowsForScraping();
        // Deletions requested with deleteLater wait for the event loop. Forcing them here means
        // that a scraper replaced during the handover would really be gone before the target is
        // compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(share.getCurrentScraper(), scraper);
        QCOMPARE(windows->windowScraper()->getScrapingTarget(), painted);

        // A choice given up returns to the one handed over.
        windows->unSelectWindows();
        // No window needs to have this id, because the choice is rolled back before anything is
        // captured.
        windows->selectWindow(painted + 1, true);
        windows->rollBackWindowSelection();
        QCOMPARE(windows->selectedWindows(), QList<qint64>{painted});

        share.beginShare();
        QTRY_COMPARE(share.getState(), int(Orq::Webcollab::WebcollabNew::Sharing));
        const QImage shared = share.getSharePreview();
        QVERIFY2(!shared.isNull(), "the chosen window is captured");
        // The middle pixel ties the preview to the painted window: had another window been
        // captured, blue would not be expected there.
        QCOMPARE(QColor(shared.pixel(shared.width() / 2, shared.height() / 2)), QColor(Qt::blue));
    }

    void startWebCollab_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("after");

        using Share = Orq::Webcollab::WebcollabNew;
        // -1 is not a state but tells the test to create no share beforehand. startWebCollab must
        // then make one itself, which stays idle while the user is asked for the target.
        QTest::newRow("no share yet") << -1 << true << int(Share::Idle);
        QTest::newRow("idle") << int(Share::Idle) << true << int(Share::Idle);
        // Asking alone does not move the share: an ended or viewing one keeps its state while the
        // selector is requested.
        QTest::newRow("ended") << int(Share::Ended) << true << int(Share::Ended);
        QTest::newRow("viewing another's") << int(Share::Viewing) << true << int(Share::Viewing);
        // The user's own paused share already has its target, so it goes straight back to Sharing
        // with no question.
        QTest::newRow("paused resumes") << int(Share::SharePaused) << false << int(Share::Sharing);
        QTest::newRow("running stays") << int(Share::Sharing) << false << int(Share::Sharing);
    }

    // Starting a share asks for the target, except where the user's own share is there to go on.
    void startWebCollab()
    {
        QFETCH(int, before);
        QFETCH(bool, asked);
        QFETCH(int, after);
        Orq::Controllers::CommunicationSession session(Orq::Controllers::CommunicationSession::Chat);
        if (before >= 0) {
            Orq::Webcollab::WebcollabNew* share = session.ensureWebCollab();
            // A share put directly into Sharing or SharePaused has skipped the selector, so it is
            // given a target before the state is set.
            share->setDefaultScraper();
            share->setState(before);
        }
        QSignalSpy ask(&session, &Orq::Controllers::CommunicationSession::openYrmShareSelector);
        session.startWebCollab();
        auto* share = qobject_cast<Orq::Webcollab::WebcollabNew*>(session.getWebCollab());
        QVERIFY2(share, "the session has a share to prepare");
        QCOMPARE(ask.count(), asked ? 1 : 0);
        // The state is waited for, since a resumed share may need the event loop to get there. The
        // request for the selector is counted at once and so must be emitted within
        // startWebCollab.
        QTRY_COMPARE(share->getState(), after);
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestSharingParts)
#include "tst_sharingparts.moc"
