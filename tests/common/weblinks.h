#pragma once

// The user clicks a link of a web view's page with the mouse, as a page may not start a command of
// another scheme by itself.

#include <QMetaObject>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

namespace TestSupport {

// A web view's first page starts the browser engine: far slower than a frame.
const int KWebPageTimeout = 60000;

inline QString pageTitle(QQuickItem* web)
{
    return web ? web->property("title").toString() : QString();
}

// Clicks the page's link of that id. The page tells where the link is in its title, then gets its
// own back; false when the page did not answer. A view that changed its size lays its page out anew a
// moment later, moving the link: the page is asked until it answers at the view's own size.
inline bool clickPageLink(QQuickWindow* window, QQuickItem* web, const QString& id)
{
    const QString own = pageTitle(web);
    QStringList at;
    int asked = 0;
    const bool laidOut = QTest::qWaitFor(
        [&] {
            const QString tag = QStringLiteral("at%1 ").arg(++asked);
            const QString ask = QStringLiteral("var r = document.getElementById('%1').getBoundingClientRect();"
                                               "document.title = '%2' + Math.round(r.left + r.width / 2) + ' '"
                                               " + Math.round(r.top + r.height / 2) + ' ' + window.innerWidth + ' '"
                                               " + window.innerHeight;")
                                    .arg(id, tag);
            if (!QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, ask))
                || !QTest::qWaitFor([web, tag] { return pageTitle(web).startsWith(tag); }, KWebPageTimeout))
                return false;
            at = pageTitle(web).split(QLatin1Char(' '));
            return qAbs(at.value(3).toDouble() - web->width()) < 1 && qAbs(at.value(4).toDouble() - web->height()) < 1;
        },
        KWebPageTimeout);
    if (!laidOut)
        return false;
    const QPointF point = web->mapToScene(QPointF(at.value(1).toDouble(), at.value(2).toDouble()));
    const QString restore = QStringLiteral("document.title = '%1';").arg(own);
    if (!QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, restore))
        || !QTest::qWaitFor([web, own] { return pageTitle(web) == own; }, KWebPageTimeout))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    return true;
}

} // namespace TestSupport
