/*
 * Turns a call from QML into the signal focusItemChanged.
 */
#include "focus_helper.h"

FocusHelper::FocusHelper(QObject* parent)
    : QObject(parent)
{
}

void FocusHelper::activeCommsItemSelected()
{
    emit focusItemChanged();
}
