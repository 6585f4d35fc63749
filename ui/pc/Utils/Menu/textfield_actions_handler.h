#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;

namespace Utils {

// Cut, Copy, Paste and Select All for whichever text item has the keyboard focus. Text items
// register themselves as the context; the commands are forwarded to it by method name, so any
// object offering those methods can serve.
class TextFieldActionsHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText READ selectedText WRITE setSelectedText NOTIFY selectedTextChanged)

public:
    explicit TextFieldActionsHandler(QObject* parent);

    bool canCopy() const;
    bool canCut() const;
    bool canPaste() const;
    bool canSelectAll() const;

    // Adopts the context, or drops it when it is the current one.
    Q_INVOKABLE void setEnabled(bool enabled, QObject* context);
    Q_INVOKABLE bool checkContext(QObject* context) const;

    QString selectedText() const;
    void setSelectedText(const QString& text);

    // Actions for an edit popup menu, owned by parent.
    QList<QAction*> getEditActions(QObject* parent, bool cutCopyDisabled);

    static const char* const s_CopySig;
    static const char* const s_CutSig;
    static const char* const s_PasteSig;
    static const char* const s_HandlePasteSig;
    static const char* const s_SelectAllSig;

signals:
    void selectedTextChanged();
    void copyEnabled(bool enabled);
    void cutEnabled(bool enabled);
    void pasteEnabled(bool enabled);
    void selectAllEnabled(bool enabled);

public slots:
    void copy();
    void cut();
    void paste();
    void selectAll();
    void onClipboardChanged();
    void onContextDestroyed(QObject* context);

private:
    bool contextHasMethod(const char* name) const;
    bool invokeOnContext(const char* name);
    bool handlingPaste() const;
    void forgetContext();
    void emitStates();

    QString m_SelectedText;
    // Not owned; watched through its destroyed() signal.
    QObject* m_Context = nullptr;
};

} // namespace Utils
