#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Utils {

// The selected part of one chat message, with the message's sender and time for copying.
class TextSelection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectionStart READ selectionStart CONSTANT)
    Q_PROPERTY(int selectionEnd READ selectionEnd CONSTANT)
    Q_PROPERTY(QString selection READ selection CONSTANT)
public:
    explicit TextSelection(QObject* parent = nullptr);
    ~TextSelection() override;

    void setSelection(const QString& text, int start, int end, const QString& sender, const QDateTime& time);
    // Nothing selected any more; sender and time stay.
    void clear();
    bool isCleared() const { return m_SelectionStart == -1; }

    int selectionStart() const { return m_SelectionStart; }
    int selectionEnd() const { return m_SelectionEnd; }
    QString selection() const { return m_Text; }
    QString sender() const { return m_Sender; }
    QDateTime timestamp() const { return m_Timestamp; }

    // The text as copied: with decoration "[date time] sender: text" as far as they are known.
    QString formatted(bool decorate) const;

signals:
    void selectionCleared();

private:
    int m_SelectionStart = -1;
    int m_SelectionEnd = -1;
    QString m_Text;
    QString m_Sender;
    QDateTime m_Timestamp;
};

} // namespace Utils
