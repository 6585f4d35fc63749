/*
 * Offers cut, copy, paste and select all for whichever text item is the current context, without
 * knowing its type. The item is reached only through its meta-object: methods are looked up and
 * invoked by name, and states are read as properties. setEnabled adopts or drops the context,
 * setSelectedText keeps the selection current, and both announce the resulting states by signal.
 * The actions from getEditActions act on the context held when they are triggered, not when they
 * were created.
 */
#include "Utils/Menu/textfield_actions_handler.h"

#include "Utils/Base/app_logging.h"

#include <QAction>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMetaObject>
#include <QVariant>

namespace Utils {

const char* const TextFieldActionsHandler::s_CopySig = "copy";
const char* const TextFieldActionsHandler::s_CutSig = "cut";
const char* const TextFieldActionsHandler::s_PasteSig = "paste";
const char* const TextFieldActionsHandler::s_HandlePasteSig = "handlePaste";
const char* const TextFieldActionsHandler::s_SelectAllSig = "selectAll";

namespace {

// A lookup in the meta-object needs the full signature, while invokeMethod takes the bare name;
// hence the names above carry no parentheses.
const char* const s_SignatureSuffix = "()";

// Null in a program without a GUI application (no clipboard to watch or read).
QClipboard* applicationClipboard()
{
#ifndef QT_NO_CLIPBOARD
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::clipboard();
#endif
    return nullptr;
}

} // namespace

TextFieldActionsHandler::TextFieldActionsHandler(QObject* parent)
    : QObject(parent)
{
    // Without a clipboard no connection is made, and paste is then announced only when the context
    // changes.
    if (QClipboard* clipboard = applicationClipboard())
        CHECKED_CONNECT(clipboard, &QClipboard::changed, this, &TextFieldActionsHandler::onClipboardChanged);
}

bool TextFieldActionsHandler::canCopy() const
{
    return contextHasMethod(s_CopySig) && !m_SelectedText.isEmpty();
}

bool TextFieldActionsHandler::canCut() const
{
    // The method check comes first because it also rules out a null context before the property is
    // read. An item without a readOnly property yields an invalid value, which reads as false and
    // so counts as editable.
    return contextHasMethod(s_CutSig) && !m_Context->property("readOnly").toBool() && !m_SelectedText.isEmpty();
}

bool TextFieldActionsHandler::canPaste() const
{
    // The same choice of method is made in paste(), so what is offered here is what will be
    // invoked.
    const bool handling = handlingPaste();
    if (!contextHasMethod(handling ? s_HandlePasteSig : s_PasteSig))
        return false;
    // An item that handles paste itself decides what a paste means, so it is always offered.
    return m_Context->property("canPaste").toBool() || handling;
}

bool TextFieldActionsHandler::canSelectAll() const
{
    return contextHasMethod(s_SelectAllSig);
}

void TextFieldActionsHandler::setEnabled(bool enabled, QObject* context)
{
    if (!enabled) {
        // Only the current context can switch itself off. If focus moves from A to B and B enables
        // itself first, A's late disable is ignored and B stays the target.
        if (context && context == m_Context)
            forgetContext();
        return;
    }
    if (context == m_Context)
        return;
    if (!context) {
        // Nothing can be adopted, but the old context is no target any more either: say so.
        APP_CHECK(context);
        forgetContext();
        return;
    }
    // Otherwise the old item's destruction would still be reported to this handler.
    if (m_Context)
        disconnect(m_Context, nullptr, this, nullptr);
    m_Context = context;
    CHECKED_CONNECT(m_Context, &QObject::destroyed, this, &TextFieldActionsHandler::onContextDestroyed);
    // The selection is read once on adoption; nothing here follows the property afterwards, so
    // later changes have to arrive through setSelectedText.
    m_SelectedText = m_Context->property("selectedText").toString();
    emitStates();
}

bool TextFieldActionsHandler::checkContext(QObject* context) const
{
    return context && context == m_Context;
}

QString TextFieldActionsHandler::selectedText() const
{
    return m_SelectedText;
}

void TextFieldActionsHandler::setSelectedText(const QString& text)
{
    if (text == m_SelectedText)
        return;
    m_SelectedText = text;
    emit selectedTextChanged();
    // Paste and select all do not depend on the selection, so only these two are announced again.
    emit copyEnabled(canCopy());
    emit cutEnabled(canCut());
}

QList<QAction*> TextFieldActionsHandler::getEditActions(QObject* parent, bool cutCopyDisabled)
{
    // Without an owner the actions would never be freed.
    APP_ASSERT_RETURN(parent, QList<QAction*>());
    QList<QAction*> actions;

    // Without a selection Cut and Copy are left out altogether, while cutCopyDisabled only greys
    // them. A selection and clipboard text give Cut, Copy, Paste, a separator and Select All; with
    // neither, the last two remain.
    if (!m_SelectedText.isEmpty()) {
        auto* cutAction = new QAction(tr("Cut"), parent);
        cutAction->setShortcut(QKeySequence::Cut);
        cutAction->setEnabled(!cutCopyDisabled);
        connect(cutAction, &QAction::triggered, this, &TextFieldActionsHandler::cut);
        actions << cutAction;

        auto* copyAction = new QAction(tr("Copy"), parent);
        copyAction->setShortcut(QKeySequence::Copy);
        copyAction->setEnabled(!cutCopyDisabled);
        connect(copyAction, &QAction::triggered, this, &TextFieldActionsHandler::copy);
        actions << copyAction;
    }

    QClipboard* clipboard = applicationClipboard();
    // Only text counts: a clipboard that holds just an image adds no Paste entry.
    if (clipboard && !clipboard->text(QClipboard::Clipboard).isEmpty()) {
        auto* pasteAction = new QAction(tr("Paste"), parent);
        pasteAction->setShortcut(QKeySequence::Paste);
        connect(pasteAction, &QAction::triggered, this, &TextFieldActionsHandler::paste);
        actions << pasteAction;
    }

    auto* separator = new QAction(parent);
    separator->setSeparator(true);
    actions << separator;

    auto* selectAllAction = new QAction(tr("Select All"), parent);
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    connect(selectAllAction, &QAction::triggered, this, &TextFieldActionsHandler::selectAll);
    actions << selectAllAction;

    return actions;
}

void TextFieldActionsHandler::copy()
{
    // The method is checked again on triggering, since the context may have gone or changed while
    // the menu was open; a failure is only logged.
    if (!invokeOnContext(s_CopySig))
        APP_LOG(4) << "QMetaObject::invokeMethod( m_Context, s_CopySig ) failed";
}

void TextFieldActionsHandler::cut()
{
    if (!invokeOnContext(s_CutSig))
        APP_LOG(4) << "QMetaObject::invokeMethod( m_Context, s_CutSig ) failed";
}

void TextFieldActionsHandler::paste()
{
    const bool handlePaste = handlingPaste();
    if (!invokeOnContext(handlePaste ? s_HandlePasteSig : s_PasteSig))
        APP_LOG(4) << "QMetaObject::invokeMethod( m_Context, handlePaste ? s_HandlePasteSig : s_PasteSig ) failed";
}

void TextFieldActionsHandler::selectAll()
{
    if (!invokeOnContext(s_SelectAllSig))
        APP_LOG(4) << "QMetaObject::invokeMethod( m_Context, s_SelectAllSig ) failed";
}

void TextFieldActionsHandler::onClipboardChanged()
{
    emit pasteEnabled(canPaste());
}

void TextFieldActionsHandler::onContextDestroyed(QObject* context)
{
    // A notice from an object that is no longer the context must not clear the one that replaced
    // it.
    if (!context || context != m_Context)
        return;
    // The object is going; there is nothing left to disconnect from.
    m_Context = nullptr;
    forgetContext();
}

bool TextFieldActionsHandler::contextHasMethod(const char* name) const
{
    if (!m_Context)
        return false;
    const QByteArray signature = QByteArray(name) + s_SignatureSuffix;
    // For "copy" this looks up "copy()", so an item whose only copy method takes arguments does
    // not match.
    return m_Context->metaObject()->indexOfMethod(signature.constData()) >= 0;
}

bool TextFieldActionsHandler::invokeOnContext(const char* name)
{
    // Looked up first so that an item without the method costs a record of ours, not a Qt warning.
    return contextHasMethod(name) && QMetaObject::invokeMethod(m_Context, name, Qt::AutoConnection);
}

bool TextFieldActionsHandler::handlingPaste() const
{
    return m_Context && m_Context->property("handlingPaste").toBool();
}

// Shared ending for a disabled, missing or destroyed context. The pointer and the selection are
// cleared before the states are announced, so all four go out as false.
void TextFieldActionsHandler::forgetContext()
{
    if (m_Context) {
        disconnect(m_Context, nullptr, this, nullptr);
        m_Context = nullptr;
    }
    // The selection belonged to the item that went; Cut and Copy must not act on it any more.
    if (!m_SelectedText.isEmpty()) {
        m_SelectedText.clear();
        emit selectedTextChanged();
    }
    emitStates();
}

// Sends all four states whether or not they changed, so receivers must accept repeated values.
void TextFieldActionsHandler::emitStates()
{
    emit copyEnabled(canCopy());
    emit cutEnabled(canCut());
    emit pasteEnabled(canPaste());
    emit selectAllEnabled(canSelectAll());
}

} // namespace Utils
