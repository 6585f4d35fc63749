/*
 * Keeps the text selections of a message list, keyed by message index, and joins them into one
 * string for the clipboard. The view starts a selection, updates it as it grows and clears it, and
 * each such change emits selectedTextChanged. The selection objects are children of the helper, so
 * a pointer handed out is valid only until clearSelection() or the helper's end.
 */
#include "Utils/Chat/text_selection_helper.h"

#include "Utils/Chat/text_selection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaType>

namespace Utils {

namespace {

void registerTypes()
{
    // The static's initializer runs once, so later helpers skip the registration.
    static const bool registered = [] {
        qRegisterMetaType<TextSelection*>("TextSelection*");
        qRegisterMetaType<QMap<int, Utils::TextSelection*>>("QMap<int,Utils::TextSelection*>");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace

TextSelectionHelper::TextSelectionHelper(QObject* parent)
    : QObject(parent)
{
    registerTypes();
}

TextSelectionHelper::~TextSelectionHelper() = default;

TextSelection* TextSelectionHelper::initSelection(int index, int position)
{
    auto* selection = new TextSelection(this);
    // Start and end are both the pressed position, with no text yet; updateSelection() fills in
    // the rest.
    selection->setSelection(QString(), position, position, QString(), QDateTime());
    m_Selections.insert(index, selection);
    emit selectedTextChanged();
    return selection;
}

void TextSelectionHelper::updateSelection(
    int index, const QString& text, int startPos, int endPos, const QString& sender, const QDateTime& timestamp)
{
    // A reference into the map: operator[] adds a null entry for an unknown index, and the
    // assignment below then stores the new object in place.
    TextSelection*& selection = m_Selections[index];
    if (!selection)
        selection = new TextSelection(this);
    selection->setSelection(text, startPos, endPos, sender, timestamp);
    emit selectedTextChanged();
}

void TextSelectionHelper::updateSelection(
    int index, const QString& text, int startPos, int endPos, const QString& sender)
{
    updateSelection(index, text, startPos, endPos, sender, QDateTime());
}

void TextSelectionHelper::updateSelection(int index, const QString& text, int startPos, int endPos)
{
    updateSelection(index, text, startPos, endPos, QString(), QDateTime());
}

void TextSelectionHelper::setSelections(QMap<int, TextSelection*> selections)
{
    m_Selections = selections;
    for (TextSelection* selection : qAsConst(m_Selections)) {
        // Takes ownership of the objects passed in. Null entries are allowed, and the readers here
        // check for them.
        if (selection)
            selection->setParent(this);
    }
    emit selectedTextChanged();
}

void TextSelectionHelper::deselectIndex(int index)
{
    // The entry stays in the map in its cleared state, so a later update for this index reuses the
    // same object.
    if (TextSelection* selection = m_Selections.value(index))
        selection->clear();
    emit selectedTextChanged();
}

void TextSelectionHelper::clearSelection()
{
    // Clearing comes before deletion so that listeners of selectionCleared hear it while the
    // object still exists. The map is emptied before the last signal, since a listener may call
    // getFullSelection() at once.
    for (TextSelection* selection : qAsConst(m_Selections)) {
        if (selection)
            selection->clear();
    }
    qDeleteAll(m_Selections);
    m_Selections.clear();
    emit selectedTextChanged();
}

void TextSelectionHelper::selectAll()
{
    emit selectAllClicked();
}

TextSelection* TextSelectionHelper::getSelection(int index) const
{
    return m_Selections.value(index);
}

QString TextSelectionHelper::getFullSelection() const
{
    QList<TextSelection*> taking;
    // QMap iterates by ascending key, so messages picked in the order 5, 2 are still copied as 2,
    // 5.
    for (TextSelection* selection : m_Selections) {
        if (selection && !selection->isCleared())
            taking << selection;
    }
    // A single message is copied as bare text. With two, each line gets its prefix, such as "Ann:
    // Hi" and "Bob: Yes" when no times are known.
    const bool decorate = taking.size() > 1;
    QString result;
    for (TextSelection* selection : qAsConst(taking)) {
        if (!result.isEmpty())
            result += QLatin1Char('\n');
        result += selection->formatted(decorate);
    }
    // U+2028 is Unicode's line separator and becomes a plain newline. U+FFFC, the placeholder for
    // an embedded object such as an inline picture, has no text form and is dropped.
    result.replace(QChar(0x2028), QLatin1Char('\n'));
    result.remove(QChar(0xFFFC));
    return result;
}

void TextSelectionHelper::copy()
{
    // The clipboard needs a QGuiApplication; under a plain QCoreApplication, or none, copying does
    // nothing.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(getFullSelection(), QClipboard::Clipboard);
}

} // namespace Utils
