#pragma once

#include <QObject>
#include <QString>

class QClipboard;

// The system clipboard for QML, with its text reduced to what a dial pad, a DTMF sequence or a
// call target accepts: a number copied from a document carries blanks, brackets and words.
class QmlClipboardAdapter : public QObject
{
    Q_OBJECT
public:
    explicit QmlClipboardAdapter(QObject* parent = nullptr);

    // Digits and a leading "+"; with allowDtmf also "#", "*" and the pause ",". With both flags
    // words (an extension's "ext.") become pauses instead of vanishing.
    Q_INVOKABLE QString getDialpadText(bool allowDtmf, bool formatForPasting) const;
    Q_INVOKABLE QString getDialpadText(bool allowDtmf) const;
    Q_INVOKABLE QString getDialpadText() const;
    // A sip:, sips: or tel: address as such, anything else as a phone number.
    Q_INVOKABLE QString getPhoneNumberOrTelUri() const;
    Q_INVOKABLE QString getText() const;
    Q_INVOKABLE void setText(QString text);

private:
    QString clipboardText() const;

    QClipboard* m_Clipboard;
};
