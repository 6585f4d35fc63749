#pragma once

#include <YRMClient/Future.h>
#include <YRMClient/Option.h>

#include <QImage>
#include <QList>
#include <QSharedPointer>

namespace YRMClient {

class ScrapingObject;
class WindowInformationObject;

// Captures of displays (by index of the screen), applications (by process id; this process's own
// windows are what can be captured of an application) and windows (by native window id).
class ScrapingObjectManager
{
public:
    // Returned at once; the capture is taken on the GUI thread's next turn.
    static QSharedPointer<Future<QImage>> asyncGetWindowImage(qint64 windowId);
    static QSharedPointer<Future<QImage>> asyncGetApplicationImage(qint64 pid);
    static QSharedPointer<Future<QImage>> asyncGetDisplayImage(qint64 displayId);

    // Empty when the target cannot be captured: unknown, hidden or minimised.
    static Option<QImage> getWindowImage(qint64 windowId);
    static Option<QImage> getApplicationImage(qint64 pid);
    static Option<QImage> getDisplayImage(qint64 displayId);

    // What can be shared now, as new objects of the parent.
    static QList<ScrapingObject*> displays(QObject* parent);
    static QList<ScrapingObject*> applications(QObject* parent);
    static QList<WindowInformationObject*> windows(QObject* parent);
};

} // namespace YRMClient
