#pragma once

#include <QObject>
#include <QPointer>

namespace Dialogs {
class MessageWindow;
}

namespace Utils {

// The error boxes of failed voicemail operations in the history: at most one open per kind, raised
// again by a further failure of that kind.
class TimelineUiHelper : public QObject
{
public:
    explicit TimelineUiHelper(QObject* parent);

    void showDeleteError(bool stayOnTop);
    void showReadStatusError(bool stayOnTop);

    // The open box of each kind, or null.
    Dialogs::MessageWindow* deleteErrorWindow() const { return m_DeleteErrorWindow; }
    Dialogs::MessageWindow* readStatusErrorWindow() const { return m_ReadStatusErrorWindow; }

private:
    void showError(QPointer<Dialogs::MessageWindow>& window, const QString& title, const QString& text, bool stayOnTop);

    QPointer<Dialogs::MessageWindow> m_DeleteErrorWindow;
    QPointer<Dialogs::MessageWindow> m_ReadStatusErrorWindow;
};

} // namespace Utils
