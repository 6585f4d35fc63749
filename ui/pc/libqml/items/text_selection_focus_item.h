#pragma once

#include <QQuickItem>

// An invisible focusable item that answers the input method's question for the current selection
// with a text selected elsewhere (across the messages of a chat), while it has the focus.
class TextSelectionFocusItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText READ selectedText WRITE setSelectedText NOTIFY selectedTextChanged)
public:
    explicit TextSelectionFocusItem(QQuickItem* parent = nullptr);

    QString selectedText() const { return m_SelectedText; }
    void setSelectedText(const QString& text);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void selectedTextChanged();

private:
    QString m_SelectedText;
};
