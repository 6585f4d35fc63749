#pragma once

#include <QPointer>
#include <QQuickItem>

namespace Orq {
namespace Models {
class TimelineEntryVoiceMail;
}
} // namespace Orq

namespace QML {

class FullScreenVideoWindow;

// Gives a voicemail player a full-screen mode: the player sets the entry and asks to enter; its
// own window plays the message and announces when the user has left, with where playback stands.
// The window, and the media framework its player starts, is made the first time it is asked for.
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
    // Null until the user first enters full screen.
    FullScreenVideoWindow* fullScreenWindow() const;

signals:
    void enterFullScreen(bool continuePlayback);
    void exitFullScreen(bool continuePlayback, bool mediaAtEnd);
    void entryChanged(QObject* entry);

private:
    void showFullScreen(bool continuePlayback);

    QPointer<Orq::Models::TimelineEntryVoiceMail> m_Entry;
    QPointer<FullScreenVideoWindow> m_Window;
};

} // namespace QML
