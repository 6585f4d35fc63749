#pragma once

// Answers the program's message boxes from a test: each box that appears is recorded and then
// answered with the next planned button (or closed when the plan says NoButton).

#include "Dialogs/message_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace TestSupport {

// The message box on the screen, or null.
inline Dialogs::MessageWindow* shownMessageWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<Dialogs::MessageWindow*>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

// The push button of the window that reads text, or null.
inline QPushButton* buttonLabelled(QWidget* window, const QString& text)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

struct SeenBox
{
    QString title;
    QString text;
    QDialogButtonBox::StandardButtons buttons;
};

// The program's message boxes that show now.
inline QList<Dialogs::MessageWindow*> openMessageBoxes()
{
    QList<Dialogs::MessageWindow*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<Dialogs::MessageWindow*>(widget))
            if (box->isVisible())
                boxes << box;
    return boxes;
}

class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(QList<QDialogButtonBox::StandardButton> plan = {})
        : m_Plan(std::move(plan))
    {
        connect(&m_Poll, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
        m_Poll.start(10);
    }

    const QList<SeenBox>& seen() const { return m_Seen; }

private:
    void poll()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<Dialogs::MessageWindow*>(widget);
            if (!box || !box->isVisible() || m_Answered.contains(box))
                continue;
            m_Answered << box;
            m_Seen << SeenBox{box->windowTitle(), box->text(), box->buttonBox()->standardButtons()};
            const QDialogButtonBox::StandardButton answer
                = m_Plan.isEmpty() ? QDialogButtonBox::NoButton : m_Plan.takeFirst();
            if (QPushButton* button = box->buttonBox()->button(answer))
                button->click();
            else
                box->close();
        }
    }

    QList<QDialogButtonBox::StandardButton> m_Plan;
    QList<SeenBox> m_Seen;
    QList<QPointer<QWidget>> m_Answered;
    QTimer m_Poll;
};

} // namespace TestSupport
