#pragma once

#include <QPointer>
#include <QQuickImageProvider>

namespace Orq {
namespace Webcollab {
class WebcollabControllerNew;
}
} // namespace Orq

namespace Providers {

// The "previews" images: captures of windows, applications and displays, application icons and
// the preview of the user's running share, asked for by QML `Image` items.
class ScrapePreviewProvider : public QQuickImageProvider
{
public:
    explicit ScrapePreviewProvider(Orq::Webcollab::WebcollabControllerNew* controller);

    // id: "windows/<id>", "applications/<pid>", "displays/<id>", "appicons/<pid>" or
    // "sharepreview/<percent-encoded share id>/<number>".
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage imageFor(const QStringList& parts, quint64 number) const;

    QPointer<Orq::Webcollab::WebcollabControllerNew> m_Controller;
};

} // namespace Providers
