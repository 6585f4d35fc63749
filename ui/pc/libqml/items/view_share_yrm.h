#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

namespace Orq {
namespace Webcollab {
class WebcollabNew;
}
} // namespace Orq

namespace QML {

// The latest frame of a share that another participant shows, scaled to fit and centred; a small
// frame is enlarged at most four times.
class ViewShareYrm : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QObject* webcollab READ webcollab WRITE setWebCollab)
    // A frame of the share followed now has arrived.
    Q_PROPERTY(bool shareShown READ shareShown NOTIFY shareShownChanged)
public:
    explicit ViewShareYrm(QQuickItem* parent = nullptr);
    ~ViewShareYrm() override;

    double aspectRatio() const { return m_AspectRatio; }
    QColor backgroundColor() const { return m_BackgroundColor; }
    QObject* webcollab() const;
    bool shareShown() const { return m_ShareStarted; }
    // Where a frame of that size is drawn in an item of that size.
    static QRectF targetRect(const QSizeF& frame, const QSizeF& item);

    void paint(QPainter* painter) override;

signals:
    // The first frame of each share that the view follows.
    void shareStarted();
    void shareShownChanged();
    void aspectRatioChanged();

public slots:
    void resizeViewShare(int w, int h);
    void shareImageReady(QImage frame);
    void setWebCollab(QObject* wc);
    void setBackgroundColor(QColor color);

private:
    QImage m_Image;
    double m_AspectRatio = 1.0;
    bool m_ShareStarted = false;
    QColor m_BackgroundColor = Qt::green;
    // Guarded: the session deletes its share while the view may still show it.
    QPointer<Orq::Webcollab::WebcollabNew> m_Webcollab;
};

} // namespace QML
