/*
 * Reads the clipboard text and filters it by character class for dialling, or writes text to it.
 * The getters fetch the text anew at each call, drop what is not allowed, and for numbers then
 * drop each "+" that is not in front.
 */
#include "qml_clipboard_adapter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegExp>

namespace {

// These sets are placed inside a "[^...]" class, so a literal hyphen has to stay last.
const QString KDialpadCharacters = QStringLiteral("1234567890+");
const QString KDtmfCharacters = QStringLiteral("#*,");
const QString KUriCharacters = QStringLiteral("a-zA-Z0-9@.+;=:-");
const QString KNumberCharacters = QStringLiteral("1234567890+#*-");

// Only a "+" in front survives: one after any other character is dropped.
QString keepLeadingPlusOnly(QString text)
{
    return text.replace(QRegExp(QStringLiteral("(.)\\+*")), QStringLiteral("\\1"));
}

QString keepOnly(QString text, const QString& characters)
{
    return text.remove(QRegExp(QStringLiteral("[^") + characters + QLatin1Char(']')));
}

} // namespace

QmlClipboardAdapter::QmlClipboardAdapter(QObject* parent)
    : QObject(parent)
    , m_Clipboard(QGuiApplication::clipboard())
{
}

QString QmlClipboardAdapter::clipboardText() const
{
    return m_Clipboard ? m_Clipboard->text(QClipboard::Clipboard) : QString();
}

QString QmlClipboardAdapter::getDialpadText(bool allowDtmf, bool formatForPasting) const
{
    QString text = clipboardText();
    QString allowed = KDialpadCharacters;
    if (allowDtmf)
        allowed += KDtmfCharacters;
    if (allowDtmf && formatForPasting) {
        text.replace(QRegExp(QStringLiteral("[a-zA-Z][a-zA-Z :]*")), QStringLiteral(","));
        // A leading pause would keep a following "+" from being the first character: "Tel: +49 30"
        // becomes "+4930".
        while (text.startsWith(QLatin1Char(',')))
            text.remove(0, 1);
    }
    // Filtering comes first: in "(+49) 30" the bracket must be gone before the "+" counts as
    // leading.
    return keepLeadingPlusOnly(keepOnly(text, allowed));
}

QString QmlClipboardAdapter::getDialpadText(bool allowDtmf) const
{
    return getDialpadText(allowDtmf, false);
}

QString QmlClipboardAdapter::getDialpadText() const
{
    return getDialpadText(true, false);
}

QString QmlClipboardAdapter::getPhoneNumberOrTelUri() const
{
    // Trimmed because the scheme counts only at position 0.
    const QString text = clipboardText().trimmed();
    if (QRegExp(QStringLiteral("(sip|sips|tel):")).indexIn(text) == 0)
        return keepOnly(text, KUriCharacters);
    return keepLeadingPlusOnly(keepOnly(text, KNumberCharacters));
}

QString QmlClipboardAdapter::getText() const
{
    return clipboardText();
}

void QmlClipboardAdapter::setText(QString text)
{
    if (!m_Clipboard)
        return;
    m_Clipboard->setText(text, QClipboard::Clipboard);
    // Only some platforms, such as X11, have this second buffer, which is pasted with the middle
    // mouse button.
    if (m_Clipboard->supportsSelection())
        m_Clipboard->setText(text, QClipboard::Selection);
}
