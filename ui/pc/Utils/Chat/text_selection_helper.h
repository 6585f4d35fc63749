#pragma once

#include "Utils/Chat/text_selection.h"

#include <QDateTime>
#include <QMap>
#include <QObject>

namespace Utils {

// The selection of a chat view across its messages: one TextSelection per message row, and the
// combined text that Copy puts on the clipboard. Owns the selections.
class TextSelectionHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText READ getFullSelection NOTIFY selectedTextChanged)
public:
    explicit TextSelectionHelper(QObject* parent = nullptr);
    ~TextSelectionHelper() override;

    Q_INVOKABLE Utils::TextSelection* initSelection(int index, int position);
    Q_INVOKABLE void updateSelection(
        int index, const QString& text, int startPos, int endPos, const QString& sender, const QDateTime& timestamp);
    Q_INVOKABLE void updateSelection(int index, const QString& text, int startPos, int endPos, const QString& sender);
    Q_INVOKABLE void updateSelection(int index, const QString& text, int startPos, int endPos);
    Q_INVOKABLE void setSelections(QMap<int, Utils::TextSelection*> selections);
    Q_INVOKABLE void deselectIndex(int index);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE Utils::TextSelection* getSelection(int index) const;
    Q_INVOKABLE QString getFullSelection() const;

public slots:
    void copy();

signals:
    void selectedTextChanged();
    void selectAllClicked();

private:
    QMap<int, TextSelection*> m_Selections;
};

} // namespace Utils
