/*
 * Turns a failed delete or a failed read-status change into a message box. The two public methods
 * supply just the texts and the pointer for their kind; showError then raises the box behind that
 * pointer, leaves it waiting or makes a new one. The pointers are guarded and turn null when a box
 * is destroyed, so the next failure gets a fresh box without a reset here.
 */
#include "Utils/MainWindow/timeline_ui_helper.h"

#include "Dialogs/message_window.h"

#include <QCoreApplication>

namespace Utils {

namespace {

// A box is made at once but shows only after this delay, so that a burst of failures makes one.
const int ErrorDelayMs = 1000;

} // namespace

TimelineUiHelper::TimelineUiHelper(QObject* parent)
    : QObject(parent)
{
}

void TimelineUiHelper::showDeleteError(bool stayOnTop)
{
    // Context, source text and third argument together form the lookup key, so an edit to one of
    // them can lose the translation.
    showError(m_DeleteErrorWindow,
        QCoreApplication::translate("Utils::TimelineUiHelper", "Action failed",
            "ERROR TITLE for Unable to delete selected message(s). Please try again later or contact your "
            "administrator."),
        QCoreApplication::translate("Utils::TimelineUiHelper",
            "Unable to delete selected message(s). Please try again later or contact your administrator.",
            "ERROR DESCRIPTION Unable to delete selected message(s). Please try again later or contact your "
            "administrator."),
        stayOnTop);
}

void TimelineUiHelper::showReadStatusError(bool stayOnTop)
{
    showError(m_ReadStatusErrorWindow,
        QCoreApplication::translate("Utils::TimelineUiHelper", "Action failed",
            "ERROR TITLE for Unable to set selected state for message(s). Please try again later or contact your "
            "administrator."),
        QCoreApplication::translate("Utils::TimelineUiHelper",
            "Unable to set selected state for message(s). Please try again later or contact your "
            "administrator.",
            "ERROR DESCRIPTION Unable to set selected state for message(s). Please try again later or contact your "
            "administrator."),
        stayOnTop);
}

void TimelineUiHelper::showError(
    QPointer<Dialogs::MessageWindow>& window, const QString& title, const QString& text, bool stayOnTop)
{
    if (window) {
        // A box still waiting for its delay shows by itself.
        if (window->isVisible())
            window->showAndActivate();
        return;
    }
    // window refers to the caller's member, so this assignment is what the next failure of that
    // kind finds. With failures at 0, 300 and 1500 ms, the first makes the box, the second returns
    // above while it waits, and the third raises it if still open.
    window = Dialogs::MessageWindow::asynch_information(title, text, stayOnTop, ErrorDelayMs, QDialogButtonBox::Ok);
}

} // namespace Utils
