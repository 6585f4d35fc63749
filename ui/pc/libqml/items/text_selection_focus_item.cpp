/*
 * Stores a text set from outside and returns it for Qt::ImCurrentSelection, leaving other queries
 * to QQuickItem; setting an equal text emits no signal.
 */
#include "text_selection_focus_item.h"

TextSelectionFocusItem::TextSelectionFocusItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void TextSelectionFocusItem::setSelectedText(const QString& text)
{
    if (text == m_SelectedText)
        return;
    m_SelectedText = text;
    emit selectedTextChanged();
}

QVariant TextSelectionFocusItem::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCurrentSelection)
        return m_SelectedText;
    return QQuickItem::inputMethodQuery(query);
}
