#pragma once

#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QUrl>

namespace Orq {
namespace Models {
class TimelineEntryVoiceMail;
}
} // namespace Orq

namespace QML {

// A video voicemail played over the whole screen. It takes the message's media and playback
// position from its entry and, when the user leaves, hands the position back to the entry. Hidden,
// never deleted, between showings: the item that owns it expects it for its whole life.
class FullScreenVideoWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QUrl mediaSource READ mediaSource NOTIFY mediaSourceChanged)
    Q_PROPERTY(qlonglong mediaPosition READ mediaPosition NOTIFY mediaPositionChanged)
    // The system's output: the message plays muted, and at its volume (0 to 1).
    Q_PROPERTY(bool mediaMuted READ mediaMuted NOTIFY mediaOutputChanged)
    Q_PROPERTY(qreal mediaVolume READ mediaVolume NOTIFY mediaOutputChanged)
public:
    static const char* const KQmlUrl;

    FullScreenVideoWindow();

    Orq::Models::TimelineEntryVoiceMail* entry() const;
    // Takes the entry whose media the window plays; null for none.
    void setEntry(Orq::Models::TimelineEntryVoiceMail* entry);
    QUrl mediaSource() const;
    qlonglong mediaPosition() const;
    bool mediaMuted() const;
    qreal mediaVolume() const;
    QSize minimumWindowSize() const override;
    // A close request from the window system leaves full screen as the user's own way out does.
    bool handleClose() override;

signals:
    void exitFullScreen(bool continuePlayback, bool mediaAtEnd);
    void playMedia();
    void mediaSourceChanged(QUrl mediaSource);
    void mediaPositionChanged(qlonglong mediaPosition);
    void mediaOutputChanged();

public slots:
    void enterFullScreen(bool continuePlayback);
    void exitFullScreenAndHide(bool continuePlayback, bool mediaAtEnd);
    void setMediaPosition(qlonglong position);

private slots:
    void entryMediaPathChanged();

private:
    QPointer<Orq::Models::TimelineEntryVoiceMail> m_Entry;
};

} // namespace QML
