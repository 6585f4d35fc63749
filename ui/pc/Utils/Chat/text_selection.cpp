/*
 * Holds one message's selected text with its range, sender and time, and formats it for copying.
 * Setting a selection emits nothing, so the owner announces the change; clearing does emit.
 */
#include "Utils/Chat/text_selection.h"

#include "Utils/Base/string_helper.h"

#include <QLocale>

namespace Utils {

TextSelection::TextSelection(QObject* parent)
    : QObject(parent)
{
}

TextSelection::~TextSelection() = default;

void TextSelection::setSelection(const QString& text, int start, int end, const QString& sender, const QDateTime& time)
{
    m_Text = text;
    m_SelectionStart = start;
    m_SelectionEnd = end;
    m_Sender = sender;
    m_Timestamp = time;
}

void TextSelection::clear()
{
    // A start of -1 is what isCleared() tests; it is set before the signal so that receivers
    // already see the cleared state.
    m_SelectionStart = -1;
    m_SelectionEnd = -1;
    m_Text.clear();
    emit selectionCleared();
}

QString TextSelection::formatted(bool decorate) const
{
    const bool hasTime = m_Timestamp.isValid();
    const bool hasSender = !m_Sender.isEmpty();
    if (!decorate || (!hasTime && !hasSender))
        return m_Text;
    // The two-argument arg() fills both places in one pass, so a "%1" inside the message or the
    // name stays as typed.
    if (!hasTime)
        return QStringLiteral("%1: %2").arg(m_Sender, m_Text);
    const QString stamp = tr("[%1 %2]").arg(QLocale::system().toString(m_Timestamp.date(), QLocale::ShortFormat),
        StringHelper::timeToString(m_Timestamp.time()));
    if (hasSender)
        return QStringLiteral("%1 %2: %3").arg(stamp, m_Sender, m_Text);
    return QStringLiteral("%1: %2").arg(stamp, m_Text);
}

} // namespace Utils
