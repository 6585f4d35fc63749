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
// own back; false when the page did not answer.
inline bool clickPageLink(QQuickWindow* window, QQuickItem* web, const QString& id)
{
    const QString own = pageTitle(web);
    const QString ask = QStringLiteral("var r = document.getElementById('%1').getBoundingClientRect();"
                                       "document.title = 'at ' + Math.round(r.left + r.width / 2) + ' '"
                                       " + Math.round(r.top + r.height / 2);")
                            .arg(id);
    if (!QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, ask))
        || !QTest::qWaitFor([web] { return pageTitle(web).startsWith(QLatin1String("at ")); }, KWebPageTimeout))
        return false;
    const QStringList at = pageTitle(web).split(QLatin1Char(' '));
    const QPointF point = web->mapToScene(QPointF(at.value(1).toDouble(), at.value(2).toDouble()));
    const QString restore = QStringLiteral("document.title = '%1';").arg(own);
    if (!QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, restore))
        || !QTest::qWaitFor([web, own] { return pageTitle(web) == own; }, KWebPageTimeout))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    return true;
}

} // namespace TestSupport
