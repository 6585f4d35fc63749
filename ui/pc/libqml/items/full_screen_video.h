#pragma once

#include <QPointer>
#include <QQuickItem>

namespace QML {

class FullScreenVideoWindow;

// Gives a voicemail player a full-screen mode: the player sets the entry and asks to enter; its
// own window plays the message and announces when the user has left, with where playback stands.
class FullScreenVideo : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject* entry READ entry WRITE setEntry NOTIFY entryChanged)
public:
    explicit FullScreenVideo(QQuickItem* parent = nullptr);
    ~FullScreenVideo() override;

    QObject* entry() const;
    // Anything but a voicemail entry counts as none.
    void setEntry(QObject* entry);
    FullScreenVideoWindow* fullScreenWindow() const;

signals:
    void enterFullScreen(bool continuePlayback);
    void exitFullScreen(bool continuePlayback, bool mediaAtEnd);
    void entryChanged(QObject* entry);

private:
    QPointer<FullScreenVideoWindow> m_Window;
};

} // namespace QML
