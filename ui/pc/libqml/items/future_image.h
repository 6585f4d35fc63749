#pragma once

#include <YRMClient/Future.h>

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSharedPointer>
#include <QTimer>

// A picture of a share target taken by the screen-capture library without blocking: painted when
// the capture completes, and taken again reloadInterval ms after each one when the interval is set.
class FutureImage : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(int reloadInterval READ reloadInterval WRITE setReloadInterval NOTIFY reloadIntervalChanged)
    Q_PROPERTY(bool imageLoaded READ imageLoaded NOTIFY imageLoadedChanged)
public:
    struct ImageSource
    {
        enum Type : int { Unavailable = 0, Window = 1, Application = 2, Display = 3, Scraper = 4 };
        Type type = Unavailable;
        // A window id, a process id, a display id, or the address of a scraping object.
        qint64 value = -1;
    };

    explicit FutureImage(QQuickItem* parent = nullptr);

    QColor backgroundColor() const { return m_BackgroundColor; }
    int reloadInterval() const { return m_ReloadTimer.interval(); }
    bool imageLoaded() const;
    ImageSource imageSource() const { return m_ImageSource; }

    void paint(QPainter* painter) override;

signals:
    void loadingFailed();
    void loadingSuccess();
    void imageLoadedChanged();
    void reloadIntervalChanged();

public slots:
    void setBackgroundColor(const QColor& color);
    void setImage(QSharedPointer<YRMClient::Future<QImage>> image);
    void setReloadInterval(int interval);
    void reload();
    void loadFromSource(FutureImage::ImageSource source);
    void loadWindowImage(qlonglong windowId);
    void loadApplicationImage(qlonglong pid);
    void loadDisplayImage(qlonglong windowId);
    void loadFromScraper(QObject* scraper);
    virtual void doUpdate();

private:
    QSharedPointer<YRMClient::Future<QImage>> m_Image;
    ImageSource m_ImageSource;
    // The scraping object of a Scraper source: its models may delete it while it is the source.
    QPointer<QObject> m_Scraper;
    QColor m_BackgroundColor = Qt::transparent;
    QTimer m_ReloadTimer;
};
